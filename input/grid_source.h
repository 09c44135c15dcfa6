#ifndef MULVO_INPUT_GRID_SOURCE_H
#define MULVO_INPUT_GRID_SOURCE_H

#include <memory>
#include <string>
#include <string_view>

// A grid as one run reads it: the whole text, read once, so that the
// census, the row check and the loaders all cut the very same bytes.
struct GridText {
    bool opened = false;  // false: the grid could not be opened
    std::shared_ptr<const std::string> bytes;

    std::string_view text() const {
        return bytes ? std::string_view(*bytes) : std::string_view();
    }
};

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

    // The whole grid. A path that names no readable file, a folder
    // included, gives a grid that was not opened.
    GridText read() const;

private:
    std::string path_;
    std::shared_ptr<const std::string> bytes_;
};

#endif
