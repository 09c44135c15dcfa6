#ifndef MULVO_MODEL_REPORT_DRAIN_H
#define MULVO_MODEL_REPORT_DRAIN_H

#include <sstream>
#include <string>

// Takes the report buffer's whole text and turns it into well-formed UTF-8:
// valid UTF-8 passes through; every other byte stands for its Windows-1252
// character (Latin-1 for 0x81, 0x8D, 0x8F, 0x90, 0x9D); NUL becomes U+FFFD.
// Leaves the buffer empty with its state flags clear.
std::string drainReport(std::stringstream& window);

// Decodes any 8-bit text by the same rule as drainReport.
std::string decodeReportText(const std::string& bytes);

#endif
