#ifndef MULVO_RUN_RUN_FAILURE_H
#define MULVO_RUN_RUN_FAILURE_H

#include <functional>
#include <ostream>
#include <string>

// What ends a run that a stage could not finish: memory ran out (grids far
// larger than a camp, or a machine short of memory), or the engine or the
// solver gave up some other way.
struct RunFailure {
    std::string sentence;  // the report's closing line
    std::string reason;    // the same, short, for "cannot write PATH: REASON"
};

// Call inside a catch block: closes the report with the sentence that says
// why the run stopped and rings the bell; returns the failure.
RunFailure reportRunFailure(std::ostream& window, const std::function<void()>& bell);

#endif
