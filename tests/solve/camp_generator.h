#ifndef MULVO_TESTS_SOLVE_CAMP_GENERATOR_H
#define MULVO_TESTS_SOLVE_CAMP_GENERATOR_H

// Camps made up for the best-assignment tests: a planted
// assignment that meets every bound guarantees that a perfect one exists.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "camp_tables.h"

struct GeneratedCampShape {
    int campers = 100;
    int tracksPerSlot = 10;
    // Of each slot's tracks, how many the other slot does not offer.
    int slotOnlyTracks = 0;
    // How far each bound may lie from the planted head count.
    int slack = 3;
    unsigned seed = 1;
};

namespace camp_generator_detail {

inline std::string trackName(int n) { return "Track " + std::to_string(n); }

// Popular tracks are chosen far more often than the rest, as in real camps.
inline int popularPick(std::mt19937& random, int count) {
    std::uniform_real_distribution<double> unit(0, 1);
    return std::min(count - 1, static_cast<int>(count * unit(random) * unit(random)));
}

inline std::vector<TrackRow> boundsAround(const std::vector<int>& names,
                                          const std::vector<int>& planted, int slack,
                                          std::mt19937& random) {
    std::uniform_int_distribution<int> give(0, slack);
    std::vector<TrackRow> rows;
    for (std::size_t t = 0; t < names.size(); ++t) {
        int minimum = std::max(0, planted[t] - give(random));
        rows.push_back({trackName(names[t]), minimum, planted[t] + give(random)});
    }
    return rows;
}

}  // namespace camp_generator_detail

// Track A offers names 0 .. tracksPerSlot-1; Track B shares all but its
// slot-only ones, which come after them.
inline Camp generatedCamp(const GeneratedCampShape& shape) {
    using namespace camp_generator_detail;
    std::mt19937 random(shape.seed);
    const int perSlot = shape.tracksPerSlot;
    std::vector<int> namesA, namesB;
    for (int t = 0; t < perSlot; ++t) namesA.push_back(t);
    for (int t = shape.slotOnlyTracks; t < perSlot + shape.slotOnlyTracks; ++t) namesB.push_back(t);
    const int allNames = perSlot + shape.slotOnlyTracks;

    std::vector<int> plantedA(perSlot, 0), plantedB(perSlot, 0);
    Camp camp;
    for (int i = 0; i < shape.campers; ++i) {
        int a = popularPick(random, perSlot);
        int b = popularPick(random, perSlot);
        while (namesB[b] == namesA[a]) b = (b + 1) % perSlot;
        ++plantedA[a];
        ++plantedB[b];
        std::vector<int> picks{namesA[a], namesB[b]};
        while (picks.size() < std::min<std::size_t>(5, allNames)) {
            int n = popularPick(random, allNames);
            if (std::find(picks.begin(), picks.end(), n) == picks.end()) picks.push_back(n);
        }
        std::shuffle(picks.begin(), picks.end(), random);
        std::vector<std::string> choices(5, "blank");
        for (std::size_t p = 0; p < picks.size(); ++p) choices[p] = trackName(picks[p]);
        camp.campers.push_back({"Camper " + std::to_string(i + 1), choices[0], choices[1],
                                choices[2], choices[3], choices[4]});
    }
    camp.trackAs = boundsAround(namesA, plantedA, shape.slack, random);
    camp.trackBs = boundsAround(namesB, plantedB, shape.slack, random);
    return camp;
}

#endif
