#include "check/grid_diagnostics.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/first_row.h"
#include "check/repeated_rows.h"
#include "check/row_findings.h"
#include "input/grid_reader.h"
#include "model/report_marks.h"

namespace {

// More findings than this in one grid are summed up in a closing line: the
// organiser fixes the export once, not each row.
constexpr std::int64_t kShownPerGrid = 10;

// The section header goes out with the first finding, so that good grids
// leave the report exactly as it was.
class FindingsSection {
public:
    explicit FindingsSection(std::ostream& window) : window_(window) {}

    void write(const std::string& sentence) {
        if (!opened_) {
            window_ << "\nChecking the grids' rows ...\n" << kSectionSeparator;
            opened_ = true;
        }
        window_ << kBullet << sentence;
    }

private:
    std::ostream& window_;
    bool opened_ = false;
};

// A file that is no grid at all, whatever its rows would say, or a
// workbook refused as a whole, after "The participant grid" (or after "Line
// 7 of the participant grid", for a refused cell).
const char* wholeFileFinding(GridFileKind kind) {
    switch (kind) {
    case GridFileKind::unreadableWorkbook:
        return " is a workbook that cannot be read. Save it again, or save it as CSV.\n";
    case GridFileKind::oldStyleWorkbook:
        return " is an old-style (.xls) or password-protected workbook. Save it as .xlsx, .ods or "
               "CSV.\n";
    case GridFileKind::notASpreadsheet:
        return " is not a spreadsheet or a text file. Pick the grid saved as CSV, .xlsx or .ods.\n";
    case GridFileKind::protectedWorkbook:
        return " is a password-protected workbook. Save it without a password, as .xlsx, .ods or "
               "CSV.\n";
    case GridFileKind::oversizedWorkbook:
        return " is a workbook that unpacks to far more than any grid holds. Save it again, or "
               "save it as CSV.\n";
    case GridFileKind::sheetPastLastRow:
        return " is a workbook with rows past row 1,048,576, the last a spreadsheet has. Save it "
               "again, or save it as CSV.\n";
    case GridFileKind::cellPastLastColumn:
        return " has a cell past column 16,384 (XFD), the last a spreadsheet has. Save the "
               "workbook again, or save it as CSV.\n";
    case GridFileKind::cellTooLong:
        return " has a cell of more than 32,767 characters, more than a spreadsheet cell holds. "
               "Shorten that cell.\n";
    default:
        return nullptr;
    }
}

// Spreadsheets save "Unicode text" as UTF-16: a byte-order mark, or NULs
// between the letters of an ASCII header.
bool looksLikeUtf16(std::string_view header) {
    return header.substr(0, 2) == "\xFF\xFE" || header.substr(0, 2) == "\xFE\xFF" ||
           header.find('\0') != std::string_view::npos;
}

// Locales that write the decimal comma save "CSV" with semicolons. A
// header without commas (the only kind asked) may still just be one title
// ("Tracks; morning session"): the second line's commas tell.
const char* foreignSeparator(std::string_view header, std::string_view secondLine) {
    if (secondLine.find(',') != std::string_view::npos) return nullptr;
    if (header.find(';') != std::string_view::npos) return "semicolons";
    if (header.find('\t') != std::string_view::npos) return "tabs";
    return nullptr;
}

// The last line, counted from the header as 1, that holds more than
// commas; 0 when there is none. Found from the end, so that a large grid is
// not cut twice.
std::int64_t lastContentLine(std::string_view text) {
    std::size_t end = text.size();
    for (; end > 0; --end) {
        const char c = text[end - 1];
        const bool lineEnd = c == '\n' || (c == '\r' && end < text.size() && text[end] == '\n');
        if (c != ',' && !lineEnd) break;
    }
    if (end == 0) return 0;
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
}

// Walks one of a workbook's ascending line lists along with the lines.
class LineList {
public:
    explicit LineList(const std::vector<std::int64_t>& lines) : lines_(lines) {}
    bool holds(std::int64_t lineNumber) {
        while (next_ < lines_.size() && lines_[next_] < lineNumber) ++next_;
        return next_ < lines_.size() && lines_[next_] == lineNumber;
    }

private:
    const std::vector<std::int64_t>& lines_;
    std::size_t next_ = 0;
};

// A grid's findings in line order: the first kShownPerGrid are shown, the
// rest counted. Repeated rows are found once all rows are read, so the
// findings are kept in order until the grid is done.
class GridFindings {
public:
    GridFindings(const GridShape& grid, FindingsSection& section)
        : grid_(grid), section_(section) {}

    // Whether a finding on this line would be among those shown.
    bool shows(std::int64_t lineNumber) const {
        return static_cast<std::int64_t>(shown_.size()) < kShownPerGrid ||
               lineNumber < shown_.back().first;
    }
    void add(std::int64_t lineNumber, std::string sentence) {
        ++count_;
        if (!shows(lineNumber)) return;
        auto later = std::upper_bound(
            shown_.begin(), shown_.end(), lineNumber,
            [](std::int64_t line, const Shown& finding) { return line < finding.first; });
        shown_.insert(later, {lineNumber, std::move(sentence)});
        if (static_cast<std::int64_t>(shown_.size()) > kShownPerGrid) shown_.pop_back();
    }
    // Findings past those shown.
    void addUnshown(std::int64_t findings) { count_ += findings; }

    // Writes them; returns how many there were.
    std::int64_t close() {
        for (const Shown& finding : shown_) section_.write(finding.second);
        if (count_ > kShownPerGrid) {
            section_.write("And " + std::to_string(count_ - kShownPerGrid) +
                           " more lines like these in the " + grid_.name + ".\n");
        }
        return count_;
    }

private:
    using Shown = std::pair<std::int64_t, std::string>;

    const GridShape& grid_;
    FindingsSection& section_;
    std::vector<Shown> shown_;  // by line
    std::int64_t count_ = 0;
};

// Participant rows with nothing else wrong that repeat an earlier one.
void reportRepeats(RepeatedRows& rows, GridFindings& findings) {
    const std::vector<RepeatedRows::Repeat> repeats =
        rows.repeats(static_cast<std::size_t>(kShownPerGrid));
    std::int64_t described = 0;
    for (const RepeatedRows::Repeat& repeat : repeats) {
        if (repeat.finding.empty()) break;
        findings.add(repeat.lineNumber, repeat.finding);
        ++described;
    }
    findings.addUnshown(static_cast<std::int64_t>(repeats.size()) - described);
}

// The line of the last content, found only when a row of bare commas
// asks: most grids have none, and a big grid need not be counted twice.
class LastContent {
public:
    explicit LastContent(std::string_view text) : text_(text) {}
    std::int64_t line() {
        if (line_ < 0) line_ = lastContentLine(text_);
        return line_;
    }

private:
    std::string_view text_;
    std::int64_t line_ = -1;
};

bool holdsOnlyCommas(std::string_view line) {
    return !line.empty() && line.find_first_not_of(',') == std::string_view::npos;
}

// The rows after the header; a participant row that has nothing else wrong
// may still repeat an earlier one.
void reportRows(const GridText& text, GridReader& reader, const GridShape& grid,
                GridFindings& findings) {
    LastContent lastContent(text.text());
    LineList withComma(text.linesWithComma);
    LineList withLineBreak(text.linesWithLineBreak);
    std::optional<RepeatedRows> rows;
    if (!grid.isTrackGrid) rows.emplace(text.text());
    LineContext context;
    context.lineNumber = 1;  // the header
    std::string_view line;
    for (std::size_t offset = reader.offset(); reader.readLine(line); offset = reader.offset()) {
        ++context.lineNumber;
        context.beforeLastContent = holdsOnlyCommas(line) && context.lineNumber < lastContent.line();
        context.cellHeldComma = withComma.holds(context.lineNumber);
        context.cellHeldLineBreak = withLineBreak.holds(context.lineNumber);
        if (std::optional<std::string> finding = rowFinding(line, grid, context)) {
            findings.add(context.lineNumber, std::move(*finding));
        } else if (rows) {
            rows->add(line, offset, context.lineNumber);
        }
    }
    if (rows) reportRepeats(*rows, findings);
}

std::string secondLineOf(const GridText& text) {
    GridReader reader(text);
    std::string line;
    reader.skipLine();
    reader.readLine(line);
    return line;
}

// A grid saved in the wrong form gets one sentence: every row would repeat it.
// Otherwise a first row that is data is named before the rows after it.
bool reportGrid(const GridText& text, const GridShape& grid, const CampGrids& grids,
                FindingsSection& section) {
    const std::string theGrid = std::string("The ") + grid.name;
    if (const char* finding = wholeFileFinding(text.kind)) {
        const std::string subject = text.refusedLine > 0
                                        ? "Line " + std::to_string(text.refusedLine) + " of the " +
                                              grid.name
                                        : theGrid;
        section.write(subject + finding);
        return true;
    }
    GridReader reader(text);
    std::string header;
    if (!reader.readLine(header)) return false;
    if (looksLikeUtf16(header)) {
        section.write(theGrid +
                      " is saved as UTF-16 text. Save it as CSV (comma-separated values) "
                      "instead.\n");
        return true;
    }
    // Nearly every header holds a comma: only without one is line 2 asked.
    const bool commaInHeader = header.find(',') != std::string::npos;
    const char* separator = commaInHeader ? nullptr : foreignSeparator(header, secondLineOf(text));
    if (separator) {
        section.write(theGrid + " separates its cells with " + separator +
                      ". Save it with commas instead.\n");
        return true;
    }
    GridFindings findings(grid, section);
    if (std::optional<std::string> finding = firstRowFinding(header, grid, grids)) {
        findings.add(1, std::move(*finding));
    }
    reportRows(text, reader, grid, findings);
    return findings.close() > 0;
}

}  // namespace

int diagnoseGrids(const CampGrids& grids, std::ostream& window) {
    FindingsSection section(window);
    int gridsWithFindings = 0;
    gridsWithFindings += reportGrid(grids.participants, kParticipantGrid, grids, section);
    gridsWithFindings += reportGrid(grids.trackA, kTrackAGrid, grids, section);
    gridsWithFindings += reportGrid(grids.trackB, kTrackBGrid, grids, section);
    return gridsWithFindings;
}
