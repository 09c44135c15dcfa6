#include "solve/apply_assignment.h"

void applyAssignment(const CampOptions& camp, const Assignment& assignment, camper* campers) {
    for (int i = 0; i < camp.camperCount(); ++i) {
        const std::vector<NameOption>& names = camp.campers[i];
        camper& c = campers[i + 1];
        int a = assignment.trackA[i];
        int b = assignment.trackB[i];
        if (a == kNoTrack) {
            c.assignTrackA("blank", 0);
        } else {
            c.assignTrackA(names[a].spelling, names[a].rank);
        }
        if (b == kNoTrack) {
            c.assignTrackB("blank", 0);
        } else {
            c.assignTrackB(names[b].spelling, names[b].rank);
        }
    }
}
