/*
 * Turns a comma-separated grid into a small one-sheet .xlsx package. sheetParts reads the rows
 * once and builds the sheet and its shared string table together; writeGridAsXlsx then packs both
 * with three fixed parts through libzip. String indices, relation ids and part names refer to one
 * another across the parts, so a change to one must be carried into the others.
 */
#include "workbook_writer.h"

#include <zip.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/"
    "vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
const char* kWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Grid\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
// Targets are relative to the xl folder, so worksheets/sheet1.xml means the archive entry
// xl/worksheets/sheet1.xml. The id rId1 is the one the sheet element in kWorkbook asks for.
const char* kRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}

bool isNumber(const std::string& cell) {
    return !cell.empty() && cell.find_first_not_of("0123456789") == std::string::npos;
}

// Counts in letters without a zero digit, hence the minus one before each division: index 25 gives
// Z; index 26 becomes 27, yields A, leaves 1, yields A again, and gives AA.
std::string columnName(std::size_t index) {
    std::string name;
    for (++index; index > 0; index = (index - 1) / 26)
        name.insert(name.begin(), 'A' + (index - 1) % 26);
    return name;
}

struct Parts {
    std::string sheet, strings;
};

Parts sheetParts(std::istream& csv) {
    std::unordered_map<std::string, std::size_t> indexOf;
    std::vector<std::string> strings;
    std::ostringstream sheet;
    sheet << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://"
             "schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    std::string line;
    for (std::size_t row = 1; std::getline(csv, line); ++row) {
        sheet << "<row r=\"" << row << "\">";
        std::istringstream cells(line);
        std::string cell;
        for (std::size_t column = 0; std::getline(cells, cell, ','); ++column) {
            // The column still advances, so in row 2 the line a,,5 fills A2 and C2.
            if (cell.empty()) continue;
            sheet << "<c r=\"" << columnName(column) << row << '"';
            if (isNumber(cell)) {
                sheet << "><v>" << cell << "</v></c>";
                continue;
            }
            // The size before the push is the index a new text will get; for a known text emplace
            // keeps the first index. Sailing, Art, Sailing give 0, 1, 0.
            auto [at, added] = indexOf.emplace(cell, strings.size());
            if (added) strings.push_back(cell);
            sheet << " t=\"s\"><v>" << at->second << "</v></c>";
        }
        sheet << "</row>";
    }
    sheet << "</sheetData></worksheet>";
    std::string shared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://"
                         "schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // Written from the vector, as the map has no order and the sheet refers to texts by position.
    for (const std::string& text : strings) shared += "<si><t>" + escaped(text) + "</t></si>";
    return {sheet.str(), shared + "</sst>"};
}

}  // namespace

std::string writeGridAsXlsx(const std::string& csvPath, const std::string& xlsxPath) {
    std::ifstream csv(csvPath, std::ios::binary);
    if (!csv) return {};
    const Parts parts = sheetParts(csv);
    int error = 0;
    zip_t* archive = zip_open(xlsxPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) return {};
    // The array must outlive zip_close: the sources made below point into these strings without
    // copying, and libzip reads them only when it closes the archive.
    const std::pair<const char*, std::string> entries[] = {
        {"[Content_Types].xml", kContentTypes}, {"xl/workbook.xml", kWorkbook},
        {"xl/_rels/workbook.xml.rels", kRelations}, {"xl/worksheets/sheet1.xml", parts.sheet},
        {"xl/sharedStrings.xml", parts.strings}};
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
    }
    return zip_close(archive) == 0 ? xlsxPath : std::string();
}
