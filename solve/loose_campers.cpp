/*
 * Picks the free campers whose places may still change, given fractional column values. Row
 * activities are summed once, then two passes run over the campers. The first marks split campers
 * and flags the groups they partly hold that sit near a bound; the second adds unsplit campers
 * whose name in `lp` lies in a flagged group. The second pass reads flags that the first must have
 * finished setting.
 */
#include "solve/loose_campers.h"

#include <array>

namespace {

// Solver values carry rounding noise: 0.9999999 counts as whole and 0.0000001 as nothing.
constexpr double kWhole = 1e-6;

bool holds(const double* values, int column) {
    // The sign test must come first, as a column of -1 would index before the array.
    return column >= 0 && values[column] > kWhole;
}

bool holdsPart(const double* values, int column) {
    return holds(values, column) && values[column] < 1 - kWhole;
}

std::vector<double> rowActivities(const Program& p, const double* values) {
    std::vector<double> activity(p.rowLower.size(), 0);
    for (std::size_t k = 0; k < p.entryRow.size(); ++k) {
        activity[static_cast<std::size_t>(p.entryRow[k])] +=
            p.entryFactor[k] * values[p.entryColumn[k]];
    }
    return activity;
}

// One camper more or less would reach past a bound of the group's entries.
bool nearBound(const RequestProgram& rp, int slot, int group, const std::vector<double>& activity) {
    for (int row : rp.entryRows[slot][static_cast<std::size_t>(group)]) {
        const double a = activity[static_cast<std::size_t>(row)];
        // With bounds 8 to 12, an activity of 11.5 or 8.5 is near, while exactly 11 or 9 is not:
        // one camper more or less still fits.
        if (a > rp.program.rowUpper[row] - 1 + kWhole || a < rp.program.rowLower[row] + 1 - kWhole) {
            return true;
        }
    }
    return false;
}

bool isSplit(const RequestProgram& rp, std::size_t i, const double* values) {
    // Half on a name and half on "no track" is a split too.
    if (holdsPart(values, rp.noTrackA[i]) || holdsPart(values, rp.noTrackB[i])) return true;
    for (std::size_t j = 0; j < rp.program.columnA[i].size(); ++j) {
        if (holdsPart(values, rp.program.columnA[i][j]) ||
            holdsPart(values, rp.program.columnB[i][j])) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<char> looseCampers(const RequestProgram& rp, const CampOptions& camp,
                               const Assignment& lp, const double* values) {
    const std::vector<double> activity = rowActivities(rp.program, values);
    const std::size_t campers = camp.campers.size();
    std::vector<char> loose(campers, 0);
    std::array<std::vector<char>, 2> crowded = {std::vector<char>(camp.groupsA.size(), 0),
                                                std::vector<char>(camp.groupsB.size(), 0)};
    for (std::size_t i = 0; i < campers; ++i) {
        if (!rp.isFree[i] || !isSplit(rp, i, values)) continue;
        loose[i] = 1;
        const std::vector<NameOption>& names = camp.campers[i];
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (holds(values, rp.program.columnA[i][j]) &&
                nearBound(rp, kSlotA, names[j].groupA, activity)) {
                crowded[kSlotA][static_cast<std::size_t>(names[j].groupA)] = 1;
            }
            if (holds(values, rp.program.columnB[i][j]) &&
                nearBound(rp, kSlotB, names[j].groupB, activity)) {
                crowded[kSlotB][static_cast<std::size_t>(names[j].groupB)] = 1;
            }
        }
    }
    for (std::size_t i = 0; i < campers; ++i) {
        // Campers added here flag no further groups, so looseness spreads one step only.
        if (!rp.isFree[i] || loose[i]) continue;
        const std::vector<NameOption>& names = camp.campers[i];
        const int a = lp.trackA[i], b = lp.trackB[i];
        // A negative index means no name in that slot, so there is no group to look up.
        loose[i] = (a >= 0 && crowded[kSlotA][static_cast<std::size_t>(names[a].groupA)]) ||
                   (b >= 0 && crowded[kSlotB][static_cast<std::size_t>(names[b].groupB)]);
    }
    return loose;
}
