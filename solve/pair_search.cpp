#include "solve/pair_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "solve/cbc_search.h"
#include "solve/loose_campers.h"
#include "solve/pair_score.h"

namespace {

// Each round frees the fixed campers the prices show might gain; past this
// many rounds the rest of the camp is freed at once.
constexpr int kFreeingRounds = 12;
// From this many free campers a program's LP and search take the settings
// of large programs (cbc_search.h).
constexpr long kLargeProgram = 500;
// A fixed camper whose cheapest move the prices make cheaper than this
// would rather move.
constexpr double kPriceTolerance = 1e-7;

double objectiveSlack(double value) { return 1e-6 + 1e-9 * std::fabs(value); }

// A bound read from the solver, as whole points: rounding it up past the
// slack would call an assignment optimal that is not.
long long wholeBound(double value) {
    return static_cast<long long>(std::ceil(value - objectiveSlack(value)));
}

bool isLarge(const RequestProgram& rp) {
    return std::count(rp.isFree.begin(), rp.isFree.end(), 1) >= kLargeProgram;
}

class PairSearch {
public:
    PairSearch(const RequestSetting& setting, const SolveControl& control)
        : setting_(setting), camp_(setting.camp), left_(control) {}

    void run(PairSearchResult& search) {
        std::vector<char> isFree(camp_.campers.size(), 0);
        for (const PairOption& pair : camp_.pairs) {
            isFree[static_cast<std::size_t>(pair.first)] = 1;
            isFree[static_cast<std::size_t>(pair.second)] = 1;
        }
        for (int round = 0; round <= kFreeingRounds; ++round) {
            if (round == kFreeingRounds) std::fill(isFree.begin(), isFree.end(), 1);
            if (!solveRound(isFree, search)) return;
        }
    }

private:
    // What a search over a program's free campers proved: a bound for
    // them, if it ran as meant, and whether it left nothing better there.
    struct Branched {
        std::optional<long long> bound;
        bool complete = false;
    };

    // The work one program took, LP and search, taken off what is left
    // once it is done with: its meter's guard stays with its solver, and
    // every copy CBC makes of it, until then.
    class Work {
    public:
        explicit Work(PairSearch& search) : search_(search), meter_(search.left_) {}
        ~Work() { search_.spend(meter_.done(searchIterations_), nodes_); }
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;
        WorkMeter& meter() { return meter_; }
        void searched(long long iterations, int nodes) {
            searchIterations_ = iterations;
            nodes_ = nodes;
        }

    private:
        PairSearch& search_;
        WorkMeter meter_;
        long long searchIterations_ = 0;
        int nodes_ = 0;
    };

    // One program over the free campers; false once the search is proven
    // or out of work.
    bool solveRound(std::vector<char>& isFree, PairSearchResult& search) {
        const RequestProgram rp = buildRequestProgram(setting_, isFree);
        OsiClpSolverInterface solver;
        loadIntoSolver(rp.program, solver);
        Work work(*this);
        if (!solveLp(solver, isLarge(rp), work.meter())) return false;
        const std::vector<double> deviations =
            fixedCamperDeviations(rp, setting_, solver.getRowPrice());
        // Prices under which a fixed camper would rather move are no prices
        // of the whole camp's program: free it, and price again.
        if (freeWhere(deviations, isFree, [](double d) { return d < -kPriceTolerance; }) > 0) {
            return true;
        }
        // Now the LP's optimum is that of every camper free, but for the
        // prices' rounding: what the fixed campers could all gain by it.
        double rounding = 0;
        for (double d : deviations) rounding += std::min(0.0, d);
        const double optimum = solver.getObjValue() + rp.program.constant + rounding;
        search.bound = std::max(search.bound, wholeBound(optimum));
        consider(requestAssignmentOf(rp, setting_, solver.getColSolution()), search);
        if (search.bound < search.figure) repair(rp, solver.getColSolution(), search);
        if (search.bound >= search.figure) return false;

        const Branched branched = branch(rp, solver, setting_, &search.best, work, search);
        // Beyond the free campers, an assignment costs at least the LP's
        // optimum and the cheapest move of a fixed camper.
        const double fewest = *std::min_element(deviations.begin(), deviations.end());
        const long long outside = std::isinf(fewest) ? std::numeric_limits<long long>::max()
                                                     : wholeBound(optimum + fewest);
        if (branched.bound) {
            search.bound = std::max(search.bound, std::min(*branched.bound, outside));
        }
        if (search.bound >= search.figure || !branched.complete) return false;
        const long long target = search.figure;
        return freeWhere(deviations, isFree,
                         [&](double d) { return wholeBound(optimum + d) < target; }) > 0;
    }

    bool solveLp(OsiClpSolverInterface& solver, bool large, WorkMeter& meter) {
        LpGuard guard(meter);
        solver.getModelPtr()->passInEventHandler(&guard);
        if (large) useLargeProgramLp(solver);
        solver.initialSolve();
        return solver.isProvenOptimal() && !meter.spent();
    }

    template <typename Test>
    int freeWhere(const std::vector<double>& deviations, std::vector<char>& isFree, Test test) {
        int freed = 0;
        for (std::size_t i = 0; i < deviations.size(); ++i) {
            if (isFree[i] || !test(deviations[i])) continue;
            isFree[i] = 1;
            ++freed;
        }
        return freed;
    }

    // The pairs' figure of an assignment, or none when it is no allowed
    // assignment or, for the fairest, does not tie the held stages.
    std::optional<long long> figureOf(const Assignment& a) const {
        if (!isAllowed(camp_, a)) return std::nullopt;
        const RequestCost cost = requestCostOf(camp_, scoreOf(camp_, a), pairScoreOf(camp_, a));
        for (int s = 0; setting_.heldStages && s < camp_.stages; ++s) {
            const std::size_t stage = static_cast<std::size_t>(s);
            if (cost[stage] != (*setting_.heldStages)[stage]) return std::nullopt;
        }
        return cost[static_cast<std::size_t>(camp_.pairStage)];
    }

    void consider(const Assignment& found, PairSearchResult& search) const {
        const std::optional<long long> figure = figureOf(found);
        if (figure && *figure < search.figure) {
            search.best = found;
            search.figure = *figure;
        }
    }

    // The LP holds nearly every free camper whole. With those held as it
    // holds them, but for the loose ones (looseCampers), the rest is a far
    // smaller program, whose best is often the LP's optimum rounded up,
    // and so proven (measured at 10,000 campers: a tenth of the time the
    // whole program's search takes).
    void repair(const RequestProgram& rp, const double* values, PairSearchResult& search) {
        const Assignment rounded = requestAssignmentOf(rp, setting_, values);
        const std::vector<char> loose = looseCampers(rp, camp_, rounded, values);
        if (std::find(loose.begin(), loose.end(), 1) == loose.end()) return;
        const RequestSetting held{camp_, rounded, setting_.demanding, setting_.heldStages};
        const RequestProgram small = buildRequestProgram(held, loose);
        OsiClpSolverInterface solver;
        loadIntoSolver(small.program, solver);
        Work work(*this);
        // Holding the others may leave no way to keep every bound.
        if (solveLp(solver, isLarge(small), work.meter())) {
            branch(small, solver, held, nullptr, work, search);
        }
    }

    // The search over a program's free campers, from `incumbent` when
    // given; what it finds better is kept in search.
    Branched branch(const RequestProgram& rp, OsiClpSolverInterface& solver,
                    const RequestSetting& setting, const Assignment* incumbent, Work& work,
                    PairSearchResult& search) {
        const Program& p = rp.program;
        CbcModel model(solver);
        WorkMeter& meter = work.meter();
        meter.startSearch();
        SearchGuard guard(static_cast<double>(search.bound) - p.constant, meter);
        prepareSearch(model, guard, !isLarge(rp));
        if (isLarge(rp)) branchOnPseudoCosts(model);
        model.setMaximumNodes(std::max(0, left_.budget.searchNodes));
        const double figure = static_cast<double>(search.figure) - p.constant;
        if (incumbent) {
            std::vector<double> start = requestColumnsOf(rp, setting, *incumbent);
            model.setBestSolution(start.data(), static_cast<int>(start.size()), figure, true);
        } else {
            model.setCutoff(figure - 0.5);
        }
        model.branchAndBound();
        work.searched(model.getIterationCount(), model.getNodeCount());
        // CBC may keep the start as its best when the root yields a better
        // one, so the root's solution is weighed too, by our own figure.
        const double* candidates[] = {model.bestSolution(), model.solver()->getColSolution()};
        for (const double* values : candidates) {
            if (values) consider(requestAssignmentOf(rp, setting, values), search);
        }
        Branched branched;
        const bool cutShort = meter.lpCutShort() || meter.spent(model.getIterationCount());
        if (!incumbent || !searchRanAsMeant(model) || cutShort) return branched;
        long long proved = wholeBound(model.getBestPossibleObjValue() + p.constant);
        // Its proof covers our assignment only if that is the one it holds.
        const bool holdsItsBest =
            std::fabs(model.getObjValue() + p.constant - static_cast<double>(search.figure)) < 0.5;
        if (model.isProvenOptimal() && holdsItsBest) proved = std::max(proved, search.figure);
        branched.bound = proved;
        branched.complete = proved >= search.figure;
        return branched;
    }

    void spend(long long iterations, int nodes) {
        left_.budget.simplexIterations -= iterations;
        left_.budget.searchNodes -= nodes;
    }

    const RequestSetting& setting_;
    const CampOptions& camp_;
    SolveControl left_;
};

}  // namespace

PairSearchResult searchPairs(const RequestSetting& setting, PairSearchResult start,
                             const SolveControl& control) {
    if (start.bound < start.figure && !control.stopped()) PairSearch(setting, control).run(start);
    return start;
}
