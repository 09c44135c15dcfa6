/*
 * Runs the whole check of a requests grid and hands the result to the camp tables. A grid in the
 * wrong form is refused with one error; otherwise the rows are read, the pins fitted, the groups
 * checked and the warnings given, in that order, all into one report. Each stage relies on the
 * ones before it, and the requests are indexed again whenever a later stage needs what was just
 * added.
 */
#include "check/requests_check.h"

#include <memory>
#include <string>
#include <string_view>

#include "check/participant_names.h"
#include "check/request_groups.h"
#include "check/request_pins.h"
#include "check/request_rows.h"
#include "check/request_warnings.h"
#include "check/requests_report.h"
#include "input/grid_reader.h"
#include "input/requests_grid.h"
#include "model/report_marks.h"

namespace {

// Null means the kind of file is no obstacle and the text itself can be looked at.
const char* wrongKindOfFile(GridFileKind kind) {
    switch (kind) {
    case GridFileKind::unreadableWorkbook:
        return "The requests grid is a workbook that cannot be read. Save it again, or save it "
               "as CSV.";
    case GridFileKind::oldStyleWorkbook:
        return "The requests grid is an old-style (.xls) or password-protected workbook. Save it "
               "as .xlsx, .ods or CSV.";
    case GridFileKind::notASpreadsheet:
        return "The requests grid is not a spreadsheet or a text file. Pick the grid saved as "
               "CSV, .xlsx or .ods.";
    default:
        return nullptr;
    }
}

// A grid saved in the wrong form gets one sentence, as in the row check:
// every row would repeat it.
bool wrongForm(const GridText& grid, RequestsReport& report) {
    if (const char* finding = wrongKindOfFile(grid.kind)) {
        report.error(finding);
        return true;
    }
    GridReader reader(grid);
    std::string header, second;
    reader.readLine(header);
    reader.readLine(second);
    const std::string_view start = std::string_view(header).substr(0, 2);
    // UTF-16 text may open with a byte order mark. Without one, its plain Latin letters still
    // carry a zero byte each, which the search for a null character finds.
    if (start == "\xFF\xFE" || start == "\xFE\xFF" || header.find('\0') != std::string::npos) {
        report.error("The requests grid is saved as UTF-16 text. Save it as CSV "
                     "(comma-separated values) instead.");
        return true;
    }
    // A title row without a comma may be one title; the next line tells.
    if (header.find(',') != std::string::npos || second.find(',') != std::string::npos) {
        return false;
    }
    // Semicolons are looked for before tabs, so a title row with both is said to use semicolons.
    const char* separator = header.find(';') != std::string::npos    ? "semicolons"
                            : header.find('\t') != std::string::npos ? "tabs"
                                                                     : nullptr;
    // With no known separator the grid goes on to the row checks, which can say what each line
    // lacks.
    if (!separator) return false;
    report.error(std::string("The requests grid separates its cells with ") + separator +
                 ". Save it with commas instead.");
    return true;
}

std::unique_ptr<CampRequests> readRequests(const GridText& grid, const CampTables& tables,
                                           RequestsReport& report) {
    auto requests = std::make_unique<CampRequests>();
    std::unique_ptr<CampKeys> built;
    // The holder is declared out here because keys may refer to what it owns, and keys are used
    // until the end.
    const CampKeys& keys = keysOf(tables, built);
    const std::array<int, 2> trackNames = {keys.index(kSlotA).trackNameCount(),
                                           keys.index(kSlotB).trackNameCount()};
    if (wrongForm(grid, report)) {
        // Even empty requests are indexed, so the caller gets them in the same state as checked
        // ones.
        requests->index(tables.numberOfCampers, trackNames);
        return requests;
    }
    ParticipantNames names(tables);
    RowRequests rows = readRowRequests(readRequestRows(grid), grid, tables, keys, names, report);
    requests->rules = std::move(rows.rules);
    requests->onlyRows = rows.onlyRows;
    requests->groups = std::move(rows.groups);
    // The pins are still absent here; this first indexing lets fitPins look up the rules on a
    // track.
    requests->index(tables.numberOfCampers, trackNames);
    requests->pins = fitPins(rows.pins, *requests, tables, keys, report);
    // Indexed again now that the fitted pins are in, because the group check and the warnings look
    // up pins as well as rules.
    requests->index(tables.numberOfCampers, trackNames);
    checkGroups(*requests, tables, keys, report);
    warnAboutRequests(*requests, tables, keys, report);
    return requests;
}

// Pins and rules are kept; together and apart rows are wishes, each pair
// of a row one in each track time.
void allClear(const CampRequests& requests, std::ostream& window) {
    // Counts rows, not stored rules, so a rule for both times is one rule to the reader.
    window << "All " << requests.pins.size() << " pins and " << requests.onlyRows
           << " rules can be kept";
    if (!requests.groups.empty()) {
        std::size_t pairs = 0;
        for (const CamperGroup& group : requests.groups) {
            // A row of 4 campers asks for 4 * 3 / 2 = 6 pairs; with a second row of 2 the sum is
            // 7.
            pairs += group.campers.size() * (group.campers.size() - 1) / 2;
        }
        window << ", and the together and apart requests ask for " << pairs
               << (pairs == 1 ? " pair" : " pairs") << " in each track time";
    }
    window << ". Good deal.\n";
}

}  // namespace

int checkRequests(const GridText& requestsGrid, CampTables& tables, std::ostream& window) {
    window << "\nChecking the requests ...\n" << kSectionSeparator;
    RequestsReport report(window);
    std::unique_ptr<CampRequests> requests = readRequests(requestsGrid, tables, report);
    // The all-clear reads the requests, so it must come before they are moved into the tables.
    if (report.findings() == 0) allClear(*requests, window);
    // The tables receive the requests even when errors were found, so the caller has to go by the
    // returned count of errors.
    tables.requests = std::move(requests);
    return report.errors();
}
