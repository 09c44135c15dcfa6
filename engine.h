#ifndef MULVO_ENGINE_H
#define MULVO_ENGINE_H

#include <functional>

// The two runs behind the window's buttons, shared by the window, the
// command-line companion and the tests. A flush drains the report buffer
// into the report pane (replace true: the pane's text is replaced); a bell
// rings the system bell.
using FlushFn = std::function<void(bool replace)>;
using BellFn = std::function<void()>;

enum class CheckOutcome { CensusFailed, MisreadGrids, BlankLines, DataErrors, Passed };

// "Check Data for Errors".
CheckOutcome checkRun(const FlushFn& flush, const BellFn& bell);

enum class SortOutcome { NotRun, Written, WriteFailed };

// "Sort and Write to Output Grid Destination". Does nothing unless a check
// has passed since the last sort.
SortOutcome sortRun(const FlushFn& flush, const BellFn& bell);

#endif
