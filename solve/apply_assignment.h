#ifndef MULVO_SOLVE_APPLY_ASSIGNMENT_H
#define MULVO_SOLVE_APPLY_ASSIGNMENT_H

#include "model/camper.h"
#include "solve/assignment.h"
#include "solve/camp_options.h"

// Puts every camper on its assigned tracks, spelled as the camper chose
// them, with the rank as points; a slot without a track gets "blank" and 0.
void applyAssignment(const CampOptions& camp, const Assignment& assignment, camper* campers);

#endif
