#ifndef MULVO_SOLVE_ASSIGNMENT_H
#define MULVO_SOLVE_ASSIGNMENT_H

#include <vector>

#include "solve/camp_options.h"

// No track in that slot: the camper keeps the word "blank".
constexpr int kNoTrack = -1;

// For each camper, the index of its Track A and its Track B name option
// (CampOptions::campers), or kNoTrack.
struct Assignment {
    std::vector<int> trackA;
    std::vector<int> trackB;
};

// What the organiser asked for, in this order: the fewest unmet
// requirements, then the least total cost of the places held. The total
// Happy Number is what the report shows; for the best total it is the cost.
struct Score {
    long long unmet = 0;
    long long happy = 0;
    long long cost = 0;
};

// Weight of one unmet requirement against the cost of places: more than
// the largest total cost (two places per camper at the cost ceiling), so
// that a single unmet requirement always outweighs every other difference.
long long unmetWeight(const CampOptions& camp);

long long weighted(const CampOptions& camp, const Score& score);

// Counts a slot left without a track as one unmet requirement, and every
// track group's shortfall and excess at the head count the assignment gives.
Score scoreOf(const CampOptions& camp, const Assignment& assignment);

// Only real options, each name in one slot at most.
bool isAllowed(const CampOptions& camp, const Assignment& assignment);

#endif
