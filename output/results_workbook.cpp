#include "output/results_workbook.h"

#include <cerrno>

#include "model/compare.h"
#include "output/camper_placement.h"
#include "output/output_grid_sheet.h"
#include "output/roster_sheet.h"
#include "output/summary_sheet.h"
#include "output/library_stand_ins.h"

namespace {

WorkbookFormats makeFormats(lxw_workbook* workbook) {
    WorkbookFormats formats;
    formats.header = workbook_add_format(workbook);
    format_set_bold(formats.header);
    format_set_bottom(formats.header, LXW_BORDER_THIN);
    formats.title = workbook_add_format(workbook);
    format_set_bold(formats.title);
    format_set_font_size(formats.title, 14);
    return formats;
}

bool writeSheets(lxw_workbook* workbook, const CampTables& tables,
                 const SortFigures& figures) {
    WorkbookFormats formats = makeFormats(workbook);
    lxw_worksheet* grid = workbook_add_worksheet(workbook, "Output grid");
    lxw_worksheet* rostersA = workbook_add_worksheet(workbook, "Track A rosters");
    lxw_worksheet* rostersB = workbook_add_worksheet(workbook, "Track B rosters");
    // The small Summary sheet is kept in memory, so that its charts carry
    // their data and category names with them (a streamed sheet's charts
    // would have to be recomputed by whoever opens the file).
    workbook->options.constant_memory = LXW_FALSE;
    lxw_worksheet* summary = workbook_add_worksheet(workbook, kSummarySheetName);
    if (!grid || !rostersA || !rostersB || !summary || !formats.header || !formats.title) {
        return false;
    }
    SlotPlacements placements{placeCampers(tables, Slot::A), placeCampers(tables, Slot::B)};
    // Each sheet is written whole before the next: the workbook streams a
    // sheet's rows to disk as they come.
    bool written = writeOutputGridSheet(grid, formats, tables);
    written = writeRosterSheet(rostersA, formats, tables, Slot::A, placements.a) && written;
    written = writeRosterSheet(rostersB, formats, tables, Slot::B, placements.b) && written;
    return writeSummarySheet(workbook, summary, formats, tables, figures, placements) &&
           written;
}

bool produceWorkbook(const std::string& path, const CampTables& tables,
                     const SortFigures& figures) {
    // Rows go to disk as they are written instead of piling up in memory: a
    // big camp's workbook holds millions of cells.
    if (!workbookZipWriterFound()) {
        errno = ENOSYS;  // the reason the failure line gives
        return false;
    }
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (!workbook) return false;
    bool written = writeSheets(workbook, tables, figures);
    // Closing is where the file is made; it also frees the workbook.
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
    // A sheet refused a cell: the camp has more rows than a sheet holds.
    if (closed && !written) errno = EFBIG;
    return closed && written;
}

}  // namespace

WriteStatus writeResultsWorkbook(const CampTables& tables, const SortFigures& figures,
                                 const std::string& destination) {
    return writeFileAtomicallyWith(destination, [&](const std::string& tempPath) {
        return produceWorkbook(tempPath, tables, figures);
    });
}

bool namesResultsWorkbook(const std::string& destination) {
    const std::string extension = ".xlsx";
    return destination.size() >= extension.size() &&
           caseInsCompare(destination.substr(destination.size() - extension.size()), extension);
}
