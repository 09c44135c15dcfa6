#ifndef MULVO_SOLVE_EXACT_PROGRAM_H
#define MULVO_SOLVE_EXACT_PROGRAM_H

#include <string>

#include "solve/assignment.h"
#include "solve/camp_options.h"
#include "solve/solve_control.h"

struct ExactResult {
    Assignment assignment;
    bool provenOptimal = false;
    // No assignment scores below this, stage by stage (unmet weighted as
    // unmetWeight): a stage's figure bounds the assignments that tie every
    // earlier stage, and is 0 past the first stage not proven.
    StagedCost bound{};
};

// The large camps' way (the program that demands everything where the
// seed allows it, else the tight program with its "no track" columns, and
// the perturbed dual simplex) reaches the same score faster, not always by
// the same assignment; small camps keep their own way.
enum class ExactMethod { BySize, ForSmallCamps, ForLargeCamps };

// The whole problem as an integer program, solved by CBC: one yes-or-no
// choice per camper, slot and name. When `seed` (a valid assignment) leaves
// no more unmet than the campers' choices force, the large camps' program
// demands everything else; otherwise slack columns count every unmet
// requirement, and in large camps "no track" columns each empty slot. A
// method of several stages is one program per stage, from the first that
// `seed` does not reach `knownBound` in: each holds the earlier stages at
// their optima by rows and has its own costs alone as the objective. Each
// stops early once it reaches `knownBound`, and the proof is given up when
// the control's budget (one for all stages) is spent or its stop is
// requested, keeping the best found. Should CBC itself fail, its error
// comes out as a std::runtime_error that names it, for the sort run to
// report.
ExactResult solveExactly(const CampOptions& camp, const Assignment& seed,
                         const StagedCost& knownBound,
                         const SolveControl& control = SolveControl(),
                         ExactMethod method = ExactMethod::BySize);

// The program solveExactly builds from `seed` for the first stage, in LP
// file format, for timing another solver on it. Its objective leaves out `constant`.
struct ProgramText {
    std::string lp;
    double constant = 0;
};
ProgramText exactProgramText(const CampOptions& camp, const Assignment& seed,
                             ExactMethod method = ExactMethod::BySize);

#endif
