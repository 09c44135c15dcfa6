#ifndef MULVO_RUN_ENGINE_H
#define MULVO_RUN_ENGINE_H

#include <functional>

#include "run/report_flush.h"
#include "run/run_state.h"

// What else a front end may use of the engine: names compared as the engine
// compares them, the one safe way to write a file (a saved report), and the
// test that keeps a destination off the input grids.
#include "model/compare.h"
#include "output/atomic_file.h"
#include "output/same_file.h"

// The two runs behind the window's buttons, shared by the window, the
// command-line companion and the tests. Each takes the run state that its
// front end owns. A flush drains the report buffer into the report pane
// (replace true: the pane's text is replaced), normally through
// flushReport; a bell rings the system bell.
using FlushFn = std::function<void(bool replace)>;
using BellFn = std::function<void()>;

// Aborted: memory ran out or a stage gave up; the report says which.
enum class CheckOutcome { CensusFailed, MisreadGrids, BlankLines, DataErrors, Passed, Aborted };

// "Check Data for Errors": reads the three grids once, and holds the loaded
// tables in the run state only when the check passes. The grids that could
// not be opened are in unreadGrids.
CheckOutcome checkRun(RunState& state, const FlushFn& flush, const BellFn& bell);

// DestinationIsInput: the output grid would have replaced an input grid;
// Aborted: memory ran out or a stage gave up. Neither writes anything.
enum class SortOutcome { NotRun, Written, WriteFailed, DestinationIsInput, Aborted };

// "Sort and Write to Output Grid Destination": takes the tables of the last
// passing check, so it does nothing unless a check has passed since the
// last sort. When no output grid was written, unwrittenOutput says why.
SortOutcome sortRun(RunState& state, const FlushFn& flush, const BellFn& bell);

#endif
