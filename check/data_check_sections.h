#ifndef MULVO_CHECK_DATA_CHECK_SECTIONS_H
#define MULVO_CHECK_DATA_CHECK_SECTIONS_H

// The four sections of the data check, in the order sanitizeTracks runs
// them. Each writes its part of the report; the three that can find a
// problem that makes a sort impossible return how many they found.

#include <ostream>

#include "model/camp_tables.h"

// The census figures, for the organiser to confirm.
void writeCountReport(const CampTables& tables, std::ostream& window);

// Sums of minimums and maximums against the number of campers: 0 or 1.
int checkCapacity(const CampTables& tables, std::ostream& window);

// Tallies demand into the track counts; reports non-existent choices (each
// one counted) and campers with a duplicate choice (not counted).
int validateChoices(CampTables& tables, std::ostream& window);

// Tracks named by fewer choices than their minimum (counted) or exactly as
// many (advice only). Reads the demand left by validateChoices.
int adviseCancellations(const CampTables& tables, std::ostream& window);

#endif
