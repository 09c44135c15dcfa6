#include "output/results_workbook.h"

#include <cerrno>
#include <cstdio>
#include <future>
#include <memory>

#include "model/compare.h"
#include "output/camper_placement.h"
#include "output/destination.h"
#include "output/output_grid_sheet.h"
#include "output/requests_sheet.h"
#include "output/roster_sheet.h"
#include "output/summary_sheet.h"
#include "output/library_stand_ins.h"

namespace {

// A font whose widths are the same wherever the workbook opens: Excel and
// Google Sheets have Arial, LibreOffice shows its metric twin Liberation
// Sans. (Calibri, the library's default, becomes a wider font on a machine
// without it, and every roster spilled onto a second page.)
const char* const kFontName = "Arial";
const double kFontSize = 10;
const double kTitleFontSize = 14;

// Red as spreadsheets mark a bad value: a light fill under dark red text.
const lxw_color_t kOutOfBoundsFill = 0xFFC7CE;
const lxw_color_t kOutOfBoundsText = 0x9C0006;

void useFont(lxw_format* format, double size) {
    format_set_font_name(format, kFontName);
    format_set_font_size(format, size);
}

lxw_format* addFormat(lxw_workbook* workbook) {
    lxw_format* format = workbook_add_format(workbook);
    if (format) useFont(format, kFontSize);
    return format;
}

WorkbookFormats makeFormats(lxw_workbook* workbook) {
    // The workbook's own default style, the one every cell without a style
    // of its own shows in, and the one spreadsheets measure column widths by.
    useFont(STAILQ_FIRST(workbook->formats), kFontSize);
    WorkbookFormats formats;
    if ((formats.header = addFormat(workbook))) {
        format_set_bold(formats.header);
        format_set_bottom(formats.header, LXW_BORDER_THIN);
    }
    if ((formats.title = addFormat(workbook))) {
        format_set_bold(formats.title);
        format_set_font_size(formats.title, kTitleFontSize);
    }
    if ((formats.outOfBounds = addFormat(workbook))) {
        format_set_bg_color(formats.outOfBounds, kOutOfBoundsFill);
        format_set_font_color(formats.outOfBounds, kOutOfBoundsText);
    }
    if ((formats.note = addFormat(workbook))) {
        format_set_text_wrap(formats.note);
        format_set_align(formats.note, LXW_ALIGN_VERTICAL_TOP);
    }
    if ((formats.centred = addFormat(workbook))) {
        format_set_align(formats.centred, LXW_ALIGN_CENTER);
    }
    return formats;
}

struct StreamedSheets {
    lxw_worksheet* grid;
    lxw_worksheet* rostersA;
    lxw_worksheet* rostersB;
};

// The library numbers a style on its first use, in a table the whole
// workbook shares; numbered here, before the sheets are written side by
// side, the threads only read them. A style it could not number (out of
// memory) would be numbered again by every thread at once.
bool numberStyles(const WorkbookFormats& formats) {
    for (lxw_format* format :
         {formats.header, formats.title, formats.outOfBounds, formats.note, formats.centred}) {
        lxw_format_get_xf_index(format);
        if (format->xf_index == LXW_PROPERTY_UNSET) return false;
    }
    return true;
}

// The three big sheets each stream their rows to a file of their own and
// share nothing but the styles, so they are written side by side (a big
// camp's workbook in two thirds of the time).
bool writeStreamedSheets(const StreamedSheets& sheets, const WorkbookFormats& formats,
                         const CampTables& tables, const SlotPlacements& placements,
                         const std::string& participantGrid) {
    // Where no thread can be started, the default launch runs the sheet
    // when its result is asked for.
    std::future<bool> grid = std::async(
        [&] { return writeOutputGridSheet(sheets.grid, formats, tables, participantGrid); });
    std::future<bool> rostersA = std::async([&] {
        return writeRosterSheet(sheets.rostersA, formats, tables, Slot::A, placements.a,
                                participantGrid);
    });
    bool written = writeRosterSheet(sheets.rostersB, formats, tables, Slot::B, placements.b,
                                    participantGrid);
    written = rostersA.get() && written;
    return grid.get() && written;
}

// The library never checks its writes to a streamed sheet's file: a disk
// that filled up would leave the sheet short and the workbook made.
bool streamedSheetsOnDisk(const StreamedSheets& sheets) {
    for (lxw_worksheet* sheet : {sheets.grid, sheets.rostersA, sheets.rostersB}) {
        errno = 0;
        if (std::fflush(sheet->file) != 0 || std::ferror(sheet->file)) {
            if (errno == 0) errno = EIO;
            return false;
        }
    }
    return true;
}

// False with errno the reason the failure line gives.
bool writeSheets(lxw_workbook* workbook, const CampTables& tables, const SortFigures& figures,
                 const std::string& participantGrid) {
    WorkbookFormats formats = makeFormats(workbook);
    StreamedSheets streamed{workbook_add_worksheet(workbook, "Output grid"),
                            workbook_add_worksheet(workbook, "Track A rosters"),
                            workbook_add_worksheet(workbook, "Track B rosters")};
    // The small Summary sheet is kept in memory, so that its charts carry
    // their data and category names with them (a streamed sheet's charts
    // would have to be recomputed by whoever opens the file).
    workbook->options.constant_memory = LXW_FALSE;
    lxw_worksheet* summary = workbook_add_worksheet(workbook, kSummarySheetName);
    // Only a camp with together or apart rows has pairs to list.
    const bool listsPairs = tables.requests && !tables.requests->groups.empty();
    lxw_worksheet* pairs = listsPairs ? workbook_add_worksheet(workbook, kRequestsSheetName) : nullptr;
    // A sheet without its file: the system said why.
    if (!streamed.grid || !streamed.rostersA || !streamed.rostersB || !summary ||
        (listsPairs && !pairs)) {
        return false;
    }
    if (!formats.header || !formats.title || !formats.outOfBounds || !formats.note ||
        !formats.centred || !numberStyles(formats)) {
        errno = ENOMEM;
        return false;
    }
    SlotPlacements placements{placeCampers(tables, Slot::A), placeCampers(tables, Slot::B)};
    if (!writeStreamedSheets(streamed, formats, tables, placements, participantGrid) ||
        !writeSummarySheet(workbook, summary, formats, tables, figures, placements,
                           participantGrid) ||
        (pairs && !writeRequestsSheet(pairs, formats, tables, participantGrid))) {
        errno = EFBIG;  // a sheet refused a cell: the camp has more rows than a sheet holds
        return false;
    }
    return streamedSheetsOnDisk(streamed);
}

// Closing is where the file is made; it also frees the workbook and its
// sheets' files, so it is closed on every way out, an exception's too.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

bool produceWorkbook(const std::string& path, const CampTables& tables,
                     const SortFigures& figures, const std::string& participantGrid) {
    if (!workbookZipWriterFound()) {
        errno = ENOSYS;  // the reason the failure line gives
        return false;
    }
    // Rows go to disk as they are written instead of piling up in memory: a
    // big camp's workbook holds millions of cells. They go into the
    // workbook's own private folder, beside the destination, so a full
    // shared temporary folder cannot cut them short unseen while the
    // workbook itself has room, and no one else can reach them there.
    std::string scratchFolder = folderOf(path);
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratchFolder.data();
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(path.c_str(), &options));
    if (!workbook) return false;
    if (!writeSheets(workbook.get(), tables, figures, participantGrid)) {
        const int reason = errno;
        workbook.reset();
        errno = reason;
        return false;
    }
    return workbook_close(workbook.release()) == LXW_NO_ERROR;
}

}  // namespace

WriteStatus writeResultsWorkbook(const CampTables& tables, const SortFigures& figures,
                                 const std::string& destination,
                                 const std::string& participantGrid) {
    return writeFileAtomicallyWith(destination, [&](const std::string& tempPath) {
        return produceWorkbook(tempPath, tables, figures, participantGrid);
    });
}

bool namesResultsWorkbook(const std::string& destination) {
    const std::string extension = ".xlsx";
    return destination.size() >= extension.size() &&
           caseInsCompare(destination.substr(destination.size() - extension.size()), extension);
}
