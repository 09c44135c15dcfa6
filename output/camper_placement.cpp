/*
 * Matches each camper's assigned track name in one slot to a table entry and to the camper's own
 * choice of it. One name index, built per call, serves every camper.
 */
#include "output/camper_placement.h"

#include <string>

#include "model/compare.h"
#include "model/track_index.h"

namespace {

// The lowest position wins when a track is listed twice; 0 means no choice names it.
int choiceNaming(const camper& c, std::string_view trackName) {
    for (int position = 1; position <= camper::kChoices; ++position) {
        if (caseInsCompare(c.choiceAt(position), trackName)) return position;
    }
    return 0;
}

}  // namespace

const track* slotTracks(const CampTables& tables, Slot slot) {
    return slot == Slot::A ? tables.trackAs.get() : tables.trackBs.get();
}

int slotTrackCount(const CampTables& tables, Slot slot) {
    return slot == Slot::A ? tables.numberOfTrackA : tables.numberOfTrackB;
}

std::vector<Placement> placeCampers(const CampTables& tables, Slot slot) {
    const TrackIndex open(slotTracks(tables, slot), slotTrackCount(tables, slot));
    // The extra element lets placements share the campers' numbering from 1.
    std::vector<Placement> placements(static_cast<std::size_t>(tables.numberOfCampers) + 1);
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const camper& held = tables.campers[c];
        const std::string_view assigned =
            slot == Slot::A ? held.currentTrackA() : held.currentTrackB();
        Placement& placement = placements[static_cast<std::size_t>(c)];
        // A name outside the table gives kUnknown, hence entry 0, and the choice keeps its
        // default; among entries sharing a name, the first is taken.
        placement.entry = open.firstEntryOf(open.find(assigned));
        // The track's name and the assigned name meet, so either finds the
        // same choice.
        if (placement.entry != 0) placement.choice = choiceNaming(held, assigned);
    }
    return placements;
}
