#include "solve/apply_assignment.h"

void applyAssignment(const CampOptions& camp, const Assignment& assignment, camper* campers,
                     CampKeys& keys) {
    for (int i = 0; i < camp.camperCount(); ++i) {
        const std::vector<NameOption>& names = camp.campers[i];
        camper& c = campers[i + 1];
        int a = assignment.trackA[i];
        int b = assignment.trackB[i];
        if (a == kNoTrack) {
            c.assignTrackA("blank", 0);
            keys.holdBlank(i + 1, kSlotA);
        } else {
            c.assignTrackA(c.choiceAt(names[a].rank + 1), names[a].rank);
            keys.holdChoice(i + 1, kSlotA, names[a].rank + 1);
        }
        if (b == kNoTrack) {
            c.assignTrackB("blank", 0);
            keys.holdBlank(i + 1, kSlotB);
        } else {
            c.assignTrackB(c.choiceAt(names[b].rank + 1), names[b].rank);
            keys.holdChoice(i + 1, kSlotB, names[b].rank + 1);
        }
    }
}
