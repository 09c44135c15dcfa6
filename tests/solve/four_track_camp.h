/*
 * Builds a random camp from the caller's generator, first the two slots' tables and then the
 * campers. Reordering, adding or removing a draw changes the camps a seed gives.
 */
#ifndef MULVO_TESTS_SOLVE_FOUR_TRACK_CAMP_H
#define MULVO_TESTS_SOLVE_FOUR_TRACK_CAMP_H

// Tiny camps small enough for exhaustive search: tracks of four names,
// some in one slot only, with room or not, and campers with real choices.

#include <random>
#include <string>
#include <vector>

#include "camp_tables.h"

struct FourTrackCampShape {
    int highestMinimum = 2;
    int fewestCampers = 1;
    int mostCampers = 5;
};

inline Camp randomFourTrackCamp(std::mt19937& random, const FourTrackCampShape& shape) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::vector<std::string> names = {"Art", "Bow", "Cook", "Dance"};
    Camp camp;
    for (auto* slot : {&camp.trackAs, &camp.trackBs}) {
        for (const std::string& name : names) {
            if (between(0, 3) > 0) {
                // Braces evaluate left to right, which keeps the order of draws fixed. The two
                // numbers are drawn independently, so 2 can come with 1.
                slot->push_back({name, between(0, shape.highestMinimum), between(1, 3)});
            }
        }
    }
    for (int i = between(shape.fewestCampers, shape.mostCampers); i > 0; --i) {
        std::vector<std::string> choices(5, "blank");
        for (std::string& choice : choices) {
            // Each position stays "blank" one time in six. Names are drawn independently, so one
            // camper can repeat a name or have a blank before it.
            if (between(0, 5) > 0) choice = names[between(0, 3)];
        }
        camp.campers.push_back({"Camper" + std::to_string(i), choices[0], choices[1],
                                choices[2], choices[3], choices[4]});
    }
    return camp;
}

#endif
