#ifndef MULVO_RUN_RUN_STATE_H
#define MULVO_RUN_RUN_STATE_H

#include <atomic>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "input/grid_source.h"
#include "model/camp_tables.h"
#include "model/file_problem.h"
#include "model/request_weight.h"
#include "model/sort_method.h"

// Everything one check-and-sort cycle carries from stage to stage. The
// front end owns one value and hands it to the runs; the runs hand each
// stage the parts it reads.
struct RunState {
    // The tables of the last passing check, held until they are sorted.
    // Only a passing check puts tables here, and the sort run takes them,
    // so holding tables and having passed a check are one and the same.
    CampTables tables;

    // Chosen in the window's pickers (or on the command line).
    GridSource trackAfile;
    GridSource trackBfile;
    GridSource participantFile;
    // Optional: empty while no requests grid is chosen.
    GridSource requestsFile;
    std::string outputFile;

    // The grids the last check run could not open, in the order participant
    // grid, Track A grid, Track B grid, requests grid; and why the last sort run wrote no
    // output grid, if it did not.
    std::vector<FileProblem> unreadGrids;
    std::optional<FileProblem> unwrittenOutput;

    // The report pane's whole text, UTF-8.
    std::string terminalOutput;

    // The report buffer every stage writes into; only the runs flush it.
    std::stringstream window{std::ios::in | std::ios::out};

    // Chosen by the organiser: the sort rounds, or an optimal method.
    SortMethod method = SortMethod::StandardRounds;
    bool useBestAssignment() const { return method != SortMethod::StandardRounds; }
    // What an optimal method weighs a together or apart pair kept in a
    // track time at, 0 to kMostRequestWeight.
    int requestWeight = kDefaultRequestWeight;

    // Set from another thread to end the best assignment's search early,
    // keeping the best assignment found so far.
    std::atomic<bool> stopSearch{false};

    // True exactly while six tables that passed a check wait to be sorted.
    bool checkSuccess() const { return tables.holdsTables(); }
    // Drops the checked tables: what they hold no longer stands.
    void forgetCheck() { tables.releaseTables(); }
};

#endif
