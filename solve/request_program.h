#ifndef MULVO_SOLVE_REQUEST_PROGRAM_H
#define MULVO_SOLVE_REQUEST_PROGRAM_H

#include <array>
#include <vector>

#include "solve/assignment.h"
#include "solve/camp_options.h"
#include "solve/integer_program.h"

// What the program over the pairs is asked: the assignment every camper it
// does not leave free holds (the best one without the pairs), whether it
// may demand every slot and bound (that assignment leaves no more unmet
// than the choices force, so the best one with the pairs does not either),
// and, for the fairest, the stages' proven figures, which it holds by rows.
struct RequestSetting {
    const CampOptions& camp;
    const Assignment& seed;
    bool demanding = false;
    const StagedCost* heldStages = nullptr;  // null for the best total
};

// The camp with its together and apart pairs as an integer program over
// the free campers alone: one yes-or-no column per free camper, slot and
// name, and in a program that does not demand everything a "no track"
// column per slot; every other camper holds its seed's names, which the
// rows take as given. Each pair has a column per slot and track both could
// hold there: for a together pair one that is at most either camper's
// column (costing the pair's cost less, the pair being counted as not kept
// in the constant), for an apart pair one at least both columns less one
// (costing the pair's cost). Each track entry's bounds are a row on its
// free campers' head count, with slack columns at the unmet weight where
// the program does not demand them; for the fairest each stage's figure is
// a row at its optimum, and the pairs alone are the objective.
struct RequestProgram {
    Program program;  // its columnA, columnB: empty for the fixed campers
    std::vector<char> isFree;
    std::vector<int> noTrackA, noTrackB;  // per camper, -1 where none
    // The rows of each group's entries in each slot, whose prices a fixed
    // camper's names are priced by.
    std::array<std::vector<std::vector<int>>, 2> entryRows;
    std::array<int, kMaxStages> stageRows{};  // -1 where none
    // Each slack column's entry, for the column values of an assignment.
    struct EntrySlack {
        int slot;
        int group;
        TrackBounds bounds;
        int shortColumn, excessColumn;
    };
    std::vector<EntrySlack> slacks;
    // Each pair's columns: the pair, the slot, the track.
    struct PairColumn {
        int column;
        int pair;
        int slot;
        int track;
    };
    std::vector<PairColumn> pairColumns;
};

RequestProgram buildRequestProgram(const RequestSetting& setting, const std::vector<char>& isFree);

// The program's column values for an assignment (which gives every fixed
// camper its seed's names), and back: the free campers' names from the
// columns, the fixed campers' from the seed.
std::vector<double> requestColumnsOf(const RequestProgram& rp, const RequestSetting& setting,
                                     const Assignment& a);
Assignment requestAssignmentOf(const RequestProgram& rp, const RequestSetting& setting,
                               const double* values);

// What the cheapest other assignment of each fixed camper's own costs more
// than its seed's, at the LP's row prices (rowPrice: c - A'y is a column's
// reduced cost); a huge figure for a free camper or one with no other.
// While none is below 0 the LP's optimum is that of the program leaving
// every camper free, and an assignment that moves a fixed camper costs at
// least the LP's optimum plus that camper's figure.
std::vector<double> fixedCamperDeviations(const RequestProgram& rp,
                                          const RequestSetting& setting,
                                          const double* rowPrice);

#endif
