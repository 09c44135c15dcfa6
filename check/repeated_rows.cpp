#include "check/repeated_rows.h"

#include <algorithm>
#include <cstring>

#include "check/row_cells.h"
#include "check/row_findings.h"
#include "input/byte_scan.h"
#include "input/canceled_mark.h"
#include "input/grid_source.h"
#include "model/compare.h"

namespace {

constexpr int kComparedCells = 10;
static_assert(kMostGridBytes < (std::uint64_t(1) << 32), "line numbers and offsets fit 32 bits");

// Walks the first ten cells of a line, each without its trailing blanks.
template <typename CellFn>
void forEachComparedCell(std::string_view line, CellFn cellFn) {
    forEachCommaEndedCell(line, kComparedCells,
                          [&cellFn](std::string_view cell) { cellFn(withoutTrailingBlanks(cell)); });
}

void mix(std::uint64_t& hash, std::uint64_t word) {
    hash = (hash ^ word ^ (hash >> 31)) * 0x9E3779B97F4A7C15ull;
}

// A letter and its capital differ only in the 0x20 bit: without it, rows
// equal under caseInsCompare are equal words (and a few rows that are not,
// which sameRow tells apart).
std::uint64_t hashedWord(std::uint64_t word) { return word & ~0x2020202020202020ull; }

constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// The bytes eight at a time; a last partial word read byte by byte where
// the text may end right after them.
std::uint64_t hashOfBytes(std::string_view bytes, const char* textEnd) {
    std::uint64_t hash = 0x243F6A8885A308D3ull ^ bytes.size();
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    std::uint64_t word;
    for (; end - at >= 8; at += 8) {
        std::memcpy(&word, at, 8);
        mix(hash, hashedWord(word));
    }
    if (at < end) {
        const auto left = static_cast<std::size_t>(end - at);
        word = 0;
        if (kLittleEndian && textEnd - at >= 8) {
            std::memcpy(&word, at, 8);
            word &= ~std::uint64_t(0) >> (8 * (8 - left));
        } else {
            for (std::size_t i = 0; i < left; ++i) {
                word |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
            }
        }
        mix(hash, hashedWord(word));
    }
    return hash ^ (hash >> 29);
}

// The hash of the first ten cells, each without its trailing blanks and
// followed by its comma: rows equal under caseInsCompare, cell by cell,
// hash alike. Most rows have no trailing blank, and are hashed where they
// stand; the others as written out without them.
std::uint64_t hashOf(std::string_view line, const char* textEnd, std::string& written) {
    const char* spanEnd = line.data();
    bool trailingBlank = false;
    forEachCommaEndedCell(line, kComparedCells, [&](std::string_view cell) {
        trailingBlank = trailingBlank || (!cell.empty() && cell.back() == ' ');
        spanEnd = cell.data() + cell.size() + 1;
    });
    if (!trailingBlank) {
        return hashOfBytes(std::string_view(line.data(), static_cast<std::size_t>(spanEnd - line.data())),
                           textEnd);
    }
    written.clear();
    forEachComparedCell(line, [&written](std::string_view cell) {
        written.append(cell.data(), cell.size());
        written += ',';
    });
    return hashOfBytes(written, written.data() + written.size());
}

bool sameCell(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!caseInsCharCompareN(a[i], b[i])) return false;
    }
    return true;
}

bool sameRow(std::string_view a, std::string_view b) {
    std::string_view cellsOfA[kComparedCells];
    int count = 0;
    forEachComparedCell(a, [&](std::string_view cell) { cellsOfA[count++] = cell; });
    int at = 0;
    bool same = true;
    forEachComparedCell(b, [&](std::string_view cell) {
        same = same && at < count && sameCell(cellsOfA[at], cell);
        ++at;
    });
    return same && at == count;
}

std::string findingFor(std::string_view line, std::int64_t lineNumber, std::int64_t earlierLine) {
    return lineLabel(lineNumber, kParticipantGrid) + " repeats line " +
           std::to_string(earlierLine) + " (" +
           std::string(withoutTrailingBlanks(nameCellOf(line))) + "). Delete one of them.\n";
}

}  // namespace

// Rows come in line order. Dealt by their hash's high bits into about one
// bucket a row, which keeps that order, and each bucket's few rows sorted
// by hash, stably: every row then stands after the rows of smaller hashes
// and the earlier rows of its own, as a sort by hash and line would put
// it, in two passes instead of a comparison sort's twenty.
void RepeatedRows::sortByHash(std::vector<Row>& rows) {
    int bits = 8;
    while (bits < 20 && (std::size_t(1) << bits) < rows.size()) ++bits;
    const auto bucketOf = [bits](const Row& row) {
        return static_cast<std::size_t>(row.hash >> (64 - bits));
    };
    std::vector<std::uint32_t> starts((std::size_t(1) << bits) + 1, 0);
    for (const Row& row : rows) ++starts[bucketOf(row) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    std::vector<Row> dealt(rows.size());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (const Row& row : rows) dealt[next[bucketOf(row)]++] = row;
    const auto byHash = [](const Row& a, const Row& c) { return a.hash < c.hash; };
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        const auto first = dealt.begin() + starts[b];
        const auto last = dealt.begin() + starts[b + 1];
        if (last - first > 32) {
            std::stable_sort(first, last, byHash);
            continue;
        }
        // A few rows: inserted in place, none past an equal hash.
        for (auto row = first; row != last; ++row) {
            const Row moved = *row;
            auto at = row;
            for (; at != first && byHash(moved, *(at - 1)); --at) *at = *(at - 1);
            *at = moved;
        }
    }
    rows.swap(dealt);
}

void RepeatedRows::add(std::string_view line, std::size_t offset, std::int64_t lineNumber) {
    if (line.find_first_not_of(',') == std::string_view::npos) return;
    rows_.push_back(Row{hashOf(line, text_.data() + text_.size(), written_),
                        static_cast<std::uint32_t>(lineNumber),
                        static_cast<std::uint32_t>(offset)});
}

std::vector<RepeatedRows::Repeat> RepeatedRows::repeats(std::size_t described) {
    // Rows of one hash side by side, in line order: a hash table of a big
    // grid's rows would cost a cache miss a row, a sort streams them.
    sortByHash(rows_);
    std::vector<Repeat> found;
    std::vector<const Row*> distinct;  // of one hash, the first of each kind
    for (std::size_t first = 0; first < rows_.size();) {
        std::size_t end = first;
        while (end < rows_.size() && rows_[end].hash == rows_[first].hash) ++end;
        distinct.clear();
        for (std::size_t r = first; r < end; ++r) {
            const std::string_view line = text_.substr(rows_[r].offset);
            auto earlier = std::find_if(distinct.begin(), distinct.end(), [&](const Row* seen) {
                return sameRow(text_.substr(seen->offset), line);
            });
            if (earlier == distinct.end()) {
                distinct.push_back(&rows_[r]);
            } else {
                found.push_back({rows_[r].lineNumber, (*earlier)->lineNumber, rows_[r].offset,
                                 std::string()});
            }
        }
        first = end;
    }
    std::sort(found.begin(), found.end(),
              [](const Repeat& a, const Repeat& b) { return a.lineNumber < b.lineNumber; });
    for (std::size_t i = 0; i < found.size() && i < described; ++i) {
        found[i].finding =
            findingFor(text_.substr(found[i].offset), found[i].lineNumber, found[i].earlierLine);
    }
    return found;
}
