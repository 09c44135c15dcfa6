#ifndef MULVO_SOLVE_CAMP_OPTIONS_H
#define MULVO_SOLVE_CAMP_OPTIONS_H

#include <cstdint>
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

// One track name a camper chose, as a candidate for either slot; the
// camper's own spelling is its choice at position rank + 1.
// A million campers hold several million options, so the two small figures
// share one word.
struct NameOption {
    std::int16_t rank;     // its first position: 0 for choice 1 up to 4
    std::int16_t cost;     // what holding it costs, the only figure the solvers read
    int groupA;            // the Track A group of that name, or -1
    int groupB;            // the Track B group of that name, or -1
};

// What the best-assignment method needs from the tables, and nothing else.
struct CampOptions {
    std::vector<TrackGroup> groupsA;
    std::vector<TrackGroup> groupsB;
    // For each Track A group, the Track B group of the same name, or -1.
    std::vector<int> sameNameB;
    // For each camper (index 0 holds camper 1), its distinct chosen names
    // that an open track of either slot bears, best rank first.
    std::vector<std::vector<NameOption>> campers;
    // No option costs more than this, whatever the camp: the weight of an
    // unmet requirement is worked out from it, so it must not follow the
    // options a camp happens to have.
    long long costCeiling = camper::kChoices - 1;

    int camperCount() const { return static_cast<int>(campers.size()); }
};

// Reads the camper table and both open track tables. Names meet under
// caseInsCompare; "blank" in any letter case is no option. Each option's
// cost is worked out here, from the method, and nowhere else.
CampOptions extractCampOptions(const CampTables& tables,
                               SortMethod method = SortMethod::BestTotal);

#endif
