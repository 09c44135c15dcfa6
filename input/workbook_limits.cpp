#include "input/workbook_limits.h"

#include <algorithm>
#include <limits>

#include "input/sheet_text.h"
#include "input/zip_archive.h"

namespace {

// At least `floor`, `ratio` times the file's size, at most `most`.
std::uint64_t scaled(std::uint64_t fileBytes, std::uint64_t ratio, std::uint64_t floor,
                     std::uint64_t most) {
    const std::uint64_t grown = fileBytes > most / ratio ? most : fileBytes * ratio;
    return std::min(most, std::max(floor, grown));
}

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

}  // namespace

WorkbookLimits workbookLimitsFor(std::uint64_t fileBytes) {
    WorkbookLimits limits;
    limits.unpackedBytes = scaled(fileBytes, 64, 64 * kMiB, ZipArchive::kUnpackLimit);
    // A densely marked-up part (a million empty cells) costs a parser far
    // more per byte than text does; real sheets hold less than one element
    // per byte of their file.
    limits.elements =
        scaled(fileBytes, 4, 4 * 1000 * 1000, std::numeric_limits<std::uint64_t>::max());
    limits.textBytes =
        static_cast<std::size_t>(scaled(fileBytes, 32, 32 * kMiB, kSheetTextLimit));
    return limits;
}
