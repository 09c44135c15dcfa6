#ifndef MULVO_BENCH_REQUESTS_BENCH_H
#define MULVO_BENCH_REQUESTS_BENCH_H

#include <string>

#include "camp_generator.h"

// Registers "requests_check/<camp>": the time the check's requests section
// takes over a checked camp and its requests grid (the rest of the check
// untimed). The camp's grids go into the folder.
void registerRequestsCheckBenchmark(const CampShape& shape, const std::string& folder);

#endif
