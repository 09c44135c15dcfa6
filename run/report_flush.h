#ifndef MULVO_RUN_REPORT_FLUSH_H
#define MULVO_RUN_REPORT_FLUSH_H

#include <string>

#include "model/report_drain.h"

struct RunState;

// Puts flushed text into the pane's text: in place of it (replace true), or
// after it.
void putInReport(RunState& state, const std::string& text, bool replace);

// The flush behind the report pane: drains the run's buffer, then replaces
// its terminalOutput by the text (replace true) or appends it. Returns the
// text.
std::string flushReport(RunState& state, bool replace);

#endif
