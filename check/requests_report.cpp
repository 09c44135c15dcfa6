/*
 * Writes findings and hints straight to the window stream, tallying only the findings.
 */
#include "check/requests_report.h"

#include "model/camp_keys.h"
#include "model/report_marks.h"

void RequestsReport::error(const std::string& sentence) {
    // Counts the error as a finding too: one error and two warnings leave errors_ at 1, findings_
    // at 3.
    warning(sentence);
    ++errors_;
}

void RequestsReport::warning(const std::string& sentence) {
    window_ << kBullet << sentence << "\n";
    ++findings_;
}

void RequestsReport::hint(const std::string& text) { window_ << "  (" << text << ")\n"; }

std::string requestsLine(std::int64_t line) {
    return "Line " + std::to_string(line) + " of the requests grid";
}

std::string participantLine(std::int64_t line) {
    return "line " + std::to_string(line) + " of the participant grid";
}

// Every value but kSlotA gives "track B".
const char* trackTime(int slot) { return slot == kSlotA ? "track A" : "track B"; }
