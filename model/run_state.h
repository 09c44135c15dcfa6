#ifndef MULVO_MODEL_RUN_STATE_H
#define MULVO_MODEL_RUN_STATE_H

#include <memory>
#include <sstream>
#include <string>

#include "model/camper.h"
#include "model/track.h"

// The process-wide state through which every stage meets. Each table holds
// its count + 1 records and is indexed from 1 (entry 0 is never used); the
// stages are handed plain pointers (table.get()).
extern std::unique_ptr<camper[]> campers;
extern std::unique_ptr<camper[]> adults;
extern std::unique_ptr<track[]> trackAs;
extern std::unique_ptr<track[]> trackBs;
extern std::unique_ptr<track[]> canceledTrackAs;
extern std::unique_ptr<track[]> canceledTrackBs;

extern int numberOfCampers;
extern int numberOfAdults;
extern int numberOfTrackA;
extern int numberOfTrackB;
extern int numberOfCanceledTrackA;
extern int numberOfCanceledTrackB;

// True exactly while six tables that passed a check wait to be sorted.
extern bool checkSuccess;

// Chosen in the window's pickers (or on the command line); opened as given.
extern std::string trackAfile;
extern std::string trackBfile;
extern std::string participantFile;
extern std::string outputFile;

// The mark of a canceled track in a track grid's name cell.
extern const std::string noRead;

// The report pane's whole text, UTF-8.
extern std::string terminalOutput;

// The report buffer every stage writes into; only the runs flush it.
extern std::stringstream window;

// Chosen by the organiser: sort with the best-assignment method instead of
// the sort rounds. False unless asked for.
extern bool useBestAssignment;

// Creates the six tables from the current counts, in the fixed order
// canceledTrackAs, canceledTrackBs, trackAs, trackBs, campers, adults.
void createTables();

// Releases whatever tables are held, in the fixed order campers, trackAs,
// trackBs, canceledTrackAs, canceledTrackBs, adults.
void releaseTables();

// Back to the state at start-up: no tables, counts 0, paths empty, buffer
// and pane text empty. For tests and for each run of the companion.
void resetRunState();

#endif
