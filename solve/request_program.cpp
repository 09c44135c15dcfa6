/*
 * Builds a mixed-integer program over a chosen set of free campers, holding every other camper at
 * the seed's tracks, and translates between its columns and assignments. Builder gives free
 * campers 0-1 columns and folds the fixed ones into constants and reduced head-count bounds. The
 * column and row indexes it records serve the way back: requestColumnsOf turns an assignment into
 * a starting point, requestAssignmentOf reads a solution, and fixedCamperDeviations uses the
 * solved row prices to tell what a fixed camper's best other choice would change.
 */
#include "solve/request_program.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "solve/pair_score.h"

namespace {

constexpr double kUnbounded = 1e30;
// A fixed camper's name in a pair's row: no column, a constant 1.
constexpr int kHeldByFixed = -2;

bool isFairest(const RequestSetting& setting) { return setting.heldStages != nullptr; }

// What an unmet requirement adds: to the objective for the best total, to
// the first stage's figure for the fairest.
long long unmetCostOf(const RequestSetting& setting) {
    return isFairest(setting) ? unmetWeight(setting.camp) : requestUnmetWeight(setting.camp);
}

int optionIn(const Assignment& a, int camper, int slot) {
    return (slot == kSlotA ? a.trackA : a.trackB)[static_cast<std::size_t>(camper)];
}

int groupIn(const NameOption& option, int slot) {
    return slot == kSlotA ? option.groupA : option.groupB;
}

// Free campers turn into columns, while a fixed camper's choices become numbers: costs go to
// constant_ or stageConstant_, places to fixedCount_. The add methods share these tallies and
// members_, so the order in build matters.
class Builder {
public:
    Builder(const RequestSetting& setting, const std::vector<char>& isFree)
        : setting_(setting), camp_(setting.camp), unmetCost_(unmetCostOf(setting)) {
        rp_.isFree = isFree;
        rp_.stageRows.fill(-1);
        const std::size_t campers = camp_.campers.size();
        rp_.program.columnA.resize(campers);
        rp_.program.columnB.resize(campers);
        rp_.noTrackA.assign(campers, -1);
        rp_.noTrackB.assign(campers, -1);
        for (int slot : {kSlotA, kSlotB}) {
            const std::size_t groups = groupsOf(slot).size();
            members_[slot].assign(groups, {});
            fixedCount_[slot].assign(groups, 0);
            rp_.entryRows[slot].assign(groups, {});
        }
    }

    RequestProgram build() {
        // Campers come first because the track rows read members_ and fixedCount_, and the pairs
        // read the campers' columns. The stage rows come once all unmet columns and constants are
        // in their stages, and the constant is copied after the pairs, which still change it.
        for (int i = 0; i < camp_.camperCount(); ++i) {
            if (rp_.isFree[static_cast<std::size_t>(i)]) {
                addFreeCamper(i);
            } else {
                addFixedCamper(i);
            }
        }
        for (int slot : {kSlotA, kSlotB}) addTrackRows(slot);
        for (std::size_t p = 0; p < camp_.pairs.size(); ++p) {
            for (int slot : {kSlotA, kSlotB}) addPair(static_cast<int>(p), slot);
        }
        if (isFairest(setting_)) addStageRows();
        rp_.program.constant = constant_;
        return std::move(rp_);
    }

private:
    const std::vector<TrackGroup>& groupsOf(int slot) const {
        return slot == kSlotA ? camp_.groupsA : camp_.groupsB;
    }

    void addUnmet(long long count) {
        if (isFairest(setting_)) {
            stageConstant_[0] += static_cast<double>(count * unmetCost_);
        } else {
            constant_ += static_cast<double>(count * unmetCost_);
        }
    }

    // A column that counts as unmet: a slot left without a track, a slack.
    int addUnmetColumn(double upper) {
        Program& p = rp_.program;
        const bool fairest = isFairest(setting_);
        const int column = p.addColumn(0, upper, fairest ? 0 : static_cast<double>(unmetCost_));
        // The fairest's objective is left to the pairs, so an unmet requirement weighs in through
        // the first stage's row instead.
        if (fairest) addStageEntry(0, column, static_cast<double>(unmetCost_));
        return column;
    }

    void addStageEntry(int stage, int column, double factor) {
        stageColumns_[static_cast<std::size_t>(stage)].push_back(column);
        stageFactors_[static_cast<std::size_t>(stage)].push_back(factor);
    }

    int addNameColumn(const NameOption& name) {
        Program& p = rp_.program;
        const bool fairest = isFairest(setting_);
        const int column = p.addColumn(0, 1, fairest ? 0 : static_cast<double>(name.costIn(0)));
        if (fairest) {
            for (int stage = 0; stage < camp_.stages; ++stage) {
                // Leaving zero costs out keeps a stage's column list empty when nothing counts
                // there, and addStageRows then skips that stage.
                if (name.costIn(stage) != 0) {
                    addStageEntry(stage, column, static_cast<double>(name.costIn(stage)));
                }
            }
        }
        p.integers.push_back(column);
        return column;
    }

    void addFixedCamper(int i) {
        const std::vector<NameOption>& names = camp_.campers[static_cast<std::size_t>(i)];
        for (int slot : {kSlotA, kSlotB}) {
            const int option = optionIn(setting_.seed, i, slot);
            if (option == kNoTrack) {
                addUnmet(1);
                continue;
            }
            const NameOption& held = names[static_cast<std::size_t>(option)];
            ++fixedCount_[slot][static_cast<std::size_t>(groupIn(held, slot))];
            if (!isFairest(setting_)) {
                constant_ += static_cast<double>(held.costIn(0));
                continue;
            }
            for (int stage = 0; stage < camp_.stages; ++stage) {
                stageConstant_[static_cast<std::size_t>(stage)] +=
                    static_cast<double>(held.costIn(stage));
            }
        }
    }

    void addFreeCamper(int i) {
        Program& p = rp_.program;
        const std::vector<NameOption>& names = camp_.campers[static_cast<std::size_t>(i)];
        std::vector<int>& inA = p.columnA[static_cast<std::size_t>(i)];
        std::vector<int>& inB = p.columnB[static_cast<std::size_t>(i)];
        for (const NameOption& name : names) {
            // A name without a group in the slot gets -1 rather than nothing, so that a position
            // in the list stays the option's index; requestColumnsOf and requestAssignmentOf rely
            // on it.
            inA.push_back(name.groupA < 0 ? -1 : addNameColumn(name));
            inB.push_back(name.groupB < 0 ? -1 : addNameColumn(name));
            if (inA.back() >= 0) members_[kSlotA][static_cast<std::size_t>(name.groupA)].push_back(inA.back());
            if (inB.back() >= 0) members_[kSlotB][static_cast<std::size_t>(name.groupB)].push_back(inB.back());
            if (inA.back() >= 0 && inB.back() >= 0) {
                // One name may fill one slot at most. Without this row the solver could place a
                // camper in both slots by the same choice; deviationOf skips that combination too.
                p.addRow({inA.back(), inB.back()}, {1, 1}, -kUnbounded, 1);
            }
        }
        addSlotRow(i, inA, rp_.noTrackA);
        addSlotRow(i, inB, rp_.noTrackB);
    }

    // Every slot with a name holds exactly one column: a name, or where the
    // program does not demand it, "no track".
    void addSlotRow(int i, const std::vector<int>& named, std::vector<int>& noTrack) {
        std::vector<int> columns;
        for (int column : named) {
            if (column >= 0) columns.push_back(column);
        }
        if (columns.empty()) {
            addUnmet(1);
            return;
        }
        if (!setting_.demanding) {
            noTrack[static_cast<std::size_t>(i)] = addUnmetColumn(1);
            rp_.program.integers.push_back(noTrack[static_cast<std::size_t>(i)]);
            columns.push_back(noTrack[static_cast<std::size_t>(i)]);
        }
        // The sum of exactly 1 makes a demanding program place the camper, as it has no "no track"
        // column to take the 1.
        rp_.program.addRow(columns, std::vector<double>(columns.size(), 1), 1, 1);
    }

    int addEntryRow(int slot, std::size_t group, const std::vector<int>& columns,
                    const std::vector<double>& factors, double lower, double upper) {
        // The row's index is the row count before it is added. Keeping it by group lets
        // FixedPricing charge a name with the price of each entry row.
        const int row = static_cast<int>(rp_.program.rowLower.size());
        rp_.program.addRow(columns, factors, lower, upper);
        rp_.entryRows[slot][group].push_back(row);
        return row;
    }

    // Each entry's bounds on the free campers' head count, less the fixed
    // ones'; a group without free campers has its unmet fixed.
    void addTrackRows(int slot) {
        const std::vector<TrackGroup>& groups = groupsOf(slot);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::vector<int>& count = members_[slot][g];
            const long long fixed = fixedCount_[slot][g];
            if (count.empty()) {
                addUnmet(groups[g].unmetAt(fixed));
                continue;
            }
            const long long most = static_cast<long long>(count.size());
            for (const TrackBounds& bounds : groups[g].entries) {
                // With 3 fixed campers, 5 free columns and bounds 4 to 10, low is 1 and high is 7:
                // one more camper is needed, but 5 cannot pass the maximum, so only the minimum
                // can be broken. High falls below 0 when the fixed campers alone exceed the
                // maximum.
                const long long low = bounds.minimum - fixed;
                const long long high = bounds.maximum - fixed;
                std::vector<double> ones(count.size(), 1);
                if (setting_.demanding) {
                    // A row is added only if some choice of the free columns could break a bound.
                    // Bounds are hard here: there is no slack, and a negative high leaves the
                    // program without a solution.
                    if (low > 0 || high < most) {
                        addEntryRow(slot, g, count, ones, low > 0 ? static_cast<double>(low) : -kUnbounded,
                                    static_cast<double>(high));
                    }
                    continue;
                }
                RequestProgram::EntrySlack slack{slot, static_cast<int>(g), bounds, -1, -1};
                if (low > 0) {  // count + missing >= minimum
                    slack.shortColumn = addUnmetColumn(static_cast<double>(low));
                    std::vector<int> columns = count;
                    columns.push_back(slack.shortColumn);
                    ones.push_back(1);
                    addEntryRow(slot, g, columns, ones, static_cast<double>(low), kUnbounded);
                    // Back to one factor per member, since the row for too many appends its own
                    // -1.
                    ones.pop_back();
                }
                if (high < most) {  // count - too many <= maximum
                    slack.excessColumn = addUnmetColumn(kUnbounded);
                    std::vector<int> columns = count;
                    columns.push_back(slack.excessColumn);
                    ones.push_back(-1);
                    addEntryRow(slot, g, columns, ones, -kUnbounded, static_cast<double>(high));
                }
                rp_.slacks.push_back(slack);
            }
        }
    }

    // The tracks a pair's camper may hold in the slot, each with its column
    // (kHeldByFixed for a fixed camper's own).
    std::vector<std::pair<int, int>> tracksOf(int i, int slot) const {
        std::vector<std::pair<int, int>> tracks;
        const std::vector<NameOption>& names = camp_.campers[static_cast<std::size_t>(i)];
        if (!rp_.isFree[static_cast<std::size_t>(i)]) {
            const int option = optionIn(setting_.seed, i, slot);
            if (option == kNoTrack) return tracks;
            const int group = groupIn(names[static_cast<std::size_t>(option)], slot);
            tracks.emplace_back(camp_.trackOfGroup(slot == kSlotA, group), kHeldByFixed);
            return tracks;
        }
        const std::vector<int>& columns =
            (slot == kSlotA ? rp_.program.columnA : rp_.program.columnB)[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (columns[j] < 0) continue;
            tracks.emplace_back(camp_.trackOfGroup(slot == kSlotA, groupIn(names[j], slot)),
                                columns[j]);
        }
        return tracks;
    }

    // Prices one pair in one slot. A track open to both campers, unless both are fixed, gets a
    // column that stands for sharing it. With no common track there is no column: a together pair
    // keeps its starting cost and an apart pair pays nothing.
    void addPair(int p, int slot) {
        const PairOption& pair = camp_.pairs[static_cast<std::size_t>(p)];
        const double cost = static_cast<double>(camp_.pairCost);
        // A together pair is not kept until a shared track's column says so.
        if (pair.together) constant_ += cost;
        const std::vector<std::pair<int, int>> second = tracksOf(pair.second, slot);
        for (const auto& [track, first] : tracksOf(pair.first, slot)) {
            const auto match = std::find_if(second.begin(), second.end(),
                                            [track = track](const auto& t) { return t.first == track; });
            if (match == second.end()) continue;
            std::vector<int> held;
            for (int column : {first, match->second}) {
                if (column != kHeldByFixed) held.push_back(column);
            }
            if (held.empty()) {  // both fixed on one track
                // At cost 2, a together pair started at 2 and returns to 0, while an apart pair
                // goes from 0 to 2.
                constant_ += pair.together ? -cost : cost;
                continue;
            }
            Program& program = rp_.program;
            // Not listed among the integers: once the name columns are whole, the rows below and
            // the sign of the cost drive it to 0 or 1.
            const int shared = program.addColumn(0, 1, pair.together ? -cost : cost);
            rp_.pairColumns.push_back({shared, p, slot, track});
            if (pair.together) {
                // The solver wants this column high, so each free camper's column caps it: it
                // reaches 1 only when all of them are on the track.
                for (int column : held) program.addRow({shared, column}, {1, -1}, -kUnbounded, 0);
            } else {
                // The solver wants this column low, so the row pushes it up. With two free
                // campers, 1 + 1 - shared <= 1 forces it to 1, while 1 + 0 allows 0. With one free
                // camper beside a fixed one the limit is 0, and shared is at least that single
                // column.
                std::vector<int> columns = held;
                columns.push_back(shared);
                std::vector<double> factors(held.size(), 1);
                factors.push_back(-1);
                program.addRow(columns, factors, -kUnbounded,
                               static_cast<double>(held.size()) - 1);
            }
        }
    }

    void addStageRows() {
        for (int stage = 0; stage < camp_.stages; ++stage) {
            const std::size_t s = static_cast<std::size_t>(stage);
            if (stageColumns_[s].empty()) continue;  // every assignment left ties it
            // What the free campers' columns must add up to: a held figure of 40 with 31 from
            // constants leaves 9. The row is an equality, so no pair can be won by giving up an
            // earlier stage.
            const double value = static_cast<double>((*setting_.heldStages)[s]) - stageConstant_[s];
            rp_.stageRows[s] = static_cast<int>(rp_.program.rowLower.size());
            rp_.program.addRow(stageColumns_[s], stageFactors_[s], value, value);
        }
    }

    const RequestSetting& setting_;
    const CampOptions& camp_;
    const long long unmetCost_;
    RequestProgram rp_;
    // By slot, then group: the free campers' name columns that count towards the group. The slot
    // constants index these arrays of two, so they must be 0 and 1.
    std::array<std::vector<std::vector<int>>, 2> members_;
    std::array<std::vector<long long>, 2> fixedCount_;
    double constant_ = 0;
    std::array<double, kMaxStages> stageConstant_{};
    std::array<std::vector<int>, kMaxStages> stageColumns_;
    std::array<std::vector<double>, kMaxStages> stageFactors_;
};

// Head counts of every group under an assignment.
std::array<std::vector<long long>, 2> countsOf(const CampOptions& camp, const Assignment& a) {
    std::array<std::vector<long long>, 2> counts = {std::vector<long long>(camp.groupsA.size(), 0),
                                                    std::vector<long long>(camp.groupsB.size(), 0)};
    for (int i = 0; i < camp.camperCount(); ++i) {
        for (int slot : {kSlotA, kSlotB}) {
            const int option = optionIn(a, i, slot);
            if (option == kNoTrack) continue;
            const NameOption& held = camp.campers[static_cast<std::size_t>(i)][static_cast<std::size_t>(option)];
            ++counts[slot][static_cast<std::size_t>(groupIn(held, slot))];
        }
    }
    return counts;
}

}  // namespace

RequestProgram buildRequestProgram(const RequestSetting& setting, const std::vector<char>& isFree) {
    return Builder(setting, isFree).build();
}

// Gives the program's columns their values under an assignment, so that a search can start from
// it. Name columns are set from free campers alone but head counts from all of them, so the fixed
// campers must hold the seed's tracks for the values to satisfy the rows.
std::vector<double> requestColumnsOf(const RequestProgram& rp, const RequestSetting& setting,
                                     const Assignment& a) {
    const CampOptions& camp = setting.camp;
    const Program& p = rp.program;
    std::vector<double> values(p.cost.size(), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!rp.isFree[static_cast<std::size_t>(i)]) continue;
        for (int slot : {kSlotA, kSlotB}) {
            const int option = optionIn(a, i, slot);
            const std::vector<int>& columns =
                (slot == kSlotA ? p.columnA : p.columnB)[static_cast<std::size_t>(i)];
            const int noTrack = (slot == kSlotA ? rp.noTrackA : rp.noTrackB)[static_cast<std::size_t>(i)];
            if (option != kNoTrack) {
                values[static_cast<std::size_t>(columns[static_cast<std::size_t>(option)])] = 1;
            } else if (noTrack >= 0) {
                values[static_cast<std::size_t>(noTrack)] = 1;
            }
        }
    }
    const std::array<std::vector<long long>, 2> counts = countsOf(camp, a);
    for (const RequestProgram::EntrySlack& s : rp.slacks) {
        const long long count = counts[s.slot][static_cast<std::size_t>(s.group)];
        // The count and bounds here cover all campers, yet the result matches the row's: with
        // minimum 4, 3 fixed and no free camper in the group, 4 - 3 = 1 is missing, and low was 1
        // too.
        if (s.shortColumn >= 0) values[static_cast<std::size_t>(s.shortColumn)] = std::max(0LL, s.bounds.minimum - count);
        if (s.excessColumn >= 0) values[static_cast<std::size_t>(s.excessColumn)] = std::max(0LL, count - s.bounds.maximum);
    }
    for (const RequestProgram::PairColumn& c : rp.pairColumns) {
        const PairOption& pair = camp.pairs[static_cast<std::size_t>(c.pair)];
        const bool slotA = c.slot == kSlotA;
        const bool both = heldTrack(camp, a, pair.first, slotA) == c.track &&
                          heldTrack(camp, a, pair.second, slotA) == c.track;
        values[static_cast<std::size_t>(c.column)] = both ? 1 : 0;
    }
    return values;
}

Assignment requestAssignmentOf(const RequestProgram& rp, const RequestSetting& setting,
                               const double* values) {
    Assignment a = setting.seed;
    const Program& p = rp.program;
    for (int i = 0; i < setting.camp.camperCount(); ++i) {
        if (!rp.isFree[static_cast<std::size_t>(i)]) continue;
        a.trackA[static_cast<std::size_t>(i)] = kNoTrack;
        a.trackB[static_cast<std::size_t>(i)] = kNoTrack;
        const std::vector<int>& inA = p.columnA[static_cast<std::size_t>(i)];
        const std::vector<int>& inB = p.columnB[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < inA.size(); ++j) {
            // Values may be fractions from an LP. The slot's columns add up to 1, so at most one
            // exceeds 0.5; a camper split evenly between two names is left without a track, so the
            // caller has to check that the result is allowed.
            if (inA[j] >= 0 && values[inA[j]] > 0.5) a.trackA[static_cast<std::size_t>(i)] = static_cast<int>(j);
            if (inB[j] >= 0 && values[inB[j]] > 0.5) a.trackB[static_cast<std::size_t>(i)] = static_cast<int>(j);
        }
    }
    return a;
}

namespace {

// Means there is no other choice to price. Free campers carry it too, so they never win a minimum
// over the deviations against a finite one.
constexpr double kNoOther = std::numeric_limits<double>::infinity();

// A fixed camper's column as the LP would price it, were it there.
class FixedPricing {
public:
    FixedPricing(const RequestProgram& rp, const RequestSetting& setting, const double* rowPrice)
        : rp_(rp), setting_(setting), rowPrice_(rowPrice), unmetCost_(unmetCostOf(setting)) {}

    // The cost less each row's price times the coefficient the column would have there: 1 in entry
    // rows, the stage's cost in stage rows. For the best total, a cost of 1 in a group whose one
    // row is priced -2 gives 3. The camper's slot row is left out: its price would be the same for
    // each choice and cancel in deviationOf.
    double name(const NameOption& option, int slot) const {
        const int group = groupIn(option, slot);
        double cost = isFairest(setting_) ? 0 : static_cast<double>(option.costIn(0));
        for (int row : rp_.entryRows[slot][static_cast<std::size_t>(group)]) cost -= rowPrice_[row];
        if (!isFairest(setting_)) return cost;
        for (int stage = 0; stage < setting_.camp.stages; ++stage) {
            const int row = rp_.stageRows[static_cast<std::size_t>(stage)];
            if (row >= 0) cost -= rowPrice_[row] * static_cast<double>(option.costIn(stage));
        }
        return cost;
    }

    double noTrack() const {
        if (!isFairest(setting_)) return static_cast<double>(unmetCost_);
        const int row = rp_.stageRows[0];
        return row >= 0 ? -rowPrice_[row] * static_cast<double>(unmetCost_) : 0;
    }

private:
    const RequestProgram& rp_;
    const RequestSetting& setting_;
    const double* rowPrice_;
    const long long unmetCost_;
};

// Each slot's alternatives: the names it may hold there, with their
// prices, and "no track" (index -1) where it is allowed.
struct SlotPrices {
    std::vector<std::pair<int, double>> held;
};

SlotPrices pricesIn(const std::vector<NameOption>& names, int slot, const FixedPricing& pricing,
                    bool demanding) {
    SlotPrices prices;
    for (std::size_t j = 0; j < names.size(); ++j) {
        if (groupIn(names[j], slot) >= 0) prices.held.emplace_back(static_cast<int>(j), pricing.name(names[j], slot));
    }
    // A slot with no name to hold still needs one alternative, even in a demanding program, or
    // deviationOf would have no combinations to try.
    if (!demanding || prices.held.empty()) prices.held.emplace_back(kNoTrack, pricing.noTrack());
    return prices;
}

// Tries both slots together, since one name cannot fill both. Say option 0 is priced 1 in slot A
// and 2 in slot B, option 1 is priced 3 in both, and a track is demanded. A seed of 1 and 0 costs
// 5, and 0 with 1 costs 4, so the result is -1: the camper would gain by moving. The 3 that option
// 0 would cost in both slots is skipped.
double deviationOf(const std::vector<NameOption>& names, int seedA, int seedB,
                   const FixedPricing& pricing, bool demanding) {
    const SlotPrices inA = pricesIn(names, kSlotA, pricing, demanding);
    const SlotPrices inB = pricesIn(names, kSlotB, pricing, demanding);
    double seedCost = 0, best = kNoOther;
    for (const auto& [a, costA] : inA.held) {
        for (const auto& [b, costB] : inB.held) {
            if (a != kNoTrack && a == b) continue;  // one name in both slots
            if (a == seedA && b == seedB) {
                seedCost = costA + costB;
            } else {
                best = std::min(best, costA + costB);
            }
        }
    }
    return best == kNoOther ? kNoOther : best - seedCost;
}

}  // namespace

// Results are indexed by camper, as isFree is. The prices must come from solving this same
// program, since they are looked up by its row numbers. A negative result means the prices favour
// a move, a positive one what the camper's cheapest move would add.
std::vector<double> fixedCamperDeviations(const RequestProgram& rp,
                                          const RequestSetting& setting,
                                          const double* rowPrice) {
    const CampOptions& camp = setting.camp;
    const FixedPricing pricing(rp, setting, rowPrice);
    std::vector<double> deviations(camp.campers.size(), kNoOther);
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (rp.isFree[static_cast<std::size_t>(i)]) continue;
        deviations[static_cast<std::size_t>(i)] =
            deviationOf(camp.campers[static_cast<std::size_t>(i)], optionIn(setting.seed, i, kSlotA),
                        optionIn(setting.seed, i, kSlotB), pricing, setting.demanding);
    }
    return deviations;
}
