/*
 * Builds small hostile workbooks in memory and pairs each with the refusal a reader must give.
 * Helpers write the row and cell XML, the zip builder packs it, and hostileWorkbooks gathers name,
 * bytes, kind and, for a refused cell, its sheet row. The namespace-scope strings are filled
 * during static initialization, so the list must not be asked for from another file's static
 * initializer.
 */
#include "input/hostile_workbooks.h"

#include "input/zip_builder.h"

namespace {

const std::string kOdsMimetype = "application/vnd.oasis.opendocument.spreadsheet";

// Both strings go into the XML unescaped, so they must hold no ampersand or angle bracket.
std::string inlineCell(const std::string& reference, const std::string& text) {
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// The written number places the row, not its position in the XML: 1000000000 right after row 1 is
// a jump of nearly a billion rows.
std::string xlsxRow(std::int64_t number, const std::string& cells) {
    return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

std::string odsCell(const std::string& text) {
    return "<table:table-cell office:value-type=\"string\"><text:p>" + text +
           "</text:p></table:table-cell>";
}

std::string odsTable(const std::string& rows) {
    return "<table:table table:name=\"Grid\">" + rows + "</table:table>";
}

const std::string kHeader = xlsxRow(1, inlineCell("A1", "Name"));

// LibreOffice's "Save with password": every part encrypted, as the
// manifest says, part by part.
std::string passwordProtectedOds() {
    const std::string manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\" "
        "manifest:size=\"4096\"><manifest:encryption-data manifest:checksum-type=\"SHA1/1K\" "
        "manifest:checksum=\"AAAA\"><manifest:algorithm manifest:algorithm-name=\"Blowfish CFB\" "
        "manifest:initialisation-vector=\"AAAA\"/><manifest:key-derivation "
        "manifest:key-derivation-name=\"PBKDF2\" manifest:key-size=\"16\" "
        "manifest:iteration-count=\"1024\" manifest:salt=\"AAAA\"/></manifest:encryption-data>"
        "</manifest:file-entry></manifest:manifest>";
    // The content bytes are no XML, so only the encryption-data element in the manifest tells a
    // reader that a password is the reason. The mimetype entry goes first, as an OpenDocument
    // package wants it.
    return zipBytes({{"mimetype", kOdsMimetype},
                     {"META-INF/manifest.xml", manifest},
                     {"content.xml", std::string("\x8f\x13\xa7\x02\xfe\x55\x9c\x31", 8)}});
}

// A workbook whose one part a zip tool encrypted with a password.
std::string xlsxWithEncryptedPart(const std::string& name) {
    ZipEntries entries = xlsxEntries(kHeader);
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->first != name) continue;
        // Copied before the erase destroys it. The erase also ends the iterator's validity, so the
        // function returns without stepping the loop again.
        const std::string content = entry->second;
        entries.erase(entry);
        return zipWithEncryptedEntry(entries, name, content);
    }
    // A name that xlsxEntries does not write gives an empty string instead of a workbook.
    return {};
}

}  // namespace

std::vector<HostileWorkbook> hostileWorkbooks() {
    // Far over the 32,767 characters a cell may hold, yet one repeated letter packs into very
    // little.
    const std::string longText(1000 * 1000, 'x');
    // Where line is left out it stays 0, as the refusal names no single cell. In the repeated .ods
    // cases the text "Ann" after the empty run is what makes it count: 999999999 empty cells put
    // her in column 1000000000 of row 2. XFE is one column past XFD, the last.
    return {
        {"far_row.xlsx",
         xlsxWithSheet(kHeader + xlsxRow(1000000000, inlineCell("A1000000000", "Ann"))),
         GridFileKind::sheetPastLastRow},
        {"repeated_rows.ods",
         odsWithTables(odsTable("<table:table-row>" + odsCell("Name") + "</table:table-row>"
                                "<table:table-row table:number-rows-repeated=\"1000000000\">"
                                "<table:table-cell/></table:table-row>"
                                "<table:table-row>" + odsCell("Ann") + "</table:table-row>")),
         GridFileKind::sheetPastLastRow},
        {"repeated_cells.ods",
         odsWithTables(odsTable("<table:table-row>" + odsCell("Name") + "</table:table-row>"
                                "<table:table-row><table:table-cell "
                                "table:number-columns-repeated=\"999999999\"/>" + odsCell("Ann") +
                                "</table:table-row>")),
         GridFileKind::cellPastLastColumn, 2},
        {"past_last_column.xlsx", xlsxWithSheet(kHeader + xlsxRow(2, inlineCell("XFE2", "Ann"))),
         GridFileKind::cellPastLastColumn, 2},
        {"huge_cell.xlsx",
         zipBytes(xlsxEntries(kHeader + xlsxRow(2, inlineCell("A2", "Ann")) +
                              xlsxRow(3, "<c r=\"B3\" t=\"s\"><v>0</v></c>"),
                              "<si><t>" + longText + "</t></si>")),
         GridFileKind::cellTooLong, 3},
        {"huge_inline_cell.xlsx", xlsxWithSheet(kHeader + xlsxRow(4, inlineCell("C4", longText))),
         GridFileKind::cellTooLong, 4},
        {"password.ods", passwordProtectedOds(), GridFileKind::protectedWorkbook},
        {"zipcrypto.xlsx", xlsxWithEncryptedPart("xl/workbook.xml"),
         GridFileKind::protectedWorkbook},
        {"zipcrypto_sheet.xlsx", xlsxWithEncryptedPart("xl/worksheets/grid.xml"),
         GridFileKind::protectedWorkbook},
        {"declared_4gib.ods",
         withDeclaredSize(odsWithTables(odsTable("")), "content.xml", 0xFFFFFFF0u),
         GridFileKind::oversizedWorkbook},
    };
}
