/*
 * Turns the bytes of an .xlsx archive into a Workbook in two stages. The workbook part and its
 * relations part come first, since they give the order of the sheets and the archive entry behind
 * each one; the shared strings follow, because cells refer to them by index; then come the sheets
 * and last the chart titles. Each part is loaded whole into memory and streamed through expat,
 * with lambdas that keep their state in the enclosing function's locals. The query methods
 * afterwards work on the filled maps alone and need no archive.
 */
#include "workbook_reader.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <expat.h>
#include <zip.h>

namespace {

using Attributes = std::map<std::string, std::string>;

// Drives expat over one document: start and end of each element (names
// without their namespace prefix) and the character data between.
struct XmlHandlers {
    std::function<void(const std::string&, const Attributes&)> start;
    std::function<void(const std::string&)> end;
    std::function<void(const std::string&)> text;
};

// Prefixes differ between writers, so callers match on the bare name: "r:id" becomes "id", and a
// name without a colon stays whole.
std::string localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

void onStart(void* data, const char* name, const char** attributes) {
    auto* handlers = static_cast<XmlHandlers*>(data);
    Attributes map;
    // Expat hands over names and values alternately in one array ended by a null, hence the step
    // of 2.
    for (int i = 0; attributes[i]; i += 2) map[localName(attributes[i])] = attributes[i + 1];
    if (handlers->start) handlers->start(localName(name), map);
}

void onEnd(void* data, const char* name) {
    auto* handlers = static_cast<XmlHandlers*>(data);
    if (handlers->end) handlers->end(localName(name));
}

// Expat's text is not null-terminated, so the length has to bound the copy. One run of text may
// arrive in several calls, which is why the text handlers here append and leave it to an end
// handler to take the result.
void onText(void* data, const char* text, int length) {
    auto* handlers = static_cast<XmlHandlers*>(data);
    if (handlers->text) handlers->text(std::string(text, static_cast<std::size_t>(length)));
}

// The handlers are a by-value parameter that expat reaches through a pointer, so they live exactly
// as long as the parse. An empty handler is skipped by the callbacks. The final 1 says that the
// whole document is in this one call, so a truncated one is reported as an error.
bool parseXml(const std::string& document, XmlHandlers handlers) {
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate("UTF-8"), &XML_ParserFree);
    XML_SetUserData(parser.get(), &handlers);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), 1) ==
           XML_STATUS_OK;
}

// True only when the entry exists and was read to its full uncompressed size. A failed read gives
// -1 and a short one a smaller count, so both fail the comparison, but bytes has been overwritten
// by then.
bool readEntry(zip_t* archive, const std::string& name, std::string& bytes) {
    zip_stat_t status;
    if (zip_stat(archive, name.c_str(), 0, &status) != 0) return false;
    zip_file_t* entry = zip_fopen(archive, name.c_str(), 0);
    if (!entry) return false;
    bytes.assign(status.size, '\0');
    zip_int64_t got = zip_fread(entry, bytes.data(), status.size);
    zip_fclose(entry);
    return got == static_cast<zip_int64_t>(status.size);
}

// "AB12" -> (11, 27): row and column from 0.
std::pair<int, int> cellPosition(const std::string& reference) {
    int column = 0;
    std::size_t i = 0;
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z') {
        // Letters are digits 1 to 26 in base 26: for "AB", A gives 1, then B gives 1 * 26 + 2 =
        // 28, which is column 27 from 0.
        column = column * 26 + (reference[i++] - 'A' + 1);
    }
    // The digits start where the letters stopped. An empty reference gives (-1, -1), which leaves
    // lastRow alone.
    return {std::atoi(reference.c_str() + i) - 1, column - 1};
}

// Text of <si> or <is>: the <t> runs inside it, rich runs included.
struct TextCollector {
    // Set only between the start and end of a t element, so white space between other elements is
    // dropped. Two rich runs "Tra" and "ck" join to "Track".
    bool inText = false;
    std::string text;
    void start(const std::string& name) {
        if (name == "t") inText = true;
    }
    void end(const std::string& name) {
        if (name == "t") inText = false;
    }
    void add(const std::string& chunk) {
        if (inText) text += chunk;
    }
};

std::vector<std::string> readSharedStrings(zip_t* archive) {
    std::vector<std::string> strings;
    std::string xml;
    // A workbook may do without this part, for instance when its texts are inline, so its absence
    // gives an empty list and no error.
    if (!readEntry(archive, "xl/sharedStrings.xml", xml)) return strings;
    TextCollector current;
    parseXml(xml, {[&](const std::string& name, const Attributes&) {
                       if (name == "si") current = TextCollector();
                       current.start(name);
                   },
                   [&](const std::string& name) {
                       current.end(name);
                       // Empty strings are kept too, since a cell names its string by its place in
                       // this list.
                       if (name == "si") strings.push_back(current.text);
                   },
                   [&](const std::string& chunk) { current.add(chunk); }});
    return strings;
}

// The text of each chart part's title runs.
std::vector<std::string> readChartTitles(zip_t* archive) {
    std::vector<std::string> titles;
    const std::string prefix = "xl/charts/chart";
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        std::string xml;
        // The prefix test passes over relation parts, as "xl/charts/_rels/chart1.xml.rels" differs
        // from it right after the folder.
        if (!name || std::string(name).compare(0, prefix.size(), prefix) != 0) continue;
        if (!readEntry(archive, name, xml)) continue;
        bool inTitle = false, inText = false;
        std::string title;
        parseXml(xml, {[&](const std::string& element, const Attributes&) {
                           // A title element anywhere in the part counts, so an axis title's text
                           // is appended to the chart's own.
                           inTitle = inTitle || element == "title";
                           inText = inTitle && element == "t";
                       },
                       [&](const std::string& element) {
                           if (element == "t") inText = false;
                           if (element == "title") inTitle = false;
                       },
                       [&](const std::string& chunk) {
                           if (inText) title += chunk;
                       }});
        // Pushed even when empty, so each chart part that could be read has its entry.
        titles.push_back(title);
    }
    return titles;
}

// Fills the sheet while parsing: a cell's start resets the per-cell state, its children fill that
// state, and its end stores the cell. On false the sheet may be partly filled.
bool readSheet(zip_t* archive, const std::string& entry, const std::vector<std::string>& shared,
               WorkbookSheet& sheet) {
    std::string xml;
    if (!readEntry(archive, entry, xml)) return false;
    std::pair<int, int> position;
    std::string type;
    bool inValue = false;
    std::string value;
    TextCollector inline_;
    auto start = [&](const std::string& name, const Attributes& a) {
        if (name == "c") {
            position = cellPosition(a.count("r") ? a.at("r") : "");
            // The format's default type is a number, so a cell without the attribute is one.
            type = a.count("t") ? a.at("t") : "n";
            value.clear();
            inline_ = TextCollector();
        } else if (name == "v") {
            inValue = true;
        } else if (name == "pane" && a.count("state") && a.at("state") == "frozen") {
            sheet.frozenTopLeft = a.count("topLeftCell") ? a.at("topLeftCell") : "";
        } else if (name == "autoFilter") {
            sheet.autoFilter = a.at("ref");
        } else if (name == "brk") {
            // The id counts the row above the break from 1, which is the same number as the row
            // below it from 0: id 5 puts the sixth row, index 5, on the new page.
            sheet.rowBreaks.push_back(std::atoi(a.at("id").c_str()));
        } else if (name == "col") {
            // One element covers a range counted from 1: min 2 and max 4 set the widths of columns
            // 1, 2 and 3.
            for (int c = std::atoi(a.at("min").c_str()); c <= std::atoi(a.at("max").c_str()); ++c)
                sheet.columnWidths[c - 1] = std::atof(a.at("width").c_str());
        } else if (name == "pageSetup") {
            if (a.count("scale")) sheet.printScale = std::atoi(a.at("scale").c_str());
            if (a.count("fitToHeight")) sheet.fitToHeight = std::atoi(a.at("fitToHeight").c_str());
        } else if (name == "pageSetUpPr") {
            sheet.fitToPage = a.count("fitToPage") && a.at("fitToPage") == "1";
        }
        inline_.start(name);
    };
    auto end = [&](const std::string& name) {
        inline_.end(name);
        if (name == "v") inValue = false;
        if (name != "c") return;
        WorkbookCell cell;
        if (type == "s") {
            // For this type the value is an index into the shared strings, not the text itself.
            cell.text = shared.at(static_cast<std::size_t>(std::atoi(value.c_str())));
        } else if (type == "inlineStr") {
            cell.text = inline_.text;
        } else {
            cell.isNumber = type == "n";
            cell.text = value;
        }
        sheet.cells[position] = cell;
        // A cell without a value is stored as well, with empty text, and so counts here.
        sheet.lastRow = std::max(sheet.lastRow, position.first);
    };
    auto text = [&](const std::string& chunk) {
        if (inValue) value += chunk;
        inline_.add(chunk);
    };
    return parseXml(xml, {start, end, text});
}

struct SheetEntry {
    // The relation is the id that the relations part maps to the sheet's path under "xl/".
    std::string name, relation;
};

}  // namespace

std::string WorkbookSheet::at(int row, int column) const {
    auto found = cells.find({row, column});
    return found == cells.end() ? "" : found->second.text;
}

bool WorkbookSheet::isNumberAt(int row, int column) const {
    auto found = cells.find({row, column});
    return found != cells.end() && found->second.isNumber;
}

// Cells missing from the map leave their place empty, so with 3 columns a row holding only "x" in
// the second gives ",x,". Texts are joined as they are, without quoting. A sheet without cells
// gives "".
std::string WorkbookSheet::joinedRows(int columns) const {
    std::string rows;
    for (int r = 0; r <= lastRow; ++r) {
        if (r > 0) rows += '\n';
        for (int c = 0; c < columns; ++c) rows += (c > 0 ? "," : "") + at(r, c);
    }
    return rows;
}

// Matches the name exactly. The pointer leads into sheets, so it holds only while the workbook
// lives and that vector is unchanged; null when no sheet has the name.
const WorkbookSheet* Workbook::sheet(const std::string& name) const {
    for (const WorkbookSheet& s : sheets) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::vector<std::string> Workbook::sheetNames() const {
    std::vector<std::string> names;
    for (const WorkbookSheet& s : sheets) names.push_back(s.name);
    return names;
}

Workbook readWorkbook(const std::string& path) {
    Workbook book;
    int error = 0;
    // Discarding closes the archive without writing anything back, on every return path.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive) return book;

    std::string workbookXml, relationsXml;
    if (!readEntry(archive.get(), "xl/workbook.xml", workbookXml) ||
        !readEntry(archive.get(), "xl/_rels/workbook.xml.rels", relationsXml)) {
        return book;
    }
    std::vector<SheetEntry> entries;
    std::map<int, std::string> printTitles;  // by sheet position
    int titlesOf = -1;
    std::string definedName;
    bool inDefinedName = false;
    bool parsed = parseXml(
        workbookXml,
        {[&](const std::string& name, const Attributes& a) {
             if (name == "sheet") entries.push_back({a.at("name"), a.at("id")});
             if (name == "definedName" && a.at("name") == "_xlnm.Print_Titles") {
                 inDefinedName = true;
                 definedName.clear();
                 // The id is the sheet's position from 0, the same index its entry has in entries.
                 titlesOf = std::atoi(a.at("localSheetId").c_str());
             }
         },
         [&](const std::string& name) {
             if (name == "definedName" && inDefinedName) {
                 inDefinedName = false;
                 // Cuts the sheet name off: "Results!$3:$3" leaves "$3:$3". Searching from the end
                 // copes with a "!" inside the sheet name, and without any "!" npos + 1 wraps to 0
                 // and keeps the whole text.
                 printTitles[titlesOf] = definedName.substr(definedName.rfind('!') + 1);
             }
         },
         [&](const std::string& chunk) {
             if (inDefinedName) definedName += chunk;
         }});
    std::map<std::string, std::string> targets;
    parsed = parsed && parseXml(relationsXml, {[&](const std::string& name, const Attributes& a) {
                                                  if (name == "Relationship")
                                                      targets[a.at("Id")] = a.at("Target");
                                              },
                                              nullptr, nullptr});
    if (!parsed) return book;

    std::vector<std::string> shared = readSharedStrings(archive.get());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        WorkbookSheet sheet;
        sheet.name = entries[i].name;
        // A sheet without print titles gets an empty string here.
        sheet.printTitleRows = printTitles[static_cast<int>(i)];
        if (!readSheet(archive.get(), "xl/" + targets[entries[i].relation], shared, sheet)) {
            // Sheets read before this one stay in the book, so callers must go by read and not by
            // whether sheets is empty.
            return book;
        }
        book.sheets.push_back(sheet);
    }
    book.chartTitles = readChartTitles(archive.get());
    // Set last, so each earlier return reports the workbook as unread.
    book.read = true;
    return book;
}
