#include "model/report_drain.h"

#include "model/run_state.h"

// TODO(stub): lenient decoding.
std::string decodeReportText(const std::string& bytes) { return bytes; }

std::string drainReport() {
    std::string text = window.str();
    window.str("");
    window.clear();
    return decodeReportText(text);
}

std::string flushReport(bool replace) {
    std::string text = drainReport();
    if (replace) {
        terminalOutput = text;
    } else {
        terminalOutput += text;
    }
    return text;
}
