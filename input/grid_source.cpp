#include "input/grid_source.h"

#include <cerrno>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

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

// A block of the text as read, filled to the brim unless the text ends.
struct Block {
    std::unique_ptr<char[]> bytes{new char[kBlockSize]};
    std::size_t size = 0;
};

// Fills the block; false once the file has nothing more. A read error ends
// the grid like the end of the file does.
bool fill(int fd, Block& block) {
    while (block.size < kBlockSize) {
        ssize_t got = ::read(fd, block.bytes.get() + block.size, kBlockSize - block.size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        block.size += static_cast<std::size_t>(got);
    }
    return true;
}

// Reads into the text from `at` on until it is full or the file ends;
// returns where it ended. A read error ends it like the end of the file.
std::size_t fillText(int fd, std::string& bytes, std::size_t at) {
    while (at < bytes.size()) {
        ssize_t got = ::read(fd, &bytes[at], bytes.size() - at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        at += static_cast<std::size_t>(got);
    }
    return at;
}

// A file of a known size is read straight into its text, which is copied
// nowhere: a big grid costs its size once. Whatever follows (a file that
// grew, or a stream, whose size is known only after) is read block by
// block and joined once, each block freed as it is copied: the text costs
// its own size and one block, and a stream past the limit no more than
// the limit. False once there are more than mostBytes.
bool readAll(int fd, std::string& bytes, std::size_t mostBytes, std::size_t expected) {
    bytes.resize(expected);
    const std::size_t filled = fillText(fd, bytes, 0);
    if (filled < expected) {
        bytes.resize(filled);
        return true;
    }
    std::vector<Block> blocks;
    std::size_t total = filled;
    bool more = true;
    while (more) {
        blocks.emplace_back();
        more = fill(fd, blocks.back());
        total += blocks.back().size;
        if (total > mostBytes) return false;
    }
    bytes.reserve(total);
    for (Block& block : blocks) {
        bytes.append(block.bytes.get(), block.size);
        block.bytes.reset();
    }
    return true;
}

GridText readFile(const std::string& path, std::size_t mostBytes) {
    if (path.empty()) return notOpened(ENOENT);
    OpenFile file(path);
    if (file.fd() < 0) return notOpened(errno);
    struct stat status;
    if (::fstat(file.fd(), &status) != 0) return notOpened(errno);
    // A folder opens for reading on some systems but holds no grid.
    if (S_ISDIR(status.st_mode)) return notOpened(EISDIR);
    // A file's size is known before it is read; a stream's only after.
    if (S_ISREG(status.st_mode) &&
        static_cast<unsigned long long>(status.st_size) > mostBytes) {
        return tooLarge();
    }
    auto bytes = std::make_shared<std::string>();
    const std::size_t expected =
        S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
    if (!readAll(file.fd(), *bytes, mostBytes, expected)) return tooLarge();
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
