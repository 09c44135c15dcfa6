#ifndef MULVO_INPUT_GRID_SOURCE_H
#define MULVO_INPUT_GRID_SOURCE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "input/grid_file_kind.h"

// A grid as one run reads it: the whole text, read once, so that the
// census, the row check and the loaders all cut the very same bytes.
struct GridText {
    bool opened = false;  // false: the grid could not be opened
    std::shared_ptr<const std::string> bytes;
    // What the file turned out to be. A workbook's bytes are its first sheet
    // as grid text; any other kind but text leaves no bytes at all.
    GridFileKind kind = GridFileKind::text;
    // A workbook's lines whose cells held a comma, or a line break.
    std::vector<std::int64_t> linesWithComma;
    std::vector<std::int64_t> linesWithLineBreak;
    // The sheet row of a refused workbook's refused cell.
    std::int64_t refusedLine = 0;
    // How much of the bytes the grid is; less when a blank end is dropped.
    std::size_t length = std::string::npos;
    int error = 0;          // why it could not be opened (an errno)
    bool tooLarge = false;  // opened, but reading stopped at the size limit

    std::string_view text() const {
        return bytes ? std::string_view(*bytes).substr(0, length) : std::string_view();
    }
};

// No real camp comes near this; a device or an endless stream picked by
// mistake (/dev/zero, a FIFO nobody closes) must not fill the memory.
constexpr std::size_t kMostGridBytes = std::size_t(1) << 30;

// Where a grid comes from: a file, opened exactly as the organiser picked
// it, or bytes already in memory (a test, a fuzzer, a converted workbook).
class GridSource {
public:
    GridSource() = default;
    GridSource(std::string path) : path_(std::move(path)) {}  // NOLINT: a path is a source
    GridSource(const char* path) : path_(path) {}             // NOLINT: a path is a source
    static GridSource fromBytes(std::string bytes);

    // Nothing chosen yet.
    bool empty() const { return path_.empty() && !bytes_; }
    // The path as given; empty for bytes in memory.
    const std::string& path() const { return path_; }

    // The whole grid, read front to back once, so a FIFO or a device reads
    // like a file. A path that names no readable file, a folder included,
    // gives a grid that was not opened; a grid longer than mostBytes one
    // that is too large, whose bytes are not kept.
    GridText read(std::size_t mostBytes = kMostGridBytes) const;

private:
    std::string path_;
    std::shared_ptr<const std::string> bytes_;
};

// The grid without the empty lines and comma-only rows at its end (never
// its header line), which hold no participant and no track.
GridText withoutBlankEnd(GridText grid);

#endif
