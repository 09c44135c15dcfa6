#ifndef MULVO_BENCH_CAMP_GENERATOR_H
#define MULVO_BENCH_CAMP_GENERATOR_H

#include <string>

// A synthetic camp that passes the data check: every track is chosen more
// often than its minimum, the minimums fit the campers and the maximums hold
// them. The same description always gives the same grids.
struct CampShape {
    int participants = 1000;    // campers and adults together
    int tracksPerSlot = 20;     // open tracks in each of Track A and Track B
    int slotOnlyTracks = 0;     // of those, how many run in one slot only
    unsigned seed = 1;
    // Tight bounds that make the exact program work: minimums a quarter of
    // the slot's even share, maximums 1.6 times it, and choices leaning on
    // popular tracks (the track of popularity rank r weighs 1/sqrt(r)).
    bool hard = false;
    // A requests grid: this many campers pinned, each in one slot, mostly to
    // a track of their choice, and this many only rules per slot (on the
    // slot's first tracks, by gender and by grade). None when both are 0.
    int pinnedCampers = 0;
    int rulesPerSlot = 0;
    // Where set, choices lean on popular tracks (rank r weighs
    // 1/r^popularityExponent) and every track's bounds are these fixed parts
    // of the even share instead of random ones (hard camps: 0.5, 0.25 and
    // 1.6; tight ones narrower; skewed camps 0.7, 0.3 and 3 with 5 more).
    double popularityExponent = 0;
    double minimumShare = 0;
    double maximumShare = 0;
    int maximumPlus = 0;
};

// Hard camps whose bounds lie this close around the even share.
CampShape tightCamp(int participants, int tracksPerSlot, int slotOnlyTracks, unsigned seed,
                    double minimumShare, double maximumShare);

// Popular tracks drawing far more campers than they can take, every track
// in both slots.
CampShape skewedCamp(int participants, int tracksPerSlot, unsigned seed);

struct CampFiles {
    std::string trackA, trackB, participants;
    std::string requests{};  // empty without a requests grid
};

// Writes the three grids, and the requests grid it asks for, into the
// folder and returns their paths.
CampFiles writeCamp(const CampShape& shape, const std::string& folder);

#endif
