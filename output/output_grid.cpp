#include "output/output_grid.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "output/atomic_file.h"
#include "output/output_grid_row.h"

namespace {

std::string headerLine() {
    std::string line;
    for (const char* title : kOutputGridHeader) {
        if (!line.empty()) line += ',';
        line += title;
    }
    return line;
}

// The Happy Number's digits; it is small, but any int is written whole.
std::string_view happyDigits(const camper& c, char (&digits)[16]) {
    const int points = c.happyPoints();
    unsigned magnitude = points < 0 ? 0u - static_cast<unsigned>(points)
                                    : static_cast<unsigned>(points);
    char* at = digits + sizeof digits;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (points < 0) *--at = '-';
    return std::string_view(at, static_cast<std::size_t>(digits + sizeof digits - at));
}

// A row's bytes: a line end, then the cells as the records hold them. The
// loaders split at commas, so a cell holds none, and the organiser's
// spreadsheet reads the row back as is. Cells that still stand in the
// grid's bytes as they were read, one comma apart, go out in one piece.
template <typename PutFn>
void putRow(const camper& c, PutFn put) {
    put(std::string_view("\n"));
    const OutputGridTextCells cells = outputGridTextCells(c);
    const char* runStart = cells[0].data();
    const char* runEnd = runStart;  // past the run's last comma
    for (std::string_view cell : cells) {
        if (cell.data() != runEnd || cell.data()[cell.size()] != ',') {
            put(std::string_view(runStart, static_cast<std::size_t>(runEnd - runStart)));
            put(cell);
            put(std::string_view(","));
            runStart = runEnd = cell.data() + cell.size() + 1;
            continue;
        }
        runEnd = cell.data() + cell.size() + 1;
    }
    put(std::string_view(runStart, static_cast<std::size_t>(runEnd - runStart)));
    char digits[16];
    put(happyDigits(c, digits));
}

template <typename PutFn>
void putRows(const CampTables& tables, PutFn put) {
    for (int c = 1; c <= tables.numberOfCampers; ++c) putRow(tables.campers[c], put);
    for (int a = 1; a <= tables.numberOfAdults; ++a) putRow(tables.adults[a], put);
}

// The grid goes to its file through one buffer of a few megabytes, so a
// big camp's grid is never held whole.
class GridFile {
public:
    static constexpr std::size_t kBufferSize = std::size_t(4) << 20;

    GridFile() : buffer_(new char[kBufferSize]) {}

    // Writes every byte the producer puts to the file at `path`, the
    // temporary file just made for it (never a link put in its place);
    // false, with errno set, when the open, a write or the close fails.
    template <typename ProduceFn>
    bool write(const std::string& path, ProduceFn produce) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        if (fd_ < 0) return false;
        used_ = 0;
        failed_ = false;
        produce([this](std::string_view bytes) { put(bytes); });
        const bool written = flush();
        const int writeError = errno;
        const bool closed = ::close(fd_) == 0;
        if (!written) errno = writeError;
        return written && closed;
    }

private:
    void put(std::string_view bytes) {
        if (used_ + bytes.size() > kBufferSize) {
            flush();
            if (bytes.size() > kBufferSize) {
                writeAll(bytes.data(), bytes.size());
                return;
            }
        }
        std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    bool flush() {
        writeAll(buffer_.get(), used_);
        used_ = 0;
        return !failed_;
    }
    // After a failure nothing more is written; errno stays the failure's.
    void writeAll(const char* bytes, std::size_t size) {
        while (size > 0 && !failed_) {
            const ssize_t written = ::write(fd_, bytes, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                if (written == 0) errno = EIO;
                failed_ = true;
                error_ = errno;
                return;
            }
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
        if (failed_) errno = error_;
    }

    std::unique_ptr<char[]> buffer_;
    int fd_ = -1;
    std::size_t used_ = 0;
    bool failed_ = false;
    int error_ = 0;
};

// Rows are preceded, not followed, by a line end: the grid ends on its last
// row.
template <typename PutFn>
void putGrid(const CampTables& tables, PutFn put) {
    put(std::string_view(headerLine()));
    putRows(tables, put);
}

}  // namespace

WriteStatus writeCampersToFile(const CampTables& tables, const std::string& outputFile,
                               std::ostream& window) {
    // Taken before the write begins: running out of memory then leaves
    // nothing behind to clean up.
    GridFile file;
    WriteStatus status = writeFileAtomicallyWith(outputFile, [&](const std::string& path) {
        return file.write(path, [&tables](auto put) { putGrid(tables, put); });
    });
    reportOutputWritten(status.written, window);
    return status;
}

void reportOutputWritten(bool written, std::ostream& window) {
    window << (written ? "\nDone writing.\n"
                       : "\nOh snap! Couldn't write the output grid file. Fail.\n");
}
