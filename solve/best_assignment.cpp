/*
 * Turns the tables into options, solves them without the together and apart pairs, and solves
 * again from that result when there are pairs to weigh. The first solution thus serves twice, as
 * the second solve's start and as the baseline of the price. One entry point writes the outcome
 * into the campers and the window; the other runs the same solves for the best total and returns
 * only its counts of places.
 */
#include "solve/best_assignment.h"

#include <memory>

#include "solve/apply_assignment.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/pairs_summary.h"
#include "solve/request_solve.h"
#include "solve/solution_summary.h"

namespace {

// The method's best without the pairs comes first: it is the pairs'
// search's start, and what the price is measured against.
RequestsPrice priceOf(const CampOptions& camp, const CampSolution& without,
                      const RequestSolution& with) {
    RequestsPrice price;
    price.happyWith = with.score.happy;
    price.happyWithout = without.score.happy;
    // Size is tested first, so a camp over the limit gets CampTooLarge even if its solution is
    // also unproven. When neither test holds, the figure keeps the value a new RequestsPrice
    // starts with.
    if (camp.camperCount() > kMostCampersPriced) {
        price.figure = RequestsPrice::Figure::CampTooLarge;
    } else if (!without.provenOptimal || !with.pairsWeighed) {
        price.figure = RequestsPrice::Figure::WithoutUnproven;
    }
    return price;
}

}  // namespace

std::optional<RequestsPrice> findBestAssignment(CampTables& tables, SortMethod method,
                                                std::ostream& window,
                                                const std::atomic<bool>* stopRequested) {
    CampOptions camp = extractCampOptions(tables, method);
    SolveControl control;
    control.stopRequested = stopRequested;
    CampSolution solution = solveCamp(camp, control);
    std::unique_ptr<CampKeys> built;
    CampKeys& keys = keysOf(tables, built);
    const bool hasGroups = tables.requests && !tables.requests->groups.empty();
    // At a weight of 0 or less the pairs stay empty even if there are group rows, so the rows
    // decide here between a WeightZero price and none.
    if (camp.pairs.empty()) {
        applyAssignment(camp, solution.assignment, tables.campers.get(), keys);
        window << solutionSummary(camp, solution, method);
        if (!hasGroups) return std::nullopt;
        RequestsPrice price;
        price.figure = RequestsPrice::Figure::WeightZero;
        return price;
    }
    RequestSolution withPairs = solveWithPairs(camp, solution, control);
    applyAssignment(camp, withPairs.assignment, tables.campers.get(), keys);
    window << pairsSummary(camp, solution, withPairs);
    return priceOf(camp, solution, withPairs);
}

ChoicesGiven bestTotalChoicesGiven(const CampTables& tables,
                                   const std::atomic<bool>* stopRequested) {
    CampOptions camp = extractCampOptions(tables, SortMethod::BestTotal);
    SolveControl control;
    control.stopRequested = stopRequested;
    CampSolution solution = solveCamp(camp, control);
    if (camp.pairs.empty()) return solution.score.places;
    return solveWithPairs(camp, solution, control).score.places;
}
