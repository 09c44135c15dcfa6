#ifndef MULVO_CHECK_REQUESTS_REPORT_H
#define MULVO_CHECK_REQUESTS_REPORT_H

#include <cstdint>
#include <ostream>
#include <string>

// The requests section's lines: a finding is a bullet line, a hint the line
// right after it that says what was meant or where to look. Errors make the
// check fail; warnings are findings that let it pass.
class RequestsReport {
public:
    explicit RequestsReport(std::ostream& window) : window_(window) {}

    void error(const std::string& sentence);
    void warning(const std::string& sentence);
    // Two blanks, the text in parentheses, a line end.
    void hint(const std::string& text);

    int errors() const { return errors_; }
    int findings() const { return findings_; }
    std::ostream& window() { return window_; }

private:
    std::ostream& window_;
    int errors_ = 0;
    int findings_ = 0;
};

// "Line 7 of the requests grid"
std::string requestsLine(std::int64_t line);
// "line 7 of the participant grid"
std::string participantLine(std::int64_t line);
// "track A" or "track B"
const char* trackTime(int slot);

#endif
