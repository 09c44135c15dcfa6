/*
 * Opens a zip archive held in memory through libzip and streams its entries in pieces to a
 * callback. A read finds the entry, refuses it if its recorded details show encryption or too
 * large a size, then counts the bytes that really come out as it unpacks. Reads share one unpack
 * allowance that shrinks with each piece and is not given back, so reading an entry twice is
 * charged twice.
 */
#include "input/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kPieceSize = 64 * 1024;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// A failed lookup resets the record: with no valid bits set, both checks below answer false and
// opening the entry decides the outcome.
zip_stat_t statOf(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0) zip_stat_init(&stat);
    return stat;
}

bool declaresMoreThan(const zip_stat_t& stat, std::uint64_t limit) {
    return (stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit;
}

// Told by the entry itself, before anything is unpacked: a workbook saved
// with a password in a zip tool, or by a writer that encrypts its parts.
bool isEncrypted(const zip_stat_t& stat) {
    return (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
           stat.encryption_method != ZIP_EM_NONE;
}

}  // namespace

void ZipArchive::ArchiveCloser::operator()(zip* archive) const { zip_discard(archive); }

ZipArchive::ZipArchive(std::string_view bytes, std::uint64_t unpackLimit)
    : unpackLeft_(unpackLimit) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the caller's and is read in place.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr) {
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        // On failure the source is still ours to free.
        if (!archive_) zip_source_free(source);
    }
    zip_error_fini(&error);
}

std::int64_t ZipArchive::locate(const std::string& name) const {
    if (!archive_) return -1;
    zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    // Some writers vary the letter case of part names.
    if (index < 0) index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_NOCASE);
    return index;
}

bool ZipArchive::hasEntry(const std::string& name) const { return locate(name) >= 0; }

ZipArchive::ReadResult ZipArchive::read(const std::string& name, const PieceFn& piece,
                                        std::uint64_t limit) const {
    const std::int64_t index = locate(name);
    if (index < 0) return ReadResult::missing;
    const auto entryIndex = static_cast<zip_uint64_t>(index);
    const zip_stat_t stat = statOf(archive_.get(), entryIndex);
    if (isEncrypted(stat)) return ReadResult::encrypted;
    // From here limit is at most unpackLeft_, so the subtraction in the loop cannot wrap below
    // zero.
    limit = std::min(limit, unpackLeft_);
    if (declaresMoreThan(stat, limit)) return ReadResult::tooLarge;
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive_.get(), entryIndex, 0));
    if (!entry) {
        const bool password = zip_error_code_zip(zip_get_error(archive_.get())) == ZIP_ER_NOPASSWD;
        return password ? ReadResult::encrypted : ReadResult::damaged;
    }
    std::array<char, kPieceSize> buffer;
    std::uint64_t unpacked = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (got < 0) return ReadResult::damaged;
        if (got == 0) return ReadResult::done;
        unpacked += static_cast<std::uint64_t>(got);
        // Checked before the piece is handed on, so the callback gets no bytes past the limit; a
        // total exactly at it still passes.
        if (unpacked > limit) return ReadResult::tooLarge;
        // Charged before the callback runs, so the piece that makes it stop counts too.
        unpackLeft_ -= static_cast<std::uint64_t>(got);
        if (!piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            return ReadResult::stopped;
        }
    }
}

std::string ZipArchive::readSmall(const std::string& name, std::size_t limit) const {
    std::string whole;
    const ReadResult result = read(
        name,
        [&whole](std::string_view piece) {
            whole.append(piece);
            return true;
        },
        limit);
    // Pieces may have arrived before a failure; a cut-off text must not pass for the whole entry.
    if (result != ReadResult::done) whole.clear();
    return whole;
}
