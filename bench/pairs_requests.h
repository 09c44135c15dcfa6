#ifndef MULVO_BENCH_PAIRS_REQUESTS_H
#define MULVO_BENCH_PAIRS_REQUESTS_H

#include <string>

#include "camp_generator.h"

// A requests grid of together and apart pairs for a generated camp, read
// from its participant grid: each together pair two campers who share at
// least one choice (friends tend to), each apart pair any two others; no
// pair twice. Written beside the grids; returns its path.
std::string writePairsRequests(const CampFiles& files, int together, int apart, unsigned seed);

#endif
