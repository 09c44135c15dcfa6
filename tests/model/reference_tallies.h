#ifndef MULVO_TESTS_SORT_REFERENCE_TALLIES_H
#define MULVO_TESTS_SORT_REFERENCE_TALLIES_H

// The tallies' move and buffer queries as plain walks of a slot's table,
// chosen by its slot letter: what the slot index must answer, entry by
// entry, and what the plain walk of the sort rounds asks.

#include <ostream>
#include <string>

#include "model/camp_tables.h"
#include "model/compare.h"

// The number of entries of the slot's table; false for anything but exactly
// "A" or "B" (the letters are compared case-sensitively).
inline bool referenceSlotEntries(const std::string& slot, const CampTables& tables,
                                 int& entries) {
    if (slot == "A") entries = tables.numberOfTrackA;
    if (slot == "B") entries = tables.numberOfTrackB;
    return slot == "A" || slot == "B";
}

inline const track* referenceFirstNamed(const std::string& name, const std::string& slot,
                                        const track* tracks, const CampTables& tables) {
    int entries = 0;
    if (!referenceSlotEntries(slot, tables, entries)) return nullptr;
    for (int i = 1; i <= entries; ++i) {
        if (caseInsCompare(tracks[i].name(), name)) return &tracks[i];
    }
    return nullptr;
}

// Both tests on every entry: a move within one track leaves it unchanged.
inline void tracksMove(std::string slot, std::string from, std::string to, track* tracks,
                       const CampTables& tables) {
    int entries = 0;
    if (!referenceSlotEntries(slot, tables, entries)) return;
    for (int i = 1; i <= entries; ++i) {
        std::string name = tracks[i].name();
        if (caseInsCompare(name, from)) tracks[i].subtractOne();
        if (caseInsCompare(name, to)) tracks[i].addOne();
    }
}

inline int checkRemovalBuffer(std::string name, std::string slot, const track* tracks,
                              const CampTables& tables) {
    const track* found = referenceFirstNamed(name, slot, tracks, tables);
    return found ? found->currentCount() - found->min() : 1;
}

inline int checkAdditionBuffer(std::string name, std::string slot, const track* tracks,
                               const CampTables& tables, std::ostream& window) {
    int entries = 0;
    if (!referenceSlotEntries(slot, tables, entries)) {
        window << "\nThe checkAdditionBuffer function is either being used wrong or is broken.\n";
        return 0;
    }
    const track* found = referenceFirstNamed(name, slot, tracks, tables);
    return found ? found->max() - found->currentCount() : 0;
}

#endif
