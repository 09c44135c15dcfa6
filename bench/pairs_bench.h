#ifndef MULVO_BENCH_PAIRS_BENCH_H
#define MULVO_BENCH_PAIRS_BENCH_H

#include <string>

// Registers "pairs/<camp>": the sort run with the best assignment on
// generated camps with together and apart pairs (the check done first and
// not timed). With an export folder, it also writes each camp's whole
// pairs program (every camper free) there as an LP file and times the
// `cbc` command on it. printPairsTable prints what they measured.
void registerPairsBenchmarks(const std::string& folder, const std::string& exportFolder);
void printPairsTable();

#endif
