/*
 * Turns the first table of an .ods archive's content into grid text. The manifest is parsed first
 * for signs of encryption; then the content passes through ContentCells as start tags, characters
 * and end tags. A cell's text gathers in cell_ and joins row_ when the cell ends, and row_ goes to
 * builder_ when the row ends. Repeat counts stand on start tags, so they are held until the
 * matching end tag uses them.
 */
#include "input/ods_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "input/sheet_reading.h"
#include "input/xml_part.h"

namespace {

const std::string kContentPart = "content.xml";
const std::string kManifestPart = "META-INF/manifest.xml";

constexpr std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kDrawing = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
constexpr std::string_view kManifest = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// More blanks than this in one text:s is no cell anyone typed.
constexpr long kMostSpaces = 1 << 16;
constexpr long long kMostRepeats = 1LL << 31;

// A missing, unreadable or non-positive count reads as 1, so "0" still gives one cell or row. On
// overflow strtoll returns its largest value, which is then cut to `most`.
long long countAttribute(const char** attributes, std::string_view space, std::string_view local,
                         long long most) {
    const char* text = xmlAttribute(attributes, space, local);
    if (text == nullptr) return 1;
    char* end = nullptr;
    const long long count = std::strtoll(text, &end, 10);
    if (end == text || count < 1) return 1;
    return std::min(count, most);
}

// A workbook saved with a password keeps its parts encrypted and says so
// in its manifest, for each part, with how to decrypt it.
class EncryptionNoted : public XmlHandler {
public:
    bool noted = false;
    void startElement(XmlName name, const char**) override {
        noted = noted || name.is(kManifest, "encryption-data");
    }
    void endElement(XmlName) override {}
    void characters(std::string_view) override {}
};

class ContentCells : public XmlHandler {
public:
    ContentCells(std::size_t rowWidth, std::size_t textLimit)
        : builder_(rowWidth, textLimit), row_(textLimit) {}

    // Once refused, the rest of the piece being parsed is only read over.
    void startElement(XmlName name, const char** attributes) override {
        if (failed()) return;
        // Inside a skipped element each start tag goes one deeper and each end tag one back: a
        // comment sets 1, its paragraph makes 2, and their end tags bring it to 0. Once the first
        // table is done the depth stays 0.
        if (skipDepth_ > 0 || tablesDone_) {
            skipDepth_ += skipDepth_ > 0;
            return;
        }
        if (name.is(kTable, "table")) {
            // A table nested in a cell makes this 2, and its rows and cells are passed over until
            // it ends.
            ++tableDepth_;
        } else if (tableDepth_ != 1) {
            return;
        } else if (inCell_) {
            startInCell(name, attributes);
        } else if (name.is(kTable, "table-row")) {
            rowRepeat_ = countAttribute(attributes, kTable, "number-rows-repeated", kMostRepeats);
            builder_.beginRow();
            row_.clear();
            inRow_ = true;
        } else if (name.is(kTable, "table-cell") || name.is(kTable, "covered-table-cell")) {
            // A covered cell, hidden under a merged one, still takes its column; without it the
            // cells after it would shift left.
            cellRepeat_ =
                countAttribute(attributes, kTable, "number-columns-repeated", kMostRepeats);
            cell_.clear();
            paragraphs_ = paragraphDepth_ = 0;
            inCell_ = true;
        }
    }

    void endElement(XmlName name) override {
        if (failed()) return;
        if (skipDepth_ > 0) {
            --skipDepth_;
            return;
        }
        if (tablesDone_) return;
        if (name.is(kTable, "table")) {
            // Only the first table is the grid; the sheets after it are read
            // over and not kept.
            tablesDone_ = --tableDepth_ == 0;
        } else if (tableDepth_ != 1) {
            return;
        } else if (name.is(kTable, "table-cell") || name.is(kTable, "covered-table-cell")) {
            if (inCell_) row_.addCell(cell_, cellRepeat_);
            inCell_ = false;
        } else if (inCell_) {
            if (name.is(kText, "p") || name.is(kText, "h")) --paragraphDepth_;
        } else if (name.is(kTable, "table-row")) {
            builder_.addRow(row_, rowRepeat_);
            inRow_ = false;
        }
    }

    void characters(std::string_view text) override {
        // Text between a cell's elements, such as indentation, lies outside its paragraphs and is
        // dropped.
        if (inCell_ && paragraphDepth_ > 0 && skipDepth_ == 0) appendCellText(cell_, text);
    }

    bool failed() const override {
        return builder_.refused() || row_.refusal() != SheetRefusal::none;
    }
    // A row refused before its end is named by the row it would have been.
    SheetTextBuilder finish() && {
        // A refusal in a cell makes failed() true, so the row's end tag is ignored and addRow
        // never hands the refusal to the builder. inRow_ is then still set, and it is handed over
        // here.
        if (inRow_) builder_.refuseRow(row_);
        return std::move(builder_);
    }

private:
    void startInCell(XmlName name, const char** attributes) {
        // Comments and drawings anchored to a cell are not what it shows.
        if (name.is(kOffice, "annotation") || name.space == kDrawing) {
            skipDepth_ = 1;
        } else if (name.is(kText, "p") || name.is(kText, "h")) {
            // The LF goes before each paragraph but the first, so none trails the last one.
            // SheetRow later turns it into a blank and notes the line.
            if (paragraphs_++ > 0) appendCellText(cell_, 1, '\n');
            ++paragraphDepth_;
        } else if (name.is(kText, "s")) {
            const long long spaces = countAttribute(attributes, kText, "c", kMostSpaces);
            appendCellText(cell_, static_cast<std::size_t>(spaces), ' ');
        } else if (name.is(kText, "tab")) {
            appendCellText(cell_, 1, '\t');
        } else if (name.is(kText, "line-break")) {
            appendCellText(cell_, 1, '\n');
        }
    }

    SheetTextBuilder builder_;
    SheetRow row_;
    std::string cell_;
    long long rowRepeat_ = 1;
    long long cellRepeat_ = 1;
    int tableDepth_ = 0;
    int skipDepth_ = 0;
    int paragraphDepth_ = 0;
    int paragraphs_ = 0;
    bool inRow_ = false;
    bool inCell_ = false;
    bool tablesDone_ = false;
};

}  // namespace

GridFileReading readOdsSheet(const ZipArchive& archive, std::size_t rowWidth,
                             const WorkbookLimits& limits) {
    XmlBudget budget{limits.elements};
    EncryptionNoted encryption;
    // A manifest that is missing or damaged does not end the reading; only signs of encryption do.
    const XmlPartResult manifest = parseXmlPart(archive, kManifestPart, encryption, budget);
    if (encryption.noted || manifest == XmlPartResult::encrypted) {
        return {GridFileKind::protectedWorkbook, {}};
    }
    ContentCells cells(rowWidth, limits.textBytes);
    const XmlPartResult read = parseXmlPart(archive, kContentPart, cells, budget);
    // A refused sheet is reported by its refusal even if the parse did not finish, since that can
    // name the row.
    if (read != XmlPartResult::done && !cells.failed()) return failedPart(read);
    return finishedSheet(std::move(cells).finish());
}
