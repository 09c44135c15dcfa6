#ifndef MULVO_SOLVE_INTEGER_PROGRAM_H
#define MULVO_SOLVE_INTEGER_PROGRAM_H

#include <utility>
#include <vector>

#include "solve/assignment.h"
#include "solve/camp_options.h"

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
    // Each camper's "no track" column in each slot, -1 where it has none.
    std::vector<int> noTrackA, noTrackB;
    // Where each camper slot row has its "no track" column: the row and its
    // cheapest column (see startBasis).
    std::vector<std::pair<int, int>> cheapestOfSlotRow;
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

// A camper none of whose names a slot offers leaves that slot unmet in
// every assignment: this many unmet requirements no program can avoid.
long long forcedUnmet(const CampOptions& camp);

// The best-assignment problem as an integer program. With demanding, and
// when the seed leaves no more unmet than the campers' choices force, the
// program demands every other slot and bound and costs the places alone;
// otherwise slack columns count every unmet requirement at its weight:
// with demanding, in the tight program (every slot exactly one column, a
// "no track" one among them), else in the weighted one that small camps
// always had (places costing their cost less the weight).
Program buildProgram(const CampOptions& camp, const Assignment& seed, bool demanding);

// The program's column values for an assignment, and back.
std::vector<double> columnsOf(const Program& p, const CampOptions& camp, const Assignment& a);
Assignment assignmentOf(const Program& p, const CampOptions& camp, const double* values);

#endif
