#include "input/grid_source.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Closes the file on every way out.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

GridText notOpened(int error) {
    GridText grid;
    grid.error = error;
    return grid;
}

GridText tooLarge() {
    GridText grid;
    grid.opened = true;
    grid.tooLarge = true;
    return grid;
}

// Grows by doubling, but never past the limit and one chunk, so a stream
// that does not end costs at most that much before it is given up.
void makeRoomForChunk(std::string& bytes, std::size_t mostBytes) {
    std::size_t needed = bytes.size() + kChunk;
    if (needed <= bytes.capacity()) return;
    bytes.reserve(std::min(std::max(needed, 2 * bytes.capacity()), mostBytes + kChunk));
}

// False once the grid holds more than mostBytes. A read error ends the grid
// like the end of the file does.
bool readAll(int fd, std::string& bytes, std::size_t mostBytes) {
    for (;;) {
        makeRoomForChunk(bytes, mostBytes);
        std::size_t at = bytes.size();
        bytes.resize(at + kChunk);
        ssize_t got = ::read(fd, &bytes[at], kChunk);
        bool interrupted = got < 0 && errno == EINTR;
        bytes.resize(at + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (bytes.size() > mostBytes) return false;
        if (got <= 0 && !interrupted) return true;
    }
}

GridText readFile(const std::string& path, std::size_t mostBytes) {
    if (path.empty()) return notOpened(ENOENT);
    OpenFile file(path);
    if (file.fd() < 0) return notOpened(errno);
    struct stat status;
    if (::fstat(file.fd(), &status) != 0) return notOpened(errno);
    // A folder opens for reading on some systems but holds no grid.
    if (S_ISDIR(status.st_mode)) return notOpened(EISDIR);
    auto bytes = std::make_shared<std::string>();
    if (S_ISREG(status.st_mode)) {
        if (static_cast<unsigned long long>(status.st_size) > mostBytes) return tooLarge();
        bytes->reserve(static_cast<std::size_t>(status.st_size) + kChunk);
    }
    if (!readAll(file.fd(), *bytes, mostBytes)) return tooLarge();
    GridText grid;
    grid.opened = true;
    grid.bytes = std::move(bytes);
    return grid;
}

bool isBlankEndByte(char c) { return c == ',' || c == '\n'; }

}  // namespace

GridSource GridSource::fromBytes(std::string bytes) {
    GridSource source;
    source.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return source;
}

GridText GridSource::read(std::size_t mostBytes) const {
    if (bytes_) {
        GridText grid;
        grid.opened = true;
        grid.bytes = bytes_;
        return grid;
    }
    return readFile(path_, mostBytes);
}

GridText withoutBlankEnd(GridText grid) {
    std::string_view text = grid.text();
    std::size_t headerEnd = text.find('\n');
    if (headerEnd == std::string_view::npos) return grid;
    // Back over commas and line ends; a CR LF counts as one line end, a lone
    // CR is an ordinary character and ends the blank run.
    std::size_t start = text.size();
    while (start > headerEnd + 1) {
        char last = text[start - 1];
        if (!isBlankEndByte(last)) break;
        start -= last == '\n' && text[start - 2] == '\r' ? 2 : 1;
    }
    // Only whole lines are dropped: the run may begin in the middle of the
    // last real row ("...,Eco,").
    if (text[start - 1] != '\n') {
        std::size_t lineEnd = text.find('\n', start);
        start = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    }
    grid.length = start;
    return grid;
}
