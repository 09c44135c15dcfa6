#include "solve/apply_assignment.h"

namespace {

// Puts the camper at this table entry in the option it holds in the slot,
// or in none.
void placeInSlot(const CampOptions& camp, const std::vector<NameOption>& names, int option,
                 int slot, int entry, camper& c, CampKeys& keys) {
    auto assign = slot == kSlotA ? &camper::assignTrackA : &camper::assignTrackB;
    if (option == kNoTrack) {
        (c.*assign)("blank", 0);
        keys.holdBlank(entry, slot);
        return;
    }
    const NameOption& held = names[option];
    if (held.position == 0) {
        // A pinned track the camper did not choose: no choice spells it.
        const std::string& name =
            camp.pinnedName(slot == kSlotA, slot == kSlotA ? held.groupA : held.groupB);
        (c.*assign)(name, held.rank);
        keys.holdName(entry, slot, name);
        return;
    }
    (c.*assign)(c.choiceAt(held.position), held.rank);
    keys.holdChoice(entry, slot, held.position);
}

}  // namespace

void applyAssignment(const CampOptions& camp, const Assignment& assignment, camper* campers,
                     CampKeys& keys) {
    for (int i = 0; i < camp.camperCount(); ++i) {
        const std::vector<NameOption>& names = camp.campers[i];
        placeInSlot(camp, names, assignment.trackA[i], kSlotA, i + 1, campers[i + 1], keys);
        placeInSlot(camp, names, assignment.trackB[i], kSlotB, i + 1, campers[i + 1], keys);
    }
}
