#ifndef MULVO_INPUT_ZIP_ARCHIVE_H
#define MULVO_INPUT_ZIP_ARCHIVE_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct zip;

// A zip archive read from bytes already in memory (the bytes must outlive
// it). Entries are streamed in pieces, so a large part never has to be held
// whole.
class ZipArchive {
public:
    // A workbook part is never near this size; past it the file is taken for
    // a zip bomb rather than unpacked.
    static constexpr std::uint64_t kUnpackLimit = std::uint64_t{1} << 30;

    enum class ReadResult { done, missing, damaged, tooLarge, encrypted, stopped };
    // Takes each piece of an entry; false stops the reading.
    using PieceFn = std::function<bool(std::string_view)>;

    // All the parts read from it together unpack to no more than
    // unpackLimit bytes.
    explicit ZipArchive(std::string_view bytes, std::uint64_t unpackLimit = kUnpackLimit);

    bool isOpen() const { return archive_ != nullptr; }
    bool hasEntry(const std::string& name) const;
    // Reads an entry front to back. Past `limit` unpacked bytes, or past
    // what the archive has left to unpack, the reading ends as tooLarge,
    // whatever the archive claims about the entry's size. An entry
    // encrypted with a password is not read at all.
    ReadResult read(const std::string& name, const PieceFn& piece,
                    std::uint64_t limit = kUnpackLimit) const;
    // A small entry whole (the ODF mimetype); empty when missing or larger.
    std::string readSmall(const std::string& name, std::size_t limit) const;

private:
    struct ArchiveCloser {
        void operator()(zip* archive) const;
    };

    std::int64_t locate(const std::string& name) const;

    std::unique_ptr<zip, ArchiveCloser> archive_;
    // Counts down as parts are unpacked.
    mutable std::uint64_t unpackLeft_;
};

#endif
