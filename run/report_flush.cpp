/*
 * Drains the buffer before storing, so the caller gets just the newly flushed piece while
 * terminalOutput holds the accumulated report.
 */
#include "run/report_flush.h"

#include "run/run_state.h"

void putInReport(RunState& state, const std::string& text, bool replace) {
    if (replace) {
        state.terminalOutput = text;
    } else {
        state.terminalOutput += text;
    }
}

std::string flushReport(RunState& state, bool replace) {
    std::string text = drainReport(state.window);
    putInReport(state, text, replace);
    return text;
}
