#ifndef MULVO_SOLVE_APPLY_ASSIGNMENT_H
#define MULVO_SOLVE_APPLY_ASSIGNMENT_H

#include "model/camp_keys.h"
#include "model/camper.h"
#include "solve/assignment.h"
#include "solve/camp_options.h"

// Puts every camper on its assigned tracks, spelled as the camper chose
// them, with the rank as points; a slot without a track gets "blank" and 0.
// The camp's keys follow, so a recount needs no names.
void applyAssignment(const CampOptions& camp, const Assignment& assignment, camper* campers,
                     CampKeys& keys);

#endif
