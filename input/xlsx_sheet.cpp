#include "input/xlsx_sheet.h"

#include <cstdlib>
#include <string>
#include <vector>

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
                        XmlHandler& handler) {
    return parseXmlPart(archive, name, handler, XmlNaming::asWritten);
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
        if (inText_) text_.append(text);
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

class SharedStrings : public XmlHandler {
public:
    std::vector<std::string> strings;
    void startElement(XmlName name, const char**) override {
        if (named(name, "si")) inItem_ = true;
        if (inItem_) text_.start(name);
    }
    void endElement(XmlName name) override {
        if (!inItem_) return;
        text_.end(name);
        if (named(name, "si")) {
            strings.push_back(text_.text());
            held_ += sizeof(std::string) + text_.text().size();
            text_.clear();
            inItem_ = false;
        }
    }
    void characters(std::string_view text) override {
        if (inItem_) text_.characters(text);
    }
    // Each string, even an empty one, costs far more memory than its few
    // bytes of XML: a small file of empty items must not take gigabytes.
    bool failed() const override { return held_ > SheetTextBuilder::kTextLimit; }

private:
    RichText text_;
    bool inItem_ = false;
    std::size_t held_ = 0;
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
    SheetCells(const std::vector<std::string>& shared, std::size_t rowWidth)
        : shared_(shared), builder_(rowWidth) {}

    void startElement(XmlName name, const char** attributes) override {
        if (inInline_) text_.start(name);
        if (named(name, "row")) startRow(attributes);
        else if (named(name, "c")) startCell(attributes);
        else if (named(name, "v") && inCell_) inValue_ = true;
        else if (named(name, "is") && inCell_) inInline_ = true;
    }
    void endElement(XmlName name) override {
        if (inInline_) text_.end(name);
        if (named(name, "v")) inValue_ = false;
        else if (named(name, "is")) inInline_ = false;
        else if (named(name, "c") && inCell_) endCell();
        else if (named(name, "row") && inRow_) endRow();
    }
    void characters(std::string_view text) override {
        if (inValue_) value_.append(text);
        if (inInline_) text_.characters(text);
    }
    bool failed() const override { return failed_ || builder_.tooLarge(); }
    SheetText finish() && { return std::move(builder_).finish(); }

private:
    void startRow(const char** attributes) {
        const char* number = xmlAttribute(attributes, {}, "r");
        rowNumber_ = number ? rowNumberOf(number) : 0;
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
        row_.addCell(cellText());
        inCell_ = inValue_ = inInline_ = false;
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
            return shared_[static_cast<std::size_t>(index)];
        }
        if (type_ == CellType::boolean)
            return value_.empty() ? "" : value_ == "0" ? "FALSE" : "TRUE";
        if (type_ == CellType::number && value_.find_first_of(".eE") != std::string::npos) {
            number_ = storedNumberText(value_);
            return number_;
        }
        return value_;  // plain numbers, formula strings, error codes, dates
    }

    const std::vector<std::string>& shared_;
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
    bool failed_ = false;
};

}  // namespace

std::optional<SheetText> readXlsxSheet(const ZipArchive& archive, std::size_t rowWidth) {
    FirstSheetId first;
    if (parsePart(archive, kWorkbookPart, first) != XmlPartResult::done) return std::nullopt;
    // A workbook without a sheet is an empty grid.
    if (first.id.empty()) return SheetText{};
    WorkbookRelations relations(first.id);
    if (parsePart(archive, kWorkbookRelations, relations) != XmlPartResult::done ||
        relations.sheetTarget.empty()) {
        return std::nullopt;
    }
    SharedStrings shared;
    const std::string sharedPart = relations.sharedStringsTarget.empty()
                                       ? kDefaultSharedStrings
                                       : partPath(relations.sharedStringsTarget);
    if (parsePart(archive, sharedPart, shared) == XmlPartResult::unreadable) return std::nullopt;
    SheetCells cells(shared.strings, rowWidth);
    if (parsePart(archive, partPath(relations.sheetTarget), cells) != XmlPartResult::done) {
        return std::nullopt;
    }
    return std::move(cells).finish();
}
