#ifndef MULVO_SOLVE_ASSIGNMENT_H
#define MULVO_SOLVE_ASSIGNMENT_H

#include <array>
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

// A figure for each stage of a method (kMaxStages), compared as the method
// weighs them: stage by stage, a later one only where the earlier ones tie
// (std::array's own comparison). Stages a method lacks stay 0.
using StagedCost = std::array<long long, kMaxStages>;

// What the organiser asked for, in this order: the fewest unmet
// requirements, then the least cost of the places held, stage by stage.
// The total Happy Number is what the report shows; for the best total it
// is the cost.
struct Score {
    long long unmet = 0;
    long long happy = 0;
    StagedCost cost{};
    // How many places of each rank (0 for a first choice) the campers hold
    // on tracks they chose.
    std::array<long long, camper::kChoices> places{};
};

// Weight of one unmet requirement against the cost of places in the first
// stage: more than the largest such cost (two places per camper at the
// cost ceiling), so that a single unmet requirement always outweighs every
// other difference.
long long unmetWeight(const CampOptions& camp);

// The score as the solvers compare it: the unmet requirements weighted
// into the first stage.
StagedCost weighted(const CampOptions& camp, const Score& score);

// Counts a slot left without a track as one unmet requirement, and every
// track group's shortfall and excess at the head count the assignment gives.
Score scoreOf(const CampOptions& camp, const Assignment& assignment);

// Only real options, each name in one slot at most.
bool isAllowed(const CampOptions& camp, const Assignment& assignment);

#endif
