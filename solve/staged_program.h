#ifndef MULVO_SOLVE_STAGED_PROGRAM_H
#define MULVO_SOLVE_STAGED_PROGRAM_H

#include <vector>

#include "solve/assignment.h"
#include "solve/camp_options.h"
#include "solve/integer_program.h"

// What the earlier stages decided of the campers' yes-or-no columns (those
// buildProgram makes first, in its order): kFree, or the value every
// assignment that ties them at their optima has there.
constexpr signed char kFree = -1;
using FixedColumns = std::vector<signed char>;

// Turns the program buildProgram made (the first stage's) into that of a
// later stage: the fixed columns hold their values, a row over the others
// holds each earlier stage's figure at its optimum (`optima`, unmet
// weighted into the first), and the objective becomes the stage's own
// costs. Every stage's program so stays one of small whole numbers,
// however many campers there are.
void restrictToStage(Program& p, const CampOptions& camp, int stage, const StagedCost& optima,
                     const FixedColumns& fixed);

// The first LP's optimum of a stage's program, as far as the next stages
// need it.
struct LpOptimum {
    double objective = 0;  // the constant included
    double slack = 0;      // how far off the objective may be read
    std::vector<double> value, reducedCost;
};

// Fixes every free yes-or-no column that no assignment can leave as the LP
// has it while costing at most `optimum` in the stage: its reduced cost
// alone would lift the LP's objective above that. Columns the LP holds at
// 0 with a reduced cost above the gap so stay 0, those it holds at 1 with
// one below minus the gap stay 1.
void fixByReducedCosts(const LpOptimum& lp, long long optimum, FixedColumns& fixed);

#endif
