#include "solve/exact_program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <CbcModel.hpp>
#include <ClpSimplex.hpp>
#include <CglClique.hpp>
#include <CglGomory.hpp>
#include <CglProbing.hpp>
#include <CoinError.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include "solve/search_guards.h"

namespace {

constexpr double kUnbounded = 1e30;

// From this many campers on, the program that demands everything and the
// perturbed dual simplex take over: they find an assignment of the same score
// faster, but not always the same one, and smaller camps (the ones an
// organiser sorts and checks by hand) keep the one they always got.
constexpr int kLargeCamp = 500;

bool forLargeCamps(const CampOptions& camp, ExactMethod method) {
    if (method == ExactMethod::BySize) return camp.camperCount() >= kLargeCamp;
    return method == ExactMethod::ForLargeCamps;
}

// The program in CBC's terms: columns with bounds and costs, rows with
// bounds, and which columns are the campers' yes-or-no choices.
struct Program {
    std::vector<double> columnLower, columnUpper, cost;
    std::vector<double> rowLower, rowUpper;
    // The rows' entries, gathered first: appending rows one by one to a
    // CoinPackedMatrix costs time that grows with the square of a large camp.
    std::vector<int> entryRow, entryColumn;
    std::vector<double> entryFactor;
    std::vector<int> integers;
    // Column of each camper's name in each slot, -1 where that slot lacks it.
    std::vector<std::vector<int>> columnA, columnB;
    // Slack columns of each entry: campers missing, campers too many.
    struct Slack {
        bool slotA;
        int group;
        TrackBounds bounds;
        int shortColumn, excessColumn;
    };
    std::vector<Slack> slacks;
    double constant = 0;

    int addColumn(double lower, double upper, double columnCost) {
        columnLower.push_back(lower);
        columnUpper.push_back(upper);
        cost.push_back(columnCost);
        return static_cast<int>(cost.size()) - 1;
    }
    void addRow(const std::vector<int>& columns, const std::vector<double>& factors, double lower,
                double upper) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            entryRow.push_back(static_cast<int>(rowLower.size()));
            entryColumn.push_back(columns[k]);
            entryFactor.push_back(factors[k]);
        }
        rowLower.push_back(lower);
        rowUpper.push_back(upper);
    }
};

void addCamperColumns(const CampOptions& camp, long long weight, Program& p) {
    for (const std::vector<NameOption>& names : camp.campers) {
        std::vector<int> inA, inB;
        for (const NameOption& name : names) {
            // Every slot filled saves one unmet requirement.
            double placed = name.rank - static_cast<double>(weight);
            inA.push_back(name.groupA < 0 ? -1 : p.addColumn(0, 1, placed));
            inB.push_back(name.groupB < 0 ? -1 : p.addColumn(0, 1, placed));
        }
        p.columnA.push_back(inA);
        p.columnB.push_back(inB);
    }
    p.integers.resize(p.cost.size());
    for (std::size_t c = 0; c < p.cost.size(); ++c) p.integers[c] = static_cast<int>(c);
    p.constant = 2.0 * static_cast<double>(weight) * camp.camperCount();
}

// No name in both slots, at most one name per slot. With everySlotFilled, a
// camper who has a name a slot offers holds exactly one there.
void addCamperRows(Program& p, bool everySlotFilled) {
    auto addSlotRow = [&](const std::vector<int>& in) {
        std::vector<double> ones(in.size(), 1);
        if (everySlotFilled && !in.empty()) p.addRow(in, ones, 1, 1);
        if (!everySlotFilled && in.size() > 1) p.addRow(in, ones, -kUnbounded, 1);
    };
    for (std::size_t i = 0; i < p.columnA.size(); ++i) {
        std::vector<int> inA, inB;
        for (std::size_t j = 0; j < p.columnA[i].size(); ++j) {
            int a = p.columnA[i][j], b = p.columnB[i][j];
            if (a >= 0) inA.push_back(a);
            if (b >= 0) inB.push_back(b);
            if (a >= 0 && b >= 0) p.addRow({a, b}, {1, 1}, -kUnbounded, 1);
        }
        addSlotRow(inA);
        addSlotRow(inB);
    }
}

// Head count of each group as the columns that put a camper in it.
std::vector<std::vector<int>> groupColumns(const std::vector<std::vector<int>>& columns,
                                           const CampOptions& camp, bool slotA) {
    std::vector<std::vector<int>> members((slotA ? camp.groupsA : camp.groupsB).size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        for (std::size_t j = 0; j < columns[i].size(); ++j) {
            if (columns[i][j] < 0) continue;
            const NameOption& name = camp.campers[i][j];
            members[slotA ? name.groupA : name.groupB].push_back(columns[i][j]);
        }
    }
    return members;
}

void addTrackRows(const CampOptions& camp, bool slotA, long long weight, Program& p) {
    const std::vector<TrackGroup>& groups = slotA ? camp.groupsA : camp.groupsB;
    std::vector<std::vector<int>> members =
        groupColumns(slotA ? p.columnA : p.columnB, camp, slotA);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<int>& count = members[g];
        const int most = static_cast<int>(count.size());
        for (const TrackBounds& bounds : groups[g].entries) {
            Program::Slack slack{slotA, static_cast<int>(g), bounds, -1, -1};
            std::vector<int> columns = count;
            std::vector<double> factors(count.size(), 1);
            if (bounds.minimum > 0) {  // count + missing >= minimum
                slack.shortColumn = p.addColumn(0, bounds.minimum, static_cast<double>(weight));
                columns.push_back(slack.shortColumn);
                factors.push_back(1);
                p.addRow(columns, factors, bounds.minimum, kUnbounded);
                columns.pop_back();
                factors.pop_back();
            }
            if (bounds.maximum < most) {  // count - too many <= maximum
                slack.excessColumn = p.addColumn(0, kUnbounded, static_cast<double>(weight));
                columns.push_back(slack.excessColumn);
                factors.push_back(-1);
                p.addRow(columns, factors, -kUnbounded, bounds.maximum);
            }
            p.slacks.push_back(slack);
        }
    }
}

Program weightedProgram(const CampOptions& camp) {
    const long long weight = unmetWeight(camp);
    Program p;
    addCamperColumns(camp, weight, p);
    addCamperRows(p, false);
    addTrackRows(camp, true, weight, p);
    addTrackRows(camp, false, weight, p);
    return p;
}

// A camper none of whose names a slot offers leaves that slot unmet in
// every assignment.
long long forcedUnmet(const CampOptions& camp) {
    long long unmet = 0;
    for (const std::vector<NameOption>& names : camp.campers) {
        bool inA = false, inB = false;
        for (const NameOption& name : names) {
            inA = inA || name.groupA >= 0;
            inB = inB || name.groupB >= 0;
        }
        unmet += !inA + !inB;
    }
    return unmet;
}


void addHardTrackRows(const CampOptions& camp, bool slotA, Program& p) {
    const std::vector<TrackGroup>& groups = slotA ? camp.groupsA : camp.groupsB;
    std::vector<std::vector<int>> members =
        groupColumns(slotA ? p.columnA : p.columnB, camp, slotA);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<int>& count = members[g];
        for (const TrackBounds& bounds : groups[g].entries) {
            bool binds = bounds.minimum > 0 || bounds.maximum < static_cast<int>(count.size());
            if (!binds) continue;
            p.addRow(count, std::vector<double>(count.size(), 1), bounds.minimum, bounds.maximum);
        }
    }
}

// Where an assignment leaves no more unmet than the campers' choices force,
// the best one does too: every other slot holds a track and every track
// keeps its bounds, so the ranks alone are the costs. Its first LP bounds
// the Happy Number directly, with no large weight to add back and round.
Program hardProgram(const CampOptions& camp) {
    Program p;
    for (const std::vector<NameOption>& names : camp.campers) {
        std::vector<int> inA, inB;
        for (const NameOption& name : names) {
            inA.push_back(name.groupA < 0 ? -1 : p.addColumn(0, 1, name.rank));
            inB.push_back(name.groupB < 0 ? -1 : p.addColumn(0, 1, name.rank));
        }
        p.columnA.push_back(inA);
        p.columnB.push_back(inB);
    }
    p.integers.resize(p.cost.size());
    for (std::size_t c = 0; c < p.cost.size(); ++c) p.integers[c] = static_cast<int>(c);
    addCamperRows(p, true);
    addHardTrackRows(camp, true, p);
    addHardTrackRows(camp, false, p);
    p.constant = static_cast<double>(unmetWeight(camp) * forcedUnmet(camp));
    return p;
}

Program buildProgram(const CampOptions& camp, const Assignment& seed, bool large) {
    bool demanding = large && scoreOf(camp, seed).unmet == forcedUnmet(camp);
    return demanding ? hardProgram(camp) : weightedProgram(camp);
}

std::vector<double> columnsOf(const Program& p, const CampOptions& camp, const Assignment& a) {
    std::vector<double> values(p.cost.size(), 0);
    std::vector<long long> countA(camp.groupsA.size(), 0), countB(camp.groupsB.size(), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (a.trackA[i] != kNoTrack) {
            values[p.columnA[i][a.trackA[i]]] = 1;
            ++countA[camp.campers[i][a.trackA[i]].groupA];
        }
        if (a.trackB[i] != kNoTrack) {
            values[p.columnB[i][a.trackB[i]]] = 1;
            ++countB[camp.campers[i][a.trackB[i]].groupB];
        }
    }
    for (const Program::Slack& s : p.slacks) {
        long long count = s.slotA ? countA[s.group] : countB[s.group];
        if (s.shortColumn >= 0) values[s.shortColumn] = std::max(0LL, s.bounds.minimum - count);
        if (s.excessColumn >= 0) values[s.excessColumn] = std::max(0LL, count - s.bounds.maximum);
    }
    return values;
}

Assignment assignmentOf(const Program& p, const CampOptions& camp, const double* values) {
    Assignment a;
    a.trackA.assign(static_cast<std::size_t>(camp.camperCount()), kNoTrack);
    a.trackB.assign(static_cast<std::size_t>(camp.camperCount()), kNoTrack);
    for (int i = 0; i < camp.camperCount(); ++i) {
        auto chosen = [&](int column) { return column >= 0 && values[column] > 0.5; };
        for (int j = 0; j < static_cast<int>(p.columnA[i].size()); ++j) {
            if (chosen(p.columnA[i][j])) a.trackA[i] = j;
            if (chosen(p.columnB[i][j])) a.trackB[i] = j;
        }
    }
    return a;
}

// Silent, with the cuts that suit yes-or-no choices grouped in "at most
// one" rows, and guarded by SearchGuard. The model keeps copies of the
// generators and the handler.
void prepareSearch(CbcModel& model, const SearchGuard& guard) {
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.solver()->messageHandler()->setLogLevel(0);
    model.solver()->setHintParam(OsiDoReducePrint, true, OsiHintTry);
    CglProbing probing;
    CglGomory gomory;
    CglClique clique;
    clique.setStarCliqueReport(false);
    clique.setRowCliqueReport(false);
    model.addCutGenerator(&probing, -1, "Probing");
    model.addCutGenerator(&gomory, -1, "Gomory");
    model.addCutGenerator(&clique, -1, "Clique");
    model.passInEventHandler(&guard);
}

// CBC may keep the seed as its best solution when the root already yields
// a better one, so the root's solution is weighed too, by our own score.
void keepBestFound(const Program& p, const CampOptions& camp, CbcModel& model, ExactResult& result,
                   long long& best) {
    const double* candidates[] = {model.bestSolution(), model.solver()->getColSolution()};
    for (const double* values : candidates) {
        if (!values) continue;
        Assignment found = assignmentOf(p, camp, values);
        if (!isAllowed(camp, found)) continue;
        long long score = weighted(camp, scoreOf(camp, found));
        if (score < best) {
            result.assignment = found;
            best = score;
        }
    }
}

// CBC's proof counts only when its search ran as meant: finished (the
// first LP was solved before, so a relaxation "not feasible" means worse
// than the seed), or stopped by the node limit or by SearchGuard.
bool searchRanAsMeant(CbcModel& model) {
    if (model.isInitialSolveAbandoned()) return false;
    switch (model.secondaryStatus()) {
        case 0:  // search completed
        case 1:  // no better solution than the seed
        case 2:  // stopped on the allowable gap
        case 3:  // stopped on the node limit
        case 5:  // stopped by SearchGuard
            return true;
        default:
            return false;
    }
}

// The proven lower bound: the best of the one known before, the first LP's
// and CBC's, as whole points. Adding the constant back costs rounding in
// proportion to it, so the slack before rounding up grows with it; a bound
// read one point too high would call an assignment optimal that is not.
long long provenBound(const Program& p, double objective, long long bound) {
    double proved = objective + p.constant;
    double slack = 1e-6 + 1e-12 * p.constant;
    return std::max(bound, static_cast<long long>(std::ceil(proved - slack)));
}

void settle(long long bound, long long best, ExactResult& result) {
    result.provenOptimal = bound >= best;
    result.bound = std::min(bound, best);
}

// The program as CLP holds it, with yes-or-no columns.
void loadProgram(const Program& p, OsiClpSolverInterface& solver) {
    CoinPackedMatrix rows(false, p.entryRow.data(), p.entryColumn.data(), p.entryFactor.data(),
                          static_cast<CoinBigIndex>(p.entryFactor.size()));
    // Columns that no row mentions still belong to the program.
    rows.setDimensions(static_cast<int>(p.rowLower.size()), static_cast<int>(p.cost.size()));
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(rows, p.columnLower.data(), p.columnUpper.data(), p.cost.data(),
                       p.rowLower.data(), p.rowUpper.data());
    solver.setInteger(p.integers.data(), static_cast<int>(p.integers.size()));
}

// A large camp's LPs are highly degenerate (every camper's choices tie on
// their bounds) and the plain dual simplex stalls on them; perturbed, it
// does not (measured: faster than the primal as well). The perturbation
// and the guard stay with the solver, and so with every copy CBC makes.
bool solveFirstLp(OsiClpSolverInterface& solver, bool large, WorkMeter& meter) {
    LpGuard guard(meter);
    solver.getModelPtr()->passInEventHandler(&guard);
    if (large) solver.getModelPtr()->setPerturbation(50);
    solver.initialSolve();
    return solver.isProvenOptimal() && !meter.spent();
}

ExactResult solveWithCbc(const CampOptions& camp, const Assignment& seed, long long knownBound,
                         const SolveControl& control, ExactMethod method) {
    ExactResult result{seed, false, knownBound};
    long long best = weighted(camp, scoreOf(camp, seed));
    const bool large = forLargeCamps(camp, method);
    Program p = buildProgram(camp, seed, large);
    OsiClpSolverInterface solver;
    loadProgram(p, solver);
    WorkMeter meter(control);
    if (!solveFirstLp(solver, large, meter)) {  // out of work: nothing beyond the known bound
        settle(knownBound, best, result);
        return result;
    }
    long long bound = provenBound(p, solver.getObjValue(), knownBound);
    if (bound >= best || p.integers.empty() || meter.spent()) {
        settle(bound, best, result);
        return result;
    }

    CbcModel model(solver);
    meter.startSearch();
    prepareSearch(model, SearchGuard(static_cast<double>(knownBound) - p.constant, meter));
    model.setMaximumNodes(control.budget.searchNodes);
    // Strong branching runs its trial LPs out of reach of any budget check,
    // and on a large camp's many tied choices it spends minutes on one node;
    // branching on pseudo-costs from the start proves the same camps sooner.
    if (large) {
        model.setNumberStrong(0);
        model.setNumberBeforeTrust(0);
    }
    // Scores are whole numbers: a gap below 1 leaves nothing better.
    model.setAllowableGap(0.999);
    std::vector<double> startValues = columnsOf(p, camp, seed);
    model.setBestSolution(startValues.data(), static_cast<int>(startValues.size()),
                          best - p.constant, true);
    model.branchAndBound();

    keepBestFound(p, camp, model, result, best);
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

}  // namespace

ProgramText exactProgramText(const CampOptions& camp, const Assignment& seed,
                             ExactMethod method) {
    Program p = buildProgram(camp, seed, forLargeCamps(camp, method));
    OsiClpSolverInterface solver;
    loadProgram(p, solver);
    ProgramText text{"", p.constant};
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&bytes, &size);
    if (!stream) return text;
    solver.writeLpNative(stream, nullptr, nullptr, 1e-9, 10, 12, 0.0, false);
    std::fclose(stream);
    text.lp.assign(bytes, size);
    std::free(bytes);
    return text;
}

ExactResult solveExactly(const CampOptions& camp, const Assignment& seed, long long knownBound,
                         const SolveControl& control, ExactMethod method) {
    try {
        return solveWithCbc(camp, seed, knownBound, control, method);
    } catch (const CoinError& e) {
        // CBC's errors are no std::exception; this way the sort run can end
        // with a sentence that names what failed.
        throw std::runtime_error("the solver failed in " + e.className() + "::" +
                                 e.methodName() + ": " + e.message());
    }
}
