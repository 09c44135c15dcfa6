#include "input/grid_reader.h"

#include <cstring>

#include "input/byte_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first byte from `from` on that is `stop`, a LF or a CR; `end` for
// none. Sixteen bytes at a time where the machine can: every cell of a
// big grid is cut here.
const char* nextStopOrLineByte(const char* from, const char* end, char stop) {
#if defined(__SSE2__)
    const __m128i stops = _mm_set1_epi8(stop);
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, stops), _mm_cmpeq_epi8(bytes, lineFeeds)),
            _mm_cmpeq_epi8(bytes, returns));
        if (const int mask = _mm_movemask_epi8(found)) return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (from < end && *from != stop && *from != '\n' && *from != '\r') ++from;
    return from;
}

// The text with every CR LF pair read as one LF.
void readCarriageReturnLineFeedsAsLineFeeds(std::string_view text, std::string& converted) {
    converted.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        converted.push_back(text[i]);
    }
}

}  // namespace

bool GridReader::readLine(std::string_view& line) {
    if (atEnd()) {
        line = text_.substr(position_, 0);
        return false;
    }
    const char* begin = text_.data() + position_;
    const std::size_t left = text_.size() - position_;
    const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', left));
    if (!lineFeed) {
        // A lone CR at the very end is an ordinary character.
        line = std::string_view(begin, left);
        position_ = text_.size();
        return true;
    }
    std::size_t length = static_cast<std::size_t>(lineFeed - begin);
    position_ += length + 1;
    ++lineNumber_;
    if (length > 0 && begin[length - 1] == '\r') --length;
    line = std::string_view(begin, length);
    return true;
}

bool GridReader::readLine(std::string& line) {
    std::string_view view;
    const bool read = readLine(view);
    line.assign(view.data(), view.size());
    return read;
}

void GridReader::skipLine() {
    std::string_view line;
    readLine(line);
}

std::string_view GridReader::cutCell(std::string& converted) {
    const char* const begin = text_.data() + position_;
    const char* const end = text_.data() + text_.size();
    bool pairedReturn = false;
    const char* at = begin;
    for (;;) {
        at = nextStopOrLineByte(at, end, ',');
        if (at == end || *at == ',') break;
        // A cell runs across line feeds, each counted.
        if (*at == '\r' && at + 1 < end && at[1] == '\n') {
            pairedReturn = true;
            ++at;
        }
        if (*at == '\n') ++lineNumber_;
        ++at;
    }
    const std::string_view cell(begin, static_cast<std::size_t>(at - begin));
    position_ = static_cast<std::size_t>(at - text_.data()) + (at == end ? 0 : 1);
    if (!pairedReturn) return cell;
    readCarriageReturnLineFeedsAsLineFeeds(cell, converted);
    return converted;
}

void GridReader::cutCells(std::string_view* cells, std::size_t count, std::string* converted) {
    // The cells of one line, found sixteen bytes at a time: only a line
    // byte (LF or CR) before the last comma needs cutCell's care, from the
    // cell it stands in on.
    const char* const end = text_.data() + text_.size();
    const char* cell = text_.data() + position_;
    std::size_t cut = 0;
    for (const char* at = cell; cut < count && end - at >= 16; at += 16) {
        unsigned commas = byteMask16(at, ',');
        const unsigned lineBytes = byteMask16(at, '\n') | byteMask16(at, '\r');
        // Commas up to the block's first line byte end cells; after it the
        // cell it stands in goes to cutCell.
        const unsigned beforeLine = lineBytes ? (lineBytes & (0u - lineBytes)) - 1 : 0xFFFFu;
        for (commas &= beforeLine; commas != 0 && cut < count; commas &= commas - 1) {
            const char* comma = at + lowestBit(commas);
            cells[cut++] = std::string_view(cell, static_cast<std::size_t>(comma - cell));
            cell = comma + 1;
        }
        if (lineBytes) break;
    }
    position_ = static_cast<std::size_t>(cell - text_.data());
    for (; cut < count; ++cut) cells[cut] = cutCell(converted[cut]);
}

void GridReader::readCell(std::string& cell) {
    std::string converted;
    const std::string_view text = cutCell(converted);
    if (text.data() == converted.data()) {
        cell = std::move(converted);
    } else {
        cell.assign(text.data(), text.size());
    }
}
