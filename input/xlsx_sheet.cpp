#include "input/xlsx_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/sheet_reading.h"
#include "input/stored_number.h"
#include "input/xml_part.h"

namespace {

const std::string kWorkbookPart = "xl/workbook.xml";
const std::string kWorkbookRelations = "xl/_rels/workbook.xml.rels";
const std::string kDefaultSharedStrings = "xl/sharedStrings.xml";

// Elements are matched by local name: transitional and strict files put
// the same elements in different namespaces, and writers pick prefixes.
bool named(XmlName name, std::string_view local) { return name.local == local; }

// The relationship id of a sheet is the one prefixed "id" attribute
// (r:id, whatever the prefix).
const char* relationshipId(const char** attributes) {
    for (const char** attribute = attributes; *attribute != nullptr; attribute += 2) {
        std::string_view name(attribute[0]);
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos && name.substr(colon + 1) == "id") {
            return attribute[1];
        }
    }
    return nullptr;
}

// Every part is matched by local names, so none needs its namespaces.
XmlPartResult parsePart(const ZipArchive& archive, const std::string& name,
                        XmlHandler& handler, XmlBudget& budget) {
    return parseXmlPart(archive, name, handler, budget, XmlNaming::asWritten);
}

class FirstSheetId : public XmlHandler {
public:
    std::string id;
    void startElement(XmlName name, const char** attributes) override {
        if (!id.empty() || !named(name, "sheet")) return;
        if (const char* found = relationshipId(attributes)) id = found;
    }
    void endElement(XmlName) override {}
    void characters(std::string_view) override {}
};

class WorkbookRelations : public XmlHandler {
public:
    explicit WorkbookRelations(std::string sheetId) : sheetId_(std::move(sheetId)) {}
    std::string sheetTarget;
    std::string sharedStringsTarget;

    void startElement(XmlName name, const char** attributes) override {
        if (!named(name, "Relationship")) return;
        const char* id = xmlAttribute(attributes, {}, "Id");
        const char* type = xmlAttribute(attributes, {}, "Type");
        const char* target = xmlAttribute(attributes, {}, "Target");
        if (id == nullptr || target == nullptr) return;
        if (sheetId_ == id) sheetTarget = target;
        std::string_view typeText = type ? type : "";
        if (typeText.size() >= 14 && typeText.substr(typeText.size() - 14) == "/sharedStrings") {
            sharedStringsTarget = target;
        }
    }
    void endElement(XmlName) override {}
    void characters(std::string_view) override {}

private:
    std::string sheetId_;
};

// Targets are relative to the workbook's folder, or absolute in the archive.
std::string partPath(const std::string& target) {
    if (!target.empty() && target.front() == '/') return target.substr(1);
    std::vector<std::string> parts{"xl"};
    std::size_t start = 0;
    while (start <= target.size()) {
        std::size_t slash = target.find('/', start);
        if (slash == std::string::npos) slash = target.size();
        const std::string part = target.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string path;
    for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
    return path;
}

// Rich text: the runs are joined, the phonetic guide (rPh) is left out.
class RichText {
public:
    void start(XmlName name) {
        if (named(name, "rPh")) ++phoneticDepth_;
        if (named(name, "t") && phoneticDepth_ == 0) inText_ = true;
    }
    void end(XmlName name) {
        if (named(name, "rPh")) --phoneticDepth_;
        if (named(name, "t")) inText_ = false;
    }
    void characters(std::string_view text) {
        if (inText_) appendCellText(text_, text);
    }
    const std::string& text() const { return text_; }
    // Ready for the next item; the text's room is kept for it.
    void clear() {
        text_.clear();
        phoneticDepth_ = 0;
        inText_ = false;
    }

private:
    std::string text_;
    int phoneticDepth_ = 0;
    bool inText_ = false;
};

// The shared strings, kept end to end in one text: a workbook may list
// millions of them, and a string of its own each would cost far more than
// their bytes. One longer than a cell holds is not kept, only noted, since
// only a cell that uses it is refused.
class SharedStrings : public XmlHandler {
public:
    explicit SharedStrings(std::size_t limit) : limit_(limit) {}

    std::size_t size() const { return ends_.size(); }
    std::string_view text(std::size_t index) const {
        const std::size_t start = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(all_).substr(start, ends_[index] - start);
    }
    bool tooLong(std::size_t index) const {
        return std::binary_search(tooLong_.begin(), tooLong_.end(), index);
    }

    void startElement(XmlName name, const char**) override {
        if (named(name, "si")) inItem_ = true;
        if (inItem_) text_.start(name);
    }
    void endElement(XmlName name) override {
        if (!inItem_) return;
        text_.end(name);
        if (named(name, "si")) {
            const std::string& item = text_.text();
            if (isTooLongForACell(item)) {
                tooLong_.push_back(ends_.size());
            } else {
                all_ += item;
            }
            ends_.push_back(static_cast<std::uint32_t>(all_.size()));
            text_.clear();
            inItem_ = false;
        }
    }
    void characters(std::string_view text) override {
        if (inItem_) text_.characters(text);
    }
    // What the strings hold counts against the grid text's limit.
    bool failed() const override {
        return all_.size() + sizeof(std::uint32_t) * (ends_.size() + tooLong_.size()) > limit_;
    }

private:
    std::size_t limit_;
    std::string all_;
    std::vector<std::uint32_t> ends_;
    std::vector<std::size_t> tooLong_;  // ascending
    RichText text_;
    bool inItem_ = false;
};

// "B7" names column 2; a reference that is not one gives 0. Sheets have at
// most three column letters (XFD).
std::int64_t columnOf(const char* reference) {
    std::int64_t column = 0;
    int letters = 0;
    for (; *reference >= 'A' && *reference <= 'Z'; ++reference) {
        if (++letters > 3) return 0;
        column = column * 26 + (*reference - 'A' + 1);
    }
    return column;
}

std::int64_t rowNumberOf(const char* text) {
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && number > 0 ? number : 0;
}

// A shared-string index: digits only; -1 otherwise.
std::int64_t indexOf(const std::string& text) {
    if (text.empty() || text.size() > 12 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

// The cell types whose text is not the stored value as it is.
enum class CellType { number, shared, inlineString, boolean, asStored };

CellType cellTypeOf(std::string_view type) {
    if (type == "n") return CellType::number;
    if (type == "s") return CellType::shared;
    if (type == "inlineStr") return CellType::inlineString;
    if (type == "b") return CellType::boolean;
    return CellType::asStored;  // formula strings, error codes, dates
}

class SheetCells : public XmlHandler {
public:
    SheetCells(const SharedStrings& shared, std::size_t rowWidth, std::size_t textLimit)
        : shared_(shared), builder_(rowWidth, textLimit), row_(textLimit) {}

    // Once refused, the rest of the piece being parsed is only read over.
    void startElement(XmlName name, const char** attributes) override {
        if (failed()) return;
        if (inInline_) text_.start(name);
        if (named(name, "row")) startRow(attributes);
        else if (named(name, "c")) startCell(attributes);
        else if (named(name, "v") && inCell_) inValue_ = true;
        else if (named(name, "is") && inCell_) inInline_ = true;
    }
    void endElement(XmlName name) override {
        if (failed()) return;
        if (inInline_) text_.end(name);
        if (named(name, "v")) inValue_ = false;
        else if (named(name, "is")) inInline_ = false;
        else if (named(name, "c") && inCell_) endCell();
        else if (named(name, "row") && inRow_) endRow();
    }
    void characters(std::string_view text) override {
        if (inValue_) appendCellText(value_, text);
        if (inInline_) text_.characters(text);
    }
    bool failed() const override {
        return failed_ || builder_.refused() || row_.refusal() != SheetRefusal::none;
    }
    bool damaged() const { return failed_; }
    // A row refused before its end is named by the number it has.
    SheetTextBuilder finish() && {
        if (inRow_) builder_.refuseRow(row_, rowNumber_);
        return std::move(builder_);
    }

private:
    void startRow(const char** attributes) {
        const char* number = xmlAttribute(attributes, {}, "r");
        rowNumber_ = number ? rowNumberOf(number) : 0;
        builder_.beginRow(rowNumber_);
        row_.clear();
        inRow_ = true;
    }
    void endRow() {
        // Rows out of order or unnumbered follow the row before them.
        builder_.addRow(row_, 1, rowNumber_ >= builder_.nextRowNumber() ? rowNumber_ : 0);
        inRow_ = false;
    }
    void startCell(const char** attributes) {
        type_ = CellType::number;
        for (const char** attribute = attributes; *attribute != nullptr; attribute += 2) {
            const std::string_view name(attribute[0]);
            if (name == "r") row_.skipToColumn(columnOf(attribute[1]));
            if (name == "t") type_ = cellTypeOf(attribute[1]);
        }
        value_.clear();
        text_.clear();
        inCell_ = true;
    }
    void endCell() {
        const std::string_view text = cellText();
        if (usesTooLongString_) {
            row_.refuse(SheetRefusal::cellTooLong);
        } else {
            row_.addCell(text);
        }
        inCell_ = inValue_ = inInline_ = usesTooLongString_ = false;
    }
    // A view into the shared strings or this cell's own text.
    std::string_view cellText() {
        if (type_ == CellType::inlineString) return text_.text();
        if (type_ == CellType::shared) {
            if (value_.empty()) return {};  // a styled cell that lost its text
            const std::int64_t index = indexOf(value_);
            if (index < 0 || static_cast<std::size_t>(index) >= shared_.size()) {
                failed_ = true;
                return {};
            }
            usesTooLongString_ = shared_.tooLong(static_cast<std::size_t>(index));
            return shared_.text(static_cast<std::size_t>(index));
        }
        if (type_ == CellType::boolean)
            return value_.empty() ? "" : value_ == "0" ? "FALSE" : "TRUE";
        if (type_ == CellType::number && value_.find_first_of(".eE") != std::string::npos) {
            number_ = storedNumberText(value_);
            return number_;
        }
        return value_;  // plain numbers, formula strings, error codes, dates
    }

    const SharedStrings& shared_;
    SheetTextBuilder builder_;
    SheetRow row_;
    RichText text_;
    CellType type_ = CellType::number;
    std::string value_;
    std::string number_;
    std::int64_t rowNumber_ = 0;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    bool usesTooLongString_ = false;
    bool failed_ = false;
};

}  // namespace

GridFileReading readXlsxSheet(const ZipArchive& archive, std::size_t rowWidth,
                              const WorkbookLimits& limits) {
    XmlBudget budget{limits.elements};
    FirstSheetId first;
    XmlPartResult read = parsePart(archive, kWorkbookPart, first, budget);
    if (read != XmlPartResult::done) return failedPart(read);
    // A workbook without a sheet is an empty grid.
    if (first.id.empty()) return {GridFileKind::workbook, {}};
    WorkbookRelations relations(first.id);
    read = parsePart(archive, kWorkbookRelations, relations, budget);
    if (read != XmlPartResult::done) return failedPart(read);
    if (relations.sheetTarget.empty()) return {GridFileKind::unreadableWorkbook, {}};
    SharedStrings shared(limits.textBytes);
    const std::string sharedPart = relations.sharedStringsTarget.empty()
                                       ? kDefaultSharedStrings
                                       : partPath(relations.sharedStringsTarget);
    read = parsePart(archive, sharedPart, shared, budget);
    if (shared.failed()) return {GridFileKind::oversizedWorkbook, {}};
    if (read != XmlPartResult::done && read != XmlPartResult::missing) return failedPart(read);
    SheetCells cells(shared, rowWidth, limits.textBytes);
    read = parsePart(archive, partPath(relations.sheetTarget), cells, budget);
    if (cells.damaged() || (read != XmlPartResult::done && !cells.failed())) {
        return failedPart(read);
    }
    return finishedSheet(std::move(cells).finish());
}
