#ifndef MULVO_BENCH_PROGRAM_EXPORT_H
#define MULVO_BENCH_PROGRAM_EXPORT_H

#include <string>

#include "model/camp_tables.h"

// The benchmark's debug switch: the exact program of a checked camp, as an
// LP file, solved again by the `cbc` command on its own, so the solver's
// figures can be set beside CBC's.
struct CbcFigures {
    bool tried = false;     // made once per camp, whatever came of it
    bool exported = false;  // false: the flows proved the camp, no program
    bool solved = false;    // cbc ran and reported an objective
    double seconds = 0;     // the whole cbc process
    long long unmet = 0;    // its objective, read back as our score
    long long happy = 0;
};

// Writes `<folder>/<name>.lp` for the checked camp's tables and times
// `cbc <file> solve` on it.
CbcFigures exportAndTimeCbc(const CampTables& tables, const std::string& folder,
                            const std::string& name);

#endif
