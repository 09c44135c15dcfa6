/*
 * Heads a sheet's printed pages with the grid's file name and numbers them at the foot, passing
 * back the first error the library reports.
 */
#include "output/printed_pages.h"

#include "output/workbook_text.h"

namespace {

// Spreadsheets take at most 255 characters per header, codes included.
const std::size_t kMostNameCharacters = 200;

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string pageHeader(const std::string& participantGrid) {
    const std::string name = workbookText(fileNameOf(participantGrid));
    if (name.empty()) return "";
    std::string header = "&C";
    std::size_t characters = 0;
    for (char byte : name) {
        // Only a byte that starts a UTF-8 character counts, so the cut falls before the 201st
        // character, not inside one.
        if (!continuationByte(byte) && ++characters > kMostNameCharacters) break;
        header += byte;
        // A single & would start a code: R&D.csv becomes &CR&&D.csv.
        if (byte == '&') header += '&';
    }
    return header;
}

lxw_error setPageHeadings(lxw_worksheet* sheet, const std::string& participantGrid) {
    const std::string header = pageHeader(participantGrid);
    // Without a name the footer is still set.
    if (!header.empty()) {
        lxw_error error = worksheet_set_header(sheet, header.c_str());
        if (error != LXW_NO_ERROR) return error;
    }
    return worksheet_set_footer(sheet, "&CPage &P of &N");
}
