#include "input/grid_source.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

GridText readFile(const std::string& path) {
    GridText grid;
    // A folder opens as a stream on some systems but holds no grid.
    if (path.empty() || isFolder(path)) return grid;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return grid;
    auto bytes = std::make_shared<std::string>();
    char chunk[64 * 1024];
    std::size_t got;
    // A read error ends the grid like the end of the file does.
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes->append(chunk, got);
    grid.opened = true;
    grid.bytes = std::move(bytes);
    return grid;
}

}  // namespace

GridSource GridSource::fromBytes(std::string bytes) {
    GridSource source;
    source.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return source;
}

GridText GridSource::read() const {
    if (bytes_) return GridText{true, bytes_};
    return readFile(path_);
}
