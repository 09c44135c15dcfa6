#include "solve/integer_program.h"

#include <algorithm>

namespace {

constexpr double kUnbounded = 1e30;

// One yes-or-no column per camper, name and slot, costing its cost less
// `saving` (what filling a slot saves in the weighted program).
void addCamperColumns(const CampOptions& camp, long long saving, Program& p) {
    for (const std::vector<NameOption>& names : camp.campers) {
        std::vector<int> inA, inB;
        for (const NameOption& name : names) {
            double cost = static_cast<double>(name.costIn(0) - saving);
            inA.push_back(name.groupA < 0 ? -1 : p.addColumn(0, 1, cost));
            inB.push_back(name.groupB < 0 ? -1 : p.addColumn(0, 1, cost));
        }
        p.columnA.push_back(inA);
        p.columnB.push_back(inB);
    }
    p.integers.resize(p.cost.size());
    for (std::size_t c = 0; c < p.cost.size(); ++c) p.integers[c] = static_cast<int>(c);
}

// For each camper, a row that keeps one name out of both slots, then
// slotRows(columns in A, columns in B) for the rows of each slot.
template <typename SlotRows>
void forEachCamperSlots(Program& p, SlotRows slotRows) {
    for (std::size_t i = 0; i < p.columnA.size(); ++i) {
        std::vector<int> inA, inB;
        for (std::size_t j = 0; j < p.columnA[i].size(); ++j) {
            int a = p.columnA[i][j], b = p.columnB[i][j];
            if (a >= 0) inA.push_back(a);
            if (b >= 0) inB.push_back(b);
            if (a >= 0 && b >= 0) p.addRow({a, b}, {1, 1}, -kUnbounded, 1);
        }
        slotRows(inA, inB);
    }
}

// No name in both slots, at most one name per slot. With everySlotFilled, a
// camper who has a name a slot offers holds exactly one there.
void addCamperRows(Program& p, bool everySlotFilled) {
    auto addSlotRow = [&](const std::vector<int>& in) {
        std::vector<double> ones(in.size(), 1);
        if (everySlotFilled && !in.empty()) p.addRow(in, ones, 1, 1);
        if (!everySlotFilled && in.size() > 1) p.addRow(in, ones, -kUnbounded, 1);
    };
    forEachCamperSlots(p, [&](const std::vector<int>& inA, const std::vector<int>& inB) {
        addSlotRow(inA);
        addSlotRow(inB);
    });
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
    // Every slot filled saved a weight: the constant adds them back.
    p.constant = 2.0 * static_cast<double>(weight) * camp.camperCount();
    addCamperRows(p, false);
    addTrackRows(camp, true, weight, p);
    addTrackRows(camp, false, weight, p);
    return p;
}

// Every slot a camper has a name for holds exactly one column: one of its
// names, or its "no track" column, which carries the unmet weight. The
// weights then stand only where something is unmet, instead of being taken
// off every place and added back as a constant of billions: the LP's
// figures stay small, and the dual simplex reaches the first LP's optimum
// in far fewer pivots. A slot with no name at all is unmet in every
// assignment, a constant.
void addTightCamperRows(long long weight, Program& p) {
    const double unmet = static_cast<double>(weight);
    auto addSlotRow = [&](std::vector<int> in, std::vector<int>& noTrack) {
        if (in.empty()) {
            noTrack.push_back(-1);
            p.constant += unmet;
            return;
        }
        noTrack.push_back(p.addColumn(0, 1, unmet));
        p.integers.push_back(noTrack.back());
        in.push_back(noTrack.back());
        int cheapest = in.front();
        for (int column : in) cheapest = p.cost[column] < p.cost[cheapest] ? column : cheapest;
        p.cheapestOfSlotRow.push_back({static_cast<int>(p.rowLower.size()), cheapest});
        p.addRow(in, std::vector<double>(in.size(), 1), 1, 1);
    };
    forEachCamperSlots(p, [&](const std::vector<int>& inA, const std::vector<int>& inB) {
        addSlotRow(inA, p.noTrackA);
        addSlotRow(inB, p.noTrackB);
    });
}

Program tightProgram(const CampOptions& camp) {
    const long long weight = unmetWeight(camp);
    Program p;
    addCamperColumns(camp, 0, p);
    addTightCamperRows(weight, p);
    addTrackRows(camp, true, weight, p);
    addTrackRows(camp, false, weight, p);
    return p;
}

// Each entry's minimum and maximum as one row on its head count, where
// either can bind.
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
// keeps its bounds, so the places' own costs are all there is. Its first LP
// bounds their total directly, with no large weight to add back and round.
Program hardProgram(const CampOptions& camp, long long forced) {
    Program p;
    addCamperColumns(camp, 0, p);
    addCamperRows(p, true);
    addHardTrackRows(camp, true, p);
    addHardTrackRows(camp, false, p);
    p.constant = static_cast<double>(unmetWeight(camp) * forced);
    return p;
}

}  // namespace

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

Program buildProgram(const CampOptions& camp, const Assignment& seed, bool demanding) {
    const long long forced = forcedUnmet(camp);
    if (!demanding) return weightedProgram(camp);
    return scoreOf(camp, seed).unmet == forced ? hardProgram(camp, forced) : tightProgram(camp);
}

std::vector<double> columnsOf(const Program& p, const CampOptions& camp, const Assignment& a) {
    std::vector<double> values(p.cost.size(), 0);
    std::vector<long long> countA(camp.groupsA.size(), 0), countB(camp.groupsB.size(), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (a.trackA[i] == kNoTrack && !p.noTrackA.empty() && p.noTrackA[i] >= 0)
            values[p.noTrackA[i]] = 1;
        if (a.trackB[i] == kNoTrack && !p.noTrackB.empty() && p.noTrackB[i] >= 0)
            values[p.noTrackB[i]] = 1;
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
