/*
 * Turns a Program into CLP's form, sets CLP and CBC up for it, and judges afterwards whether a
 * search's bound may count. Loading comes first, since CbcModel copies the solver with its
 * settings; prepareSearch and branchOnPseudoCosts then act on the model before branchAndBound, and
 * searchRanAsMeant reads it after.
 */
#include "solve/cbc_search.h"

#include <CglClique.hpp>
#include <CglGomory.hpp>
#include <CglProbing.hpp>
#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLargeProgramRefactorization = 1000;

}  // namespace

void loadIntoSolver(const Program& p, OsiClpSolverInterface& solver) {
    // The three entry arrays run in parallel, one row, column and factor per nonzero.
    CoinPackedMatrix rows(false, p.entryRow.data(), p.entryColumn.data(), p.entryFactor.data(),
                          static_cast<CoinBigIndex>(p.entryFactor.size()));
    // Columns that no row mentions still belong to the program.
    rows.setDimensions(static_cast<int>(p.rowLower.size()), static_cast<int>(p.cost.size()));
    solver.messageHandler()->setLogLevel(0);
    // The program's constant is not passed on, so callers add it back to each objective they read.
    solver.loadProblem(rows, p.columnLower.data(), p.columnUpper.data(), p.cost.data(),
                       p.rowLower.data(), p.rowUpper.data());
    solver.setInteger(p.integers.data(), static_cast<int>(p.integers.size()));
}

void useLargeProgramLp(OsiClpSolverInterface& solver) {
    solver.getModelPtr()->setPerturbation(50);
    solver.getModelPtr()->setFactorizationFrequency(kLargeProgramRefactorization);
    solver.setHintParam(OsiDoPresolveInInitial, false, OsiHintDo);
}

void prepareSearch(CbcModel& model, const SearchGuard& guard, bool withGomoryCuts) {
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.solver()->messageHandler()->setLogLevel(0);
    model.solver()->setHintParam(OsiDoReducePrint, true, OsiHintTry);
    // The model keeps copies of the generators and the handler.
    CglProbing probing;
    CglGomory gomory;
    CglClique clique;
    clique.setStarCliqueReport(false);
    clique.setRowCliqueReport(false);
    // A negative frequency lets CBC adapt how often a generator runs, or drop it when its cuts do
    // not help.
    model.addCutGenerator(&probing, -1, "Probing");
    if (withGomoryCuts) model.addCutGenerator(&gomory, -1, "Gomory");
    model.addCutGenerator(&clique, -1, "Clique");
    model.passInEventHandler(&guard);
    // Figures are whole numbers: a gap below 1 leaves nothing better.
    model.setAllowableGap(0.999);
}

void branchOnPseudoCosts(CbcModel& model) {
    model.setNumberStrong(0);
    model.setNumberBeforeTrust(0);
}

std::string lpTextOf(const Program& p) {
    OsiClpSolverInterface solver;
    loadIntoSolver(p, solver);
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&bytes, &size);
    if (!stream) return "";
    solver.writeLpNative(stream, nullptr, nullptr, 1e-9, 10, 12, 0.0, false);
    // Closing flushes the stream; only then are bytes and size final.
    std::fclose(stream);
    std::string text(bytes, size);
    // The stream's buffer was allocated with malloc and belongs to the caller.
    std::free(bytes);
    return text;
}

bool searchRanAsMeant(CbcModel& model) {
    // An abandoned first LP proves nothing, whatever the secondary status says.
    if (model.isInitialSolveAbandoned()) return false;
    switch (model.secondaryStatus()) {
        case 0:  // search completed
        case 1:  // no better solution than the start
        // Still a proof: with a best of 12 and a bound of 11.2, no whole figure below 12 remains.
        case 2:  // stopped on the allowable gap
        case 3:  // stopped on the node limit
        case 5:  // stopped by SearchGuard
            return true;
        // On any other ending solveStage keeps the first LP's bound.
        default:
            return false;
    }
}
