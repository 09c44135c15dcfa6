#include "sort/request_starts.h"

#include <memory>

namespace {

// The points of a pinned track the camper did not choose: a fifth choice's.
constexpr int kUnchosenPoints = camper::kChoices - 1;

void assign(camper& c, int slot, std::string_view name, int points) {
    if (slot == kSlotA) {
        c.assignTrackA(name, points);
    } else {
        c.assignTrackB(name, points);
    }
}

void startPinned(const CampTables& tables, CampKeys& keys, int c, const Pin& pin) {
    camper& entry = tables.campers[c];
    const int position = choosingPosition(keys.camperAt(c), pin.slot, pin.track);
    if (position > 0) {
        assign(entry, pin.slot, entry.choiceAt(position), position - 1);
        keys.holdChoice(c, pin.slot, position);
        return;
    }
    const track* tracks = pin.slot == kSlotA ? tables.trackAs.get() : tables.trackBs.get();
    const std::string& name = tracks[keys.index(pin.slot).firstEntryOf(pin.track)].name();
    assign(entry, pin.slot, name, kUnchosenPoints);
    keys.holdName(c, pin.slot, name);
}

// A first choice no rule bars is where every camper starts, whatever it
// names. Past a barred one, the start is the first choice that names a
// track of the slot the rules allow: a later "blank", or a track of the
// other time, would leave the camper without a track before the rounds.
int firstAllowedChoice(const CampRequests& requests, const CampKeys& keys, const camper& entry,
                       int c, int slot) {
    const CamperKeys& names = keys.camperAt(c);
    if (requests.mayTake(entry, slot, names.choice[slot][0])) return 1;
    for (int position = 2; position <= camper::kChoices; ++position) {
        const int key = names.choice[slot][position - 1];
        if (keys.isTrackName(slot, key) && requests.mayTake(entry, slot, key)) return position;
    }
    return 0;
}

void startUnpinned(const CampTables& tables, CampKeys& keys, int c, int slot) {
    camper& entry = tables.campers[c];
    const int position = firstAllowedChoice(*tables.requests, keys, entry, c, slot);
    if (position == 0) {
        assign(entry, slot, "blank", 0);
        keys.holdBlank(c, slot);
        return;
    }
    assign(entry, slot, entry.choiceAt(position), position - 1);
    keys.holdChoice(c, slot, position);
}

}  // namespace

void startAtRequestedTracks(CampTables& tables) {
    if (!tables.requests) return;
    std::unique_ptr<CampKeys> built;
    CampKeys& keys = keysOf(tables, built);
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        for (int slot : {kSlotA, kSlotB}) {
            if (const Pin* pin = tables.requests->pinOf(c, slot)) {
                startPinned(tables, keys, c, *pin);
            } else {
                startUnpinned(tables, keys, c, slot);
            }
        }
    }
}
