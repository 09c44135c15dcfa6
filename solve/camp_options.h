#ifndef MULVO_SOLVE_CAMP_OPTIONS_H
#define MULVO_SOLVE_CAMP_OPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

#include "model/camp_tables.h"
#include "model/sort_method.h"

// The bounds of one open track entry.
struct TrackBounds {
    int minimum;
    int maximum;
};

// Every entry of one slot's table that bears one name. The recount counts a
// camper in each entry whose name matches its track, so entries listed
// twice share one head count and each still judges it by its own bounds.
struct TrackGroup {
    std::vector<TrackBounds> entries;

    // Campers missing below a minimum plus campers above a maximum, summed
    // over the entries, at this head count. A minimum above the maximum
    // leaves some unmet at every count.
    long long unmetAt(long long count) const;
};

// Two campers (indices into CampOptions::campers) of a together or apart
// row, one wish in each track time.
struct PairOption {
    int first;
    int second;
    bool together;
};

// An optimal method weighs its assignments stage by stage: a later stage
// only tells apart assignments that every earlier one ties. The best total
// has one stage; the fairest has one per choice from the 5th to the 2nd, so
// that no count's weight need be as large as every later count together.
inline constexpr int kMaxStages = 4;

// One track name a camper may hold, as a candidate for either slot; the
// camper's own spelling is its choice at `position`.
// A million campers hold several million options, so the four small
// figures share one word.
struct NameOption {
    std::uint8_t rank : 4;   // its Happy points: its first position less one, 0 to 4
    std::uint8_t stage : 4;  // the one stage whose count holding it adds to
    std::int8_t position;    // 1 to 5; 0 for a pinned track the camper did not choose
    std::int16_t cost;       // what it adds there
    int groupA;              // the Track A group it counts in there, or -1: not in Track A
    int groupB;              // the Track B group it counts in there, or -1: not in Track B

    // What holding it costs in a stage, the only figure the solvers read.
    long long costIn(int s) const { return s == stage ? cost : 0; }
};

// A camper has at most this many options: its distinct choices, and a
// track it is pinned to in one slot without having chosen it (a pin in the
// other slot as well leaves no choice but the pins).
inline constexpr int kMostOptions = camper::kChoices + 1;

// What the best-assignment method needs from the tables, and nothing else.
struct CampOptions {
    std::vector<TrackGroup> groupsA;
    std::vector<TrackGroup> groupsB;
    // For each Track A group, the Track B group of the same name, or -1.
    std::vector<int> sameNameB;
    // The campers pinned to a track in a slot form a group of their own,
    // after the tracks' groups, bounded to exactly their number; the track's
    // own group has its bounds lowered by as many, for the others. So an
    // assignment that keeps the pins scores as the track's bounds would
    // score it, and one that leaves a pinned camper out always leaves more
    // unmet. In a camp with pins, for each group: the name of the track a
    // group of pinned campers stands for, as its grid spells it (empty for
    // the tracks' own groups).
    std::vector<std::string> pinnedNamesA;
    std::vector<std::string> pinnedNamesB;
    // For each camper (index 0 holds camper 1), the names it may hold: its
    // distinct chosen names that an open track of either slot bears, best
    // rank first, each in the slots the requests leave it; then a pinned
    // track it did not choose.
    std::vector<std::vector<NameOption>> campers;
    // How many stages the method weighs (see kMaxStages).
    int stages = 1;
    // The together and apart pairs the method weighs: none while their
    // weight is 0. A pair not kept in a track time adds pairCost in stage
    // pairStage: for the best total the weight, in its one stage; for the
    // fairest 1, in a last stage of its own (pairStage == stages), which the
    // flows and the exact program never see.
    std::vector<PairOption> pairs;
    int pairStage = 0;
    long long pairCost = 0;
    // For each group of a slot, the track it stands for, as its key in the
    // slot's name index: a track's own group, or its pinned campers' group.
    // Two campers share a track where their groups stand for one.
    std::vector<int> trackOfGroupA;
    std::vector<int> trackOfGroupB;
    // No option costs more than this in the first stage, whatever the camp:
    // the weight of an unmet requirement, which only the first stage
    // counts, is worked out from it, so it must not follow the options a
    // camp happens to have.
    long long costCeiling = camper::kChoices - 1;

    int camperCount() const { return static_cast<int>(campers.size()); }
    // The name a slot's group of pinned campers stands for.
    const std::string& pinnedName(bool slotA, int group) const;
    int trackOfGroup(bool slotA, int group) const {
        return (slotA ? trackOfGroupA : trackOfGroupB)[static_cast<std::size_t>(group)];
    }
};

// Reads the camper table, both open track tables and the requests. Names
// meet under caseInsCompare; "blank" in any letter case is no option. Each
// option's stage and cost, and the stages and the cost ceiling of the camp,
// are worked out here, from the method, and nowhere else; so is what the
// requests leave: a pinned slot holds the pinned track alone (a track the
// camper did not choose costs as a fifth choice), and a track a rule bars
// the camper from is no option in that slot. So is the price of a together
// or apart pair, from the requests' weight.
CampOptions extractCampOptions(const CampTables& tables,
                               SortMethod method = SortMethod::BestTotal);

#endif
