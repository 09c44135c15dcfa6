#ifndef MULVO_SOLVE_CBC_SEARCH_H
#define MULVO_SOLVE_CBC_SEARCH_H

#include <CbcModel.hpp>
#include <OsiClpSolverInterface.hpp>

#include "solve/integer_program.h"
#include "solve/search_guards.h"

#include <string>

// What the exact program and the pairs' programs ask of CLP and CBC.

// The program as CLP holds it, its yes-or-no columns integer.
void loadIntoSolver(const Program& p, OsiClpSolverInterface& solver);

// A large program's LPs are highly degenerate and the plain dual simplex
// stalls on them; perturbed and refactorized every thousand pivots, not
// presolved, it takes half the time (measured on 10,000 campers' pairs).
void useLargeProgramLp(OsiClpSolverInterface& solver);

// Silent, with the cuts that suit yes-or-no choices in "at most one" rows,
// guarded by SearchGuard, and figures taken as whole numbers. The pairs'
// large programs go without Gomory cuts, whose rows there span thousands of
// columns and slow every LP more than they lift the bound (measured).
void prepareSearch(CbcModel& model, const SearchGuard& guard, bool withGomoryCuts);

// Strong branching runs its trial LPs out of reach of the budget, and on a
// large camp's many tied choices spends minutes on one node; branching on
// pseudo-costs from the start proves the same camps sooner.
void branchOnPseudoCosts(CbcModel& model);

// The program as an LP file, for the cbc command to solve on its own.
std::string lpTextOf(const Program& p);

// CBC's proof counts only when its search ran as meant: finished (the
// first LP was solved before, so a relaxation "not feasible" means worse
// than the start), or stopped by the node limit or by SearchGuard.
bool searchRanAsMeant(CbcModel& model);

#endif
