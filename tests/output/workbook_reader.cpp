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

std::string localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

void onStart(void* data, const char* name, const char** attributes) {
    auto* handlers = static_cast<XmlHandlers*>(data);
    Attributes map;
    for (int i = 0; attributes[i]; i += 2) map[localName(attributes[i])] = attributes[i + 1];
    if (handlers->start) handlers->start(localName(name), map);
}

void onEnd(void* data, const char* name) {
    auto* handlers = static_cast<XmlHandlers*>(data);
    if (handlers->end) handlers->end(localName(name));
}

void onText(void* data, const char* text, int length) {
    auto* handlers = static_cast<XmlHandlers*>(data);
    if (handlers->text) handlers->text(std::string(text, static_cast<std::size_t>(length)));
}

bool parseXml(const std::string& document, XmlHandlers handlers) {
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate("UTF-8"), &XML_ParserFree);
    XML_SetUserData(parser.get(), &handlers);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), 1) ==
           XML_STATUS_OK;
}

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
        column = column * 26 + (reference[i++] - 'A' + 1);
    }
    return {std::atoi(reference.c_str() + i) - 1, column - 1};
}

// Text of <si> or <is>: the <t> runs inside it, rich runs included.
struct TextCollector {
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
    if (!readEntry(archive, "xl/sharedStrings.xml", xml)) return strings;
    TextCollector current;
    parseXml(xml, {[&](const std::string& name, const Attributes&) {
                       if (name == "si") current = TextCollector();
                       current.start(name);
                   },
                   [&](const std::string& name) {
                       current.end(name);
                       if (name == "si") strings.push_back(current.text);
                   },
                   [&](const std::string& chunk) { current.add(chunk); }});
    return strings;
}

// The fonts and fills that each cell style (an <xf> of <cellXfs>) names.
std::vector<CellStyle> readStyles(zip_t* archive) {
    std::vector<CellStyle> fonts, styles;
    std::vector<std::string> fills;
    std::string xml;
    if (!readEntry(archive, "xl/styles.xml", xml)) return styles;
    std::string within;
    parseXml(xml, {[&](const std::string& name, const Attributes& a) {
                       if (name == "fonts" || name == "fills" || name == "cellXfs" ||
                           name == "cellStyleXfs") {
                           within = name;
                       } else if (within == "fonts") {
                           if (name == "font") fonts.emplace_back();
                           if (name == "b") fonts.back().bold = true;
                           if (name == "sz") fonts.back().size = std::atof(a.at("val").c_str());
                           if (name == "name") fonts.back().font = a.at("val");
                       } else if (within == "fills") {
                           if (name == "fill") fills.emplace_back();
                           if (name == "fgColor" && a.count("rgb")) fills.back() = a.at("rgb");
                       } else if (within == "cellXfs" && name == "xf") {
                           auto index = [&](const char* key) {
                               return static_cast<std::size_t>(std::atoi(a.at(key).c_str()));
                           };
                           CellStyle style = fonts.at(index("fontId"));
                           style.fill = fills.at(index("fillId"));
                           styles.push_back(style);
                       }
                   },
                   [&](const std::string& name) {
                       if (name == within) within.clear();
                   },
                   nullptr});
    return styles;
}

bool readChart(zip_t* archive, const std::string& entry, WorkbookChart& chart) {
    std::string xml;
    if (!readEntry(archive, entry, xml)) return false;
    bool inTitle = false, inTitleText = false, inPoint = false;
    return parseXml(xml, {[&](const std::string& name, const Attributes& a) {
                              if (name == "title") inTitle = true;
                              if (name == "t" && inTitle) inTitleText = true;
                              if (name == "ser") ++chart.series;
                              if (name == "showVal" && a.count("val") && a.at("val") == "1")
                                  chart.valuesShown = true;
                              if (name == "dPt") inPoint = true;
                              if (name == "srgbClr" && inPoint)
                                  chart.pointColours.push_back(a.at("val"));
                          },
                          [&](const std::string& name) {
                              if (name == "title") inTitle = false;
                              if (name == "t") inTitleText = false;
                              if (name == "dPt") inPoint = false;
                          },
                          [&](const std::string& chunk) {
                              if (inTitleText) chart.title += chunk;
                          }});
}

// The rows each chart of the one drawing covers, in the charts' order.
void readChartRows(zip_t* archive, std::vector<WorkbookChart>& charts) {
    std::string xml;
    if (!readEntry(archive, "xl/drawings/drawing1.xml", xml)) return;
    std::size_t chart = 0;
    std::string corner, element, row;
    parseXml(xml, {[&](const std::string& name, const Attributes&) {
                       if (name == "from" || name == "to") corner = name;
                       element = name;
                       if (name == "row") row.clear();
                   },
                   [&](const std::string& name) {
                       if (name == "row" && chart < charts.size()) {
                           (corner == "from" ? charts[chart].fromRow : charts[chart].toRow) =
                               std::atoi(row.c_str());
                       }
                       if (name == "twoCellAnchor") ++chart;
                       element.clear();
                   },
                   [&](const std::string& chunk) {
                       if (element == "row") row += chunk;
                   }});
}

bool readSheet(zip_t* archive, const std::string& entry, const std::vector<std::string>& shared,
               WorkbookSheet& sheet) {
    std::string xml;
    if (!readEntry(archive, entry, xml)) return false;
    std::pair<int, int> position;
    std::string type;
    int style = 0;
    bool inValue = false;
    std::string* headingText = nullptr;
    std::string value;
    TextCollector inline_;
    auto start = [&](const std::string& name, const Attributes& a) {
        if (name == "c") {
            position = cellPosition(a.count("r") ? a.at("r") : "");
            type = a.count("t") ? a.at("t") : "n";
            style = a.count("s") ? std::atoi(a.at("s").c_str()) : 0;
            value.clear();
            inline_ = TextCollector();
        } else if (name == "v") {
            inValue = true;
        } else if (name == "pane" && a.count("state") && a.at("state") == "frozen") {
            sheet.frozenTopLeft = a.count("topLeftCell") ? a.at("topLeftCell") : "";
        } else if (name == "autoFilter") {
            sheet.autoFilter = a.at("ref");
        } else if (name == "brk") {
            sheet.rowBreaks.push_back(std::atoi(a.at("id").c_str()));
        } else if (name == "col") {
            for (int c = std::atoi(a.at("min").c_str()); c <= std::atoi(a.at("max").c_str()); ++c)
                sheet.columnWidths[c - 1] = std::atof(a.at("width").c_str());
        } else if (name == "oddHeader") {
            headingText = &sheet.header;
        } else if (name == "oddFooter") {
            headingText = &sheet.footer;
        } else if (name == "pageSetup") {
            sheet.landscape = a.count("orientation") && a.at("orientation") == "landscape";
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
        if (name == "oddHeader" || name == "oddFooter") headingText = nullptr;
        if (name != "c") return;
        WorkbookCell cell;
        cell.style = style;
        if (type == "s") {
            cell.text = shared.at(static_cast<std::size_t>(std::atoi(value.c_str())));
        } else if (type == "inlineStr") {
            cell.text = inline_.text;
        } else {
            cell.isNumber = type == "n";
            cell.text = value;
        }
        sheet.cells[position] = cell;
        sheet.lastRow = std::max(sheet.lastRow, position.first);
    };
    auto text = [&](const std::string& chunk) {
        if (inValue) value += chunk;
        if (headingText) *headingText += chunk;
        inline_.add(chunk);
    };
    return parseXml(xml, {start, end, text});
}

struct SheetEntry {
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

std::string WorkbookSheet::joinedRows(int columns) const {
    std::string rows;
    for (int r = 0; r <= lastRow; ++r) {
        if (r > 0) rows += '\n';
        for (int c = 0; c < columns; ++c) rows += (c > 0 ? "," : "") + at(r, c);
    }
    return rows;
}

const WorkbookSheet* Workbook::sheet(const std::string& name) const {
    for (const WorkbookSheet& s : sheets) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

CellStyle Workbook::styleAt(const WorkbookSheet& sheet, int row, int column) const {
    auto found = sheet.cells.find({row, column});
    const std::size_t style = found == sheet.cells.end() ? 0u : std::size_t(found->second.style);
    return style < styles.size() ? styles[style] : CellStyle();
}

std::vector<std::string> Workbook::sheetNames() const {
    std::vector<std::string> names;
    for (const WorkbookSheet& s : sheets) names.push_back(s.name);
    return names;
}

Workbook readWorkbook(const std::string& path) {
    Workbook book;
    int error = 0;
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
                 titlesOf = std::atoi(a.at("localSheetId").c_str());
             }
         },
         [&](const std::string& name) {
             if (name == "definedName" && inDefinedName) {
                 inDefinedName = false;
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
    book.styles = readStyles(archive.get());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        WorkbookSheet sheet;
        sheet.name = entries[i].name;
        sheet.printTitleRows = printTitles[static_cast<int>(i)];
        if (!readSheet(archive.get(), "xl/" + targets[entries[i].relation], shared, sheet)) {
            return book;
        }
        book.sheets.push_back(sheet);
    }
    for (int n = 1;; ++n) {
        WorkbookChart chart;
        if (!readChart(archive.get(), "xl/charts/chart" + std::to_string(n) + ".xml", chart)) break;
        book.charts.push_back(chart);
    }
    readChartRows(archive.get(), book.charts);
    book.read = true;
    return book;
}
