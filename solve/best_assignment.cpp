#include "solve/best_assignment.h"

#include "model/run_state.h"
#include "solve/apply_assignment.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/solution_summary.h"

void findBestAssignment(camper* campers, track* trackAs, track* trackBs,
                        const std::atomic<bool>* stopRequested) {
    CampOptions camp = extractCampOptions(campers, trackAs, trackBs);
    SolveControl control;
    control.stopRequested = stopRequested;
    CampSolution solution = solveCamp(camp, control);
    applyAssignment(camp, solution.assignment, campers);
    window << solutionSummary(camp, solution);
}
