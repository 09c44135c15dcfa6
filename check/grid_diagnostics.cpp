#include "check/grid_diagnostics.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/canceled_mark.h"
#include "input/grid_number.h"
#include "input/grid_reader.h"
#include "model/report_marks.h"

namespace {

struct GridShape {
    const char* name;
    std::size_t recordCommas;  // the comma-terminated cells of a record
    bool isTrackGrid;
};

const GridShape kParticipantGrid{"participant grid", 10, false};
const GridShape kTrackAGrid{"track A grid", 2, true};
const GridShape kTrackBGrid{"track B grid", 2, true};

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

std::string lineOf(std::int64_t lineNumber, const GridShape& grid) {
    return "Line " + std::to_string(lineNumber) + " of the " + grid.name;
}

// Spreadsheets save "Unicode text" as UTF-16: a byte-order mark, or NULs
// between the letters of an ASCII header.
bool looksLikeUtf16(std::string_view header) {
    return header.substr(0, 2) == "\xFF\xFE" || header.substr(0, 2) == "\xFE\xFF" ||
           header.find('\0') != std::string_view::npos;
}

// Locales that write the decimal comma save "CSV" with semicolons.
const char* foreignSeparator(std::string_view header) {
    if (header.find(',') != std::string_view::npos) return nullptr;
    if (header.find(';') != std::string_view::npos) return "semicolons";
    if (header.find('\t') != std::string_view::npos) return "tabs";
    return nullptr;
}

// A spreadsheet quotes a cell that holds a comma; here the comma still
// splits it, and the quote is left at the start of a cell.
bool hasQuotedCell(std::string_view line) {
    if (!line.empty() && line.front() == '"') return true;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',', comma + 1)) {
        if (comma + 1 < line.size() && line[comma + 1] == '"') return true;
    }
    return false;
}

// A canceled track is never sorted into, so its numbers do not matter.
std::optional<std::string> numberFinding(std::string_view line, const GridShape& grid,
                                         std::int64_t lineNumber) {
    std::size_t first = line.find(',');
    std::size_t second = line.find(',', first + 1);
    if (holdsCanceledMark(line.substr(0, first))) return std::nullopt;
    if (!readGridNumber(line.substr(first + 1, second - first - 1))) {
        return lineOf(lineNumber, grid) +
               " has no number as its minimum. Write 0 for no minimum.\n";
    }
    if (!readGridNumber(line.substr(second + 1))) {
        return lineOf(lineNumber, grid) + " has no number as its maximum.\n";
    }
    return std::nullopt;
}

// The first thing wrong with one row, if any. Empty lines and rows of bare
// commas are left to the blank-line check and the data check.
std::optional<std::string> rowFinding(std::string_view line, const GridShape& grid,
                                      std::int64_t lineNumber) {
    if (line.find_first_not_of(',') == std::string_view::npos) return std::nullopt;
    auto commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
    if (commas < grid.recordCommas) {
        std::string finding = lineOf(lineNumber, grid) + " has " + std::to_string(commas) +
                              " commas; every row needs at least " +
                              std::to_string(grid.recordCommas) + ".";
        return finding + (grid.isTrackGrid ? "\n" : " Add an empty column after Choice 5.\n");
    }
    if (hasQuotedCell(line)) {
        return lineOf(lineNumber, grid) +
               " has a cell in double quotes, which this format cannot read. Remove the commas "
               "and quotes from that cell.\n";
    }
    if (grid.isTrackGrid) return numberFinding(line, grid, lineNumber);
    return std::nullopt;
}

std::int64_t reportRows(GridReader& reader, const GridShape& grid, FindingsSection& section) {
    std::int64_t findings = 0;
    std::int64_t lineNumber = 1;  // the header
    std::string line;
    while (reader.readLine(line)) {
        ++lineNumber;
        std::optional<std::string> finding = rowFinding(line, grid, lineNumber);
        if (finding && ++findings <= kShownPerGrid) section.write(*finding);
    }
    if (findings > kShownPerGrid) {
        section.write("And " + std::to_string(findings - kShownPerGrid) +
                      " more lines like these in the " + grid.name + ".\n");
    }
    return findings;
}

// A grid saved in the wrong form gets one sentence: every row would repeat it.
bool reportGrid(const GridText& text, const GridShape& grid, FindingsSection& section) {
    GridReader reader(text);
    std::string header;
    if (!reader.readLine(header)) return false;
    std::string theGrid = std::string("The ") + grid.name;
    if (looksLikeUtf16(header)) {
        section.write(theGrid +
                      " is saved as UTF-16 text. Save it as CSV (comma-separated values) "
                      "instead.\n");
        return true;
    }
    if (const char* separator = foreignSeparator(header)) {
        section.write(theGrid + " separates its cells with " + separator +
                      ". Save it with commas instead.\n");
        return true;
    }
    return reportRows(reader, grid, section) > 0;
}

}  // namespace

int diagnoseGrids(const CampGrids& grids, std::ostream& window) {
    FindingsSection section(window);
    int gridsWithFindings = 0;
    gridsWithFindings += reportGrid(grids.participants, kParticipantGrid, section);
    gridsWithFindings += reportGrid(grids.trackA, kTrackAGrid, section);
    gridsWithFindings += reportGrid(grids.trackB, kTrackBGrid, section);
    return gridsWithFindings;
}
