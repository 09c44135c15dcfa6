/*
 * Builds the names of temporary folders and reads the process id back out of such names.
 * leftoverName strips the pieces in the order privateFolderName joins them, and also accepts an
 * older form that ends in a serial and a suffix. Both directions share the prefix, and the random
 * part's length and alphabet, so changing one of these also changes which leftovers are
 * recognised.
 */
#include "output/temp_names.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include <sys/random.h>

namespace {

constexpr std::string_view kPrefix = ".mulvo-";
constexpr std::string_view kOldSuffix = ".tmp";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return kAlphabet.find(c) != std::string_view::npos; }

// Digits, without a leading zero, that fit a process id.
std::optional<pid_t> pidOf(std::string_view digits) {
    // At most ten digits keep value far inside 64 bits, so the range test after the loop is exact:
    // with a 32-bit pid_t, 2147483647 passes and 2147483648 does not. A lone "0" is refused too.
    if (digits.empty() || digits.size() > 10 || digits[0] == '0') return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(value);
}

bool allOf(std::string_view text, bool (*holds)(char)) {
    for (char c : text) {
        if (!holds(c)) return false;
    }
    return !text.empty();
}

}  // namespace

std::string privateFolderName(pid_t pid, std::string_view randomPart) {
    return std::string(kPrefix) + std::to_string(pid) + "-" + std::string(randomPart);
}

std::string randomNamePart() {
    unsigned char bytes[kRandomLength] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Only on a system without the call: the clock still varies the
        // name, and a name taken already is tried again with another.
        static std::uint64_t mix = 0;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        mix ^= static_cast<std::uint64_t>(now);
        for (unsigned char& byte : bytes) {
            mix = mix * 6364136223846793005u + 1442695040888963407u;
            // The top byte is taken because the low bits of such a multiply-and-add sequence
            // repeat soonest.
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string part;
    for (unsigned char byte : bytes) part += kAlphabet[byte % kAlphabet.size()];
    return part;
}

std::optional<LeftoverName> leftoverName(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<pid_t> pid = pidOf(name.substr(0, dash));
    if (!pid) return std::nullopt;
    std::string_view rest = name.substr(dash + 1);
    if (rest.size() == kRandomLength && allOf(rest, isLetterOrDigit)) {
        return LeftoverName{*pid, true};
    }
    // The min keeps the subtraction from wrapping when rest is shorter than the suffix. For
    // "12.tmp" the length is 6 - 4 = 2, leaving "12" as the serial; ".tmp" alone leaves an empty
    // serial, which allOf refuses.
    const std::size_t serialLength = rest.size() - std::min(rest.size(), kOldSuffix.size());
    if (rest.substr(serialLength) == kOldSuffix && allOf(rest.substr(0, serialLength), isDigit)) {
        return LeftoverName{*pid, false};
    }
    return std::nullopt;
}
