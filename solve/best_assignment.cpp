#include "solve/best_assignment.h"

#include <memory>

#include "solve/apply_assignment.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/solution_summary.h"

void findBestAssignment(CampTables& tables, SortMethod method, std::ostream& window,
                        const std::atomic<bool>* stopRequested) {
    CampOptions camp = extractCampOptions(tables, method);
    SolveControl control;
    control.stopRequested = stopRequested;
    CampSolution solution = solveCamp(camp, control);
    std::unique_ptr<CampKeys> built;
    applyAssignment(camp, solution.assignment, tables.campers.get(), keysOf(tables, built));
    window << solutionSummary(camp, solution, method);
}

ChoicesGiven bestTotalChoicesGiven(const CampTables& tables,
                                   const std::atomic<bool>* stopRequested) {
    CampOptions camp = extractCampOptions(tables, SortMethod::BestTotal);
    SolveControl control;
    control.stopRequested = stopRequested;
    return solveCamp(camp, control).score.places;
}
