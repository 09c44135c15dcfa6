#include "solve/exact_program.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include <CbcModel.hpp>
#include <ClpSimplex.hpp>
#include <CoinError.hpp>
#include <CoinWarmStartBasis.hpp>
#include <OsiClpSolverInterface.hpp>

#include "solve/cbc_search.h"
#include "solve/integer_program.h"
#include "solve/search_guards.h"
#include "solve/staged_program.h"

namespace {

// From this many campers on, the program that demands everything (or the
// tight one) and the perturbed dual simplex take over: they find an
// assignment of the same score faster, but not always the same one, and
// smaller camps (the ones an organiser sorts and checks by hand) keep the
// one they always got.
constexpr int kLargeCamp = 500;

bool forLargeCamps(const CampOptions& camp, ExactMethod method) {
    if (method == ExactMethod::BySize) return camp.camperCount() >= kLargeCamp;
    return method == ExactMethod::ForLargeCamps;
}

// One stage's program: its figure is the score's in that stage (unmet
// weighted into the first), over the assignments that tie `optima` in
// every earlier stage.
struct Stage {
    int index = 0;
    StagedCost optima{};
    FixedColumns fixed;
};

// What one stage's program found, and the work it took.
struct StageResult {
    Assignment assignment;
    bool provenOptimal = false;
    long long bound = 0;
    long long iterations = 0;
    int nodes = 0;
    std::optional<LpOptimum> firstLp;
};

void settle(long long bound, long long best, StageResult& result) {
    result.provenOptimal = bound >= best;
    result.bound = std::min(bound, best);
}

// The stage's figure of an assignment, or none when it does not tie the
// earlier stages' optima.
std::optional<long long> figureOf(const CampOptions& camp, const Assignment& a,
                                  const Stage& stage) {
    StagedCost score = weighted(camp, scoreOf(camp, a));
    for (int earlier = 0; earlier < stage.index; ++earlier) {
        if (score[earlier] != stage.optima[earlier]) return std::nullopt;
    }
    return score[stage.index];
}

// The figure of the assignment the columns hold, or none when they hold
// no allowed assignment of the stage.
std::optional<long long> figureOfColumns(const Program& p, const CampOptions& camp,
                                         const double* values, const Stage& stage,
                                         Assignment& found) {
    if (!values) return std::nullopt;
    found = assignmentOf(p, camp, values);
    if (!isAllowed(camp, found)) return std::nullopt;
    return figureOf(camp, found, stage);
}

// CBC may keep the seed as its best solution when the root already yields
// a better one, so the root's solution is weighed too, by our own score.
void keepBestFound(const Program& p, const CampOptions& camp, CbcModel& model,
                   const Stage& stage, StageResult& result, long long& best) {
    const double* candidates[] = {model.bestSolution(), model.solver()->getColSolution()};
    for (const double* values : candidates) {
        Assignment found;
        std::optional<long long> figure = figureOfColumns(p, camp, values, stage, found);
        if (figure && *figure < best) {
            result.assignment = found;
            best = *figure;
        }
    }
}

// The first LP of a camp's program is often whole already: its solution is
// then an assignment, and one that reaches the proven bound is the best
// there is, with no search to run.
bool firstLpReachesBound(const Program& p, const CampOptions& camp,
                         const OsiClpSolverInterface& solver, const Stage& stage, long long bound,
                         StageResult& result) {
    Assignment found;
    std::optional<long long> figure =
        figureOfColumns(p, camp, solver.getColSolution(), stage, found);
    if (!figure || *figure > bound) return false;
    result.assignment = found;
    settle(bound, *figure, result);
    return true;
}

// How far off CLP's objective may be read. Its rounding grows with the
// figures it adds: the constant added back, or, in the tight program, the
// weighted unmet in the objective itself. So the slack grows with the
// larger.
double objectiveSlack(const Program& p, double objective) {
    return 1e-6 + 1e-12 * std::max(std::fabs(p.constant), std::fabs(objective + p.constant));
}

// The proven lower bound: the best of the one known before, the first LP's
// and CBC's, as whole points, read with objectiveSlack before rounding up;
// a bound read one point too high would call an assignment optimal that is
// not.
long long provenBound(const Program& p, double objective, long long bound) {
    double proved = objective + p.constant;
    return std::max(bound,
                    static_cast<long long>(std::ceil(proved - objectiveSlack(p, objective))));
}

// What the next stages may fix by: the camper columns' values and reduced
// costs, which buildProgram numbers first.
LpOptimum lpOptimumOf(const Program& p, const OsiClpSolverInterface& solver) {
    LpOptimum lp;
    lp.objective = solver.getObjValue() + p.constant;
    lp.slack = objectiveSlack(p, solver.getObjValue());
    const std::size_t columns = p.integers.size();
    lp.value.assign(solver.getColSolution(), solver.getColSolution() + columns);
    lp.reducedCost.assign(solver.getReducedCost(), solver.getReducedCost() + columns);
    return lp;
}

// The program as CLP holds it, with yes-or-no columns.
// A large camp's LPs are highly degenerate (every camper's choices tie on
// their bounds) and the plain dual simplex stalls on them; perturbed, it
// does not (measured: faster than the primal as well). Its tens of
// thousands of cheap pivots also run faster refactorized every thousand
// instead of every 200, and presolving it costs more than it saves
// (measured together: a third less time at 10,000 campers). These settings
// and the guard stay with the solver, and so with every copy CBC makes.
constexpr int kLargeCampRefactorization = 1000;

// Every camper slot row's cheapest column in the basis, and every other
// row's slack: all costs are at least 0, so this basis is dual feasible,
// and it already fills every slot. The dual simplex then only mends the
// names held twice and the tracks out of bounds, in a fifth of the pivots
// it takes from the slacks alone (measured at 30,000 campers).
CoinWarmStartBasis startBasis(const Program& p) {
    CoinWarmStartBasis basis;
    basis.setSize(static_cast<int>(p.cost.size()), static_cast<int>(p.rowLower.size()));
    for (int c = 0; c < basis.getNumStructural(); ++c)
        basis.setStructStatus(c, CoinWarmStartBasis::atLowerBound);
    for (int r = 0; r < basis.getNumArtificial(); ++r)
        basis.setArtifStatus(r, CoinWarmStartBasis::basic);
    for (const auto& [row, column] : p.cheapestOfSlotRow) {
        basis.setStructStatus(column, CoinWarmStartBasis::basic);
        basis.setArtifStatus(row, CoinWarmStartBasis::atLowerBound);
    }
    return basis;
}

bool solveFirstLp(const Program& p, OsiClpSolverInterface& solver, bool large, bool heldStages,
                  WorkMeter& meter) {
    LpGuard guard(meter);
    solver.getModelPtr()->passInEventHandler(&guard);
    // A later stage's row holding an earlier stage's figure spans nearly
    // every column, and each pivot of the dual simplex walks it; the primal
    // simplex does not (measured: a fifth of the time on a hard camp of
    // 10,000 campers).
    if (heldStages) solver.setHintParam(OsiDoDualInInitial, false, OsiHintDo);
    if (large) {
        solver.getModelPtr()->setPerturbation(50);
        solver.getModelPtr()->setFactorizationFrequency(kLargeCampRefactorization);
        solver.setHintParam(OsiDoPresolveInInitial, false, OsiHintDo);
    }
    // A later stage starts from the slacks: its own costs make other columns
    // the cheapest, and its held rows leave that basis no longer dual
    // feasible.
    if (p.cheapestOfSlotRow.empty() || heldStages) {
        solver.initialSolve();
    } else {
        CoinWarmStartBasis basis = startBasis(p);
        solver.setWarmStart(&basis);
        solver.resolve();
    }
    return solver.isProvenOptimal() && !meter.spent();
}

StageResult solveStage(const CampOptions& camp, const Assignment& seed, const Stage& stage,
                       long long knownBound, const SolveControl& control, ExactMethod method) {
    StageResult result;
    result.assignment = seed;
    result.bound = knownBound;
    long long best = *figureOf(camp, seed, stage);
    const bool large = forLargeCamps(camp, method);
    Program p = buildProgram(camp, seed, large);
    restrictToStage(p, camp, stage.index, stage.optima, stage.fixed);
    OsiClpSolverInterface solver;
    loadIntoSolver(p, solver);
    WorkMeter meter(control);
    // Out of work: nothing beyond the known bound.
    if (!solveFirstLp(p, solver, large, stage.index > 0, meter)) {
        settle(knownBound, best, result);
        result.iterations = meter.done();
        return result;
    }
    long long bound = provenBound(p, solver.getObjValue(), knownBound);
    result.iterations = meter.done();
    if (stage.index + 1 < camp.stages) result.firstLp = lpOptimumOf(p, solver);
    if (bound < best && firstLpReachesBound(p, camp, solver, stage, bound, result)) return result;
    if (bound >= best || p.integers.empty() || meter.spent()) {
        settle(bound, best, result);
        return result;
    }

    CbcModel model(solver);
    meter.startSearch();
    prepareSearch(model, SearchGuard(static_cast<double>(knownBound) - p.constant, meter), true);
    model.setMaximumNodes(std::max(0, control.budget.searchNodes));
    if (large) branchOnPseudoCosts(model);
    std::vector<double> startValues = columnsOf(p, camp, seed);
    model.setBestSolution(startValues.data(), static_cast<int>(startValues.size()),
                          best - p.constant, true);
    model.branchAndBound();
    result.iterations = meter.done(model.getIterationCount());
    result.nodes = model.getNodeCount();

    keepBestFound(p, camp, model, stage, result, best);
    // Once the work ran out, an LP may have been cut short and pruned what
    // it did not finish: then only the first LP's bound holds.
    bool cutShort = meter.lpCutShort() || meter.spent(model.getIterationCount());
    if (searchRanAsMeant(model) && !cutShort) {
        double cbcBound = model.getBestPossibleObjValue();
        // Its proof covers our assignment only if that is the one it holds.
        bool holdsItsBest = std::fabs(model.getObjValue() + p.constant - best) < 0.5;
        if (model.isProvenOptimal() && holdsItsBest)
            cbcBound = std::max(cbcBound, best - p.constant);
        bound = provenBound(p, cbcBound, bound);
    }
    settle(bound, best, result);
    return result;
}

std::size_t camperColumnCount(const CampOptions& camp) {
    std::size_t columns = 0;
    for (const std::vector<NameOption>& names : camp.campers) {
        for (const NameOption& name : names) columns += (name.groupA >= 0) + (name.groupB >= 0);
    }
    return columns;
}

// The stages one after another, each from the best assignment of the one
// before and with the work the earlier ones left; what a stage's first LP
// shows no optimum of it can hold is fixed for the stages after it.
ExactResult solveWithCbc(const CampOptions& camp, const Assignment& seed,
                         const StagedCost& knownBound, const SolveControl& control,
                         ExactMethod method) {
    ExactResult result{seed, false, knownBound};
    Stage stage;
    stage.optima = weighted(camp, scoreOf(camp, seed));
    if (camp.stages > 1) stage.fixed.assign(camperColumnCount(camp), kFree);
    // The stages the known bound proves already: no assignment ties them
    // below it.
    while (stage.index < camp.stages && stage.optima[stage.index] <= knownBound[stage.index]) {
        ++stage.index;
    }
    // A known bound holds for a stage only while every stage before it
    // ended on the known bound.
    bool knownHolds = true;
    SolveControl left = control;
    for (; stage.index < camp.stages; ++stage.index) {
        const std::size_t s = static_cast<std::size_t>(stage.index);
        StageResult found = solveStage(camp, result.assignment, stage,
                                       knownHolds ? knownBound[s] : 0, left, method);
        result.assignment = found.assignment;
        result.bound[s] = found.bound;
        if (!found.provenOptimal) {
            for (std::size_t later = s + 1; later < result.bound.size(); ++later)
                result.bound[later] = 0;
            return result;
        }
        knownHolds = knownHolds && found.bound == knownBound[s];
        stage.optima[s] = found.bound;
        if (found.firstLp && stage.index + 1 < camp.stages) {
            fixByReducedCosts(*found.firstLp, found.bound, stage.fixed);
        }
        left.budget.simplexIterations -= found.iterations;
        left.budget.searchNodes -= found.nodes;
    }
    result.provenOptimal = true;
    return result;
}

}  // namespace

ProgramText exactProgramText(const CampOptions& camp, const Assignment& seed,
                             ExactMethod method) {
    Program p = buildProgram(camp, seed, forLargeCamps(camp, method));
    return {lpTextOf(p), p.constant};
}

ExactResult solveExactly(const CampOptions& camp, const Assignment& seed,
                         const StagedCost& knownBound, const SolveControl& control,
                         ExactMethod method) {
    try {
        return solveWithCbc(camp, seed, knownBound, control, method);
    } catch (const CoinError& e) {
        // CBC's errors are no std::exception; this way the sort run can end
        // with a sentence that names what failed.
        throw std::runtime_error("the solver failed in " + e.className() + "::" +
                                 e.methodName() + ": " + e.message());
    }
}
