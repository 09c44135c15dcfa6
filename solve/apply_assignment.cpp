#include "solve/apply_assignment.h"

namespace {

// Puts the camper at this table entry in the option it holds in the slot,
// or in none.
void placeInSlot(const std::vector<NameOption>& names, int option, int slot, int entry,
                 camper& c, CampKeys& keys) {
    auto assign = slot == kSlotA ? &camper::assignTrackA : &camper::assignTrackB;
    if (option == kNoTrack) {
        (c.*assign)("blank", 0);
        keys.holdBlank(entry, slot);
        return;
    }
    const int position = names[option].rank + 1;
    (c.*assign)(c.choiceAt(position), names[option].rank);
    keys.holdChoice(entry, slot, position);
}

}  // namespace

void applyAssignment(const CampOptions& camp, const Assignment& assignment, camper* campers,
                     CampKeys& keys) {
    for (int i = 0; i < camp.camperCount(); ++i) {
        const std::vector<NameOption>& names = camp.campers[i];
        placeInSlot(names, assignment.trackA[i], kSlotA, i + 1, campers[i + 1], keys);
        placeInSlot(names, assignment.trackB[i], kSlotB, i + 1, campers[i + 1], keys);
    }
}
