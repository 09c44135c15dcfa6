#ifndef MULVO_OUTPUT_RESULTS_TABLES_H
#define MULVO_OUTPUT_RESULTS_TABLES_H

#include <string>

#include "model/camper.h"
#include "model/track.h"

// What the results workbook shows: the sorted tables, entries 1..count as
// the check left them and the sort assigned them (entry 0 unused).
struct ResultsTables {
    const camper* campers;
    int numberOfCampers;
    const camper* adults;
    int numberOfAdults;
    const track* trackAs;
    int numberOfTrackA;
    const track* trackBs;
    int numberOfTrackB;
};

// The sort's figures the Summary sheet repeats, exactly as the report
// writes them: giveUp's final error count and the average's text.
struct SortFigures {
    int finalErrors = 0;
    std::string averageHappyNumber;
};

enum class Slot { A, B };

#endif
