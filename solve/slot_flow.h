#ifndef MULVO_SOLVE_SLOT_FLOW_H
#define MULVO_SOLVE_SLOT_FLOW_H

#include "solve/assignment.h"
#include "solve/camp_options.h"

// The best Track A (slotA) or Track B assignment while every camper keeps
// its track in the other slot: one min-cost flow (stage by stage), exact
// for that slot.
Assignment reassignSlot(const CampOptions& camp, const Assignment& current, bool slotA);

// Reassigns Track A and Track B in turn, at most `rounds` times each, for
// as long as the score keeps falling. Never returns a worse assignment.
Assignment improveSlotBySlot(const CampOptions& camp, Assignment assignment, int rounds);

#endif
