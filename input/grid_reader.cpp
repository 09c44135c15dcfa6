#include "input/grid_reader.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace

GridReader::GridReader(const std::string& path) {
    // A folder opens as a stream on some systems but holds no grid.
    if (path.empty() || isFolder(path)) return;
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (file_) buffer_.reset(new char[kBufferSize]);
}

bool GridReader::refill() {
    if (exhausted_) return false;
    position_ = 0;
    // A read error ends the grid like the end of the file does; records
    // read past the end then cost no further reads.
    filled_ = file_ ? std::fread(buffer_.get(), 1, kBufferSize, file_.get()) : 0;
    exhausted_ = filled_ == 0;
    return !exhausted_;
}

int GridReader::peekByte() {
    if (position_ == filled_ && !refill()) return EOF;
    return static_cast<unsigned char>(buffer_[position_]);
}

bool GridReader::atEnd() { return peekByte() == EOF; }

bool GridReader::consumeUntil(char stop, std::string* kept) {
    if (kept) kept->clear();
    bool consumedAny = false;
    while (peekByte() != EOF) {
        consumedAny = true;
        // Ordinary characters are taken a buffered run at a time.
        const char* run = buffer_.get() + position_;
        const char* runEnd = run;
        const char* bufferEnd = buffer_.get() + filled_;
        while (runEnd != bufferEnd && *runEnd != stop && *runEnd != '\r') ++runEnd;
        if (kept) kept->append(run, runEnd);
        position_ += static_cast<std::size_t>(runEnd - run);
        if (runEnd == bufferEnd) continue;

        char c = buffer_[position_++];
        if (c == '\r' && peekByte() == '\n') {
            ++position_;
            c = '\n';
        }
        if (c == stop) break;
        if (kept) kept->push_back(c);
    }
    return consumedAny;
}

bool GridReader::readLine(std::string& line) { return consumeUntil('\n', &line); }

void GridReader::skipLine() { consumeUntil('\n', nullptr); }

void GridReader::readCell(std::string& cell) { consumeUntil(',', &cell); }
