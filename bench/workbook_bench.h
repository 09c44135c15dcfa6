#ifndef MULVO_BENCH_WORKBOOK_BENCH_H
#define MULVO_BENCH_WORKBOOK_BENCH_H

#include <string>

#include "camp_generator.h"

// Registers "workbook/<camp>": the time to write the results workbook of a
// checked and sorted camp (the check and the sort themselves untimed). The
// camp's grids and the workbook go into the folder.
void registerWorkbookBenchmark(const CampShape& shape, const std::string& folder);

#endif
