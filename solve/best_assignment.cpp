#include "solve/best_assignment.h"

#include "solve/apply_assignment.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/solution_summary.h"

void findBestAssignment(CampTables& tables, std::ostream& window) {
    CampOptions camp = extractCampOptions(tables);
    CampSolution solution = solveCamp(camp);
    applyAssignment(camp, solution.assignment, tables.campers.get());
    window << solutionSummary(camp, solution);
}
