#include "input/ods_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "input/xml_part.h"

namespace {

const std::string kContentPart = "content.xml";

constexpr std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kDrawing = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";

// More blanks than this in one text:s is no cell anyone typed.
constexpr long kMostSpaces = 1 << 16;
constexpr long long kMostRepeats = 1LL << 31;

long long countAttribute(const char** attributes, std::string_view space, std::string_view local,
                         long long most) {
    const char* text = xmlAttribute(attributes, space, local);
    if (text == nullptr) return 1;
    char* end = nullptr;
    const long long count = std::strtoll(text, &end, 10);
    if (end == text || count < 1) return 1;
    return std::min(count, most);
}

class ContentCells : public XmlHandler {
public:
    explicit ContentCells(std::size_t rowWidth) : builder_(rowWidth) {}

    void startElement(XmlName name, const char** attributes) override {
        if (skipDepth_ > 0 || tablesDone_) {
            skipDepth_ += skipDepth_ > 0;
            return;
        }
        if (name.is(kTable, "table")) {
            ++tableDepth_;
        } else if (tableDepth_ != 1) {
            return;
        } else if (inCell_) {
            startInCell(name, attributes);
        } else if (name.is(kTable, "table-row")) {
            rowRepeat_ = countAttribute(attributes, kTable, "number-rows-repeated", kMostRepeats);
            row_.clear();
        } else if (name.is(kTable, "table-cell") || name.is(kTable, "covered-table-cell")) {
            cellRepeat_ =
                countAttribute(attributes, kTable, "number-columns-repeated", kMostRepeats);
            cell_.clear();
            paragraphs_ = paragraphDepth_ = 0;
            inCell_ = true;
        }
    }

    void endElement(XmlName name) override {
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
        }
    }

    void characters(std::string_view text) override {
        if (inCell_ && paragraphDepth_ > 0 && skipDepth_ == 0) cell_.append(text);
    }

    bool failed() const override { return builder_.tooLarge() || cell_.size() > kCellTextLimit; }
    SheetText finish() && { return std::move(builder_).finish(); }

private:
    static constexpr std::size_t kCellTextLimit = std::size_t{1} << 28;

    void startInCell(XmlName name, const char** attributes) {
        // Comments and drawings anchored to a cell are not what it shows.
        if (name.is(kOffice, "annotation") || name.space == kDrawing) {
            skipDepth_ = 1;
        } else if (name.is(kText, "p") || name.is(kText, "h")) {
            if (paragraphs_++ > 0) cell_ += '\n';
            ++paragraphDepth_;
        } else if (name.is(kText, "s")) {
            cell_.append(static_cast<std::size_t>(
                             countAttribute(attributes, kText, "c", kMostSpaces)),
                         ' ');
        } else if (name.is(kText, "tab")) {
            cell_ += '\t';
        } else if (name.is(kText, "line-break")) {
            cell_ += '\n';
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
    bool inCell_ = false;
    bool tablesDone_ = false;
};

}  // namespace

std::optional<SheetText> readOdsSheet(const ZipArchive& archive, std::size_t rowWidth) {
    ContentCells cells(rowWidth);
    if (parseXmlPart(archive, kContentPart, cells) != XmlPartResult::done) return std::nullopt;
    return std::move(cells).finish();
}
