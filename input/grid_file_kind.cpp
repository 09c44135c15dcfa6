/*
 * Sorts a grid file by its leading bytes: a zip goes on to readZip, compound files, pictures and
 * PDFs are refused, and the rest counts as text. Inside a zip, the entries choose between the xlsx
 * and the ods reader. Limits worked out from the file's size bind both the unpacking and the sheet
 * reader.
 */
#include "input/grid_file_kind.h"

#include "input/ods_sheet.h"
#include "input/workbook_limits.h"
#include "input/xlsx_sheet.h"
#include "input/zip_archive.h"

namespace {

constexpr std::string_view kOdsMimetype = "application/vnd.oasis.opendocument.spreadsheet";

bool startsWith(std::string_view bytes, std::string_view signature) {
    // substr stops at the end of the bytes, so a file shorter than the signature compares unequal.
    return bytes.substr(0, signature.size()) == signature;
}

bool isZip(std::string_view bytes) {
    return startsWith(bytes, std::string_view("PK\x03\x04", 4)) ||
           startsWith(bytes, std::string_view("PK\x05\x06", 4));
}

// Excel's .xls and every password-protected workbook are OLE compound files.
bool isCompoundFile(std::string_view bytes) {
    return startsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// Files an organiser may pick by mistake from the same folder.
bool isPictureOrPdf(std::string_view bytes) {
    return startsWith(bytes, "\x89PNG") || startsWith(bytes, "\xFF\xD8\xFF") ||
           startsWith(bytes, "GIF8") || startsWith(bytes, "%PDF");
}

GridFileReading readZip(std::string_view bytes, std::size_t rowCells) {
    const WorkbookLimits limits = workbookLimitsFor(bytes.size());
    const ZipArchive archive(bytes, limits.unpackedBytes);
    if (!archive.isOpen()) return {GridFileKind::unreadableWorkbook, {}};
    if (archive.hasEntry("xl/workbook.xml")) return readXlsxSheet(archive, rowCells, limits);
    // One byte of room beyond the expected type keeps a longer entry from being cut down to a
    // match.
    if (archive.readSmall("mimetype", kOdsMimetype.size() + 1) == kOdsMimetype) {
        return readOdsSheet(archive, rowCells, limits);
    }
    return {GridFileKind::notASpreadsheet, {}};
}

}  // namespace

GridFileReading readGridFile(std::string_view bytes, std::size_t rowCells) {
    if (isZip(bytes)) return readZip(bytes, rowCells);
    if (isCompoundFile(bytes)) return {GridFileKind::oldStyleWorkbook, {}};
    if (isPictureOrPdf(bytes)) return {GridFileKind::notASpreadsheet, {}};
    return {};
}
