#include "output/results_workbook.h"

#include <cerrno>
#include <future>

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

struct StreamedSheets {
    lxw_worksheet* grid;
    lxw_worksheet* rostersA;
    lxw_worksheet* rostersB;
};

// The three big sheets each stream their rows to a file of their own and
// share nothing but the styles, so they are written side by side (a big
// camp's workbook in two thirds of the time). The library numbers a style
// on its first use; numbering both here first leaves the threads only
// reading them.
bool writeStreamedSheets(const StreamedSheets& sheets, const WorkbookFormats& formats,
                         const CampTables& tables, const SlotPlacements& placements) {
    lxw_format_get_xf_index(formats.header);
    lxw_format_get_xf_index(formats.title);
    // Where no thread can be started, the default launch runs the sheet
    // when its result is asked for.
    std::future<bool> grid =
        std::async([&] { return writeOutputGridSheet(sheets.grid, formats, tables); });
    std::future<bool> rostersA = std::async([&] {
        return writeRosterSheet(sheets.rostersA, formats, tables, Slot::A, placements.a);
    });
    bool written = writeRosterSheet(sheets.rostersB, formats, tables, Slot::B, placements.b);
    written = rostersA.get() && written;
    return grid.get() && written;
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
    bool written = writeStreamedSheets({grid, rostersA, rostersB}, formats, tables, placements);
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
