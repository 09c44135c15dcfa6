#include "check/name_suggestion.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/name_fold.h"

namespace {

constexpr int kMostEdits = 2;

bool sameFolded(char a, char b) {
    return foldedByte(static_cast<unsigned char>(a)) == foldedByte(static_cast<unsigned char>(b));
}

}  // namespace

// Only the cells within `limit` of the diagonal can stay within it, so
// each row of the table is the band around it: column j of row i is kept
// at j - i + limit.
int boundedEditDistance(std::string_view a, std::string_view b, int limit) {
    const int beyond = limit + 1;
    const int lengthA = static_cast<int>(a.size());
    const int lengthB = static_cast<int>(b.size());
    if (std::abs(lengthA - lengthB) > limit) return beyond;
    std::array<int, 2 * kMostEdits + 1> previous{}, current{};
    previous.fill(beyond);
    for (int j = 0; j <= std::min(lengthB, limit); ++j) previous[j + limit] = j;
    for (int i = 1; i <= lengthA; ++i) {
        current.fill(beyond);
        int rowBest = beyond;
        for (int j = std::max(0, i - limit); j <= std::min(lengthB, i + limit); ++j) {
            const int at = j - i + limit;
            int cost = i;  // column 0: every byte of a deleted
            if (j > 0) {
                cost = previous[at] + (sameFolded(a[i - 1], b[j - 1]) ? 0 : 1);
                if (at + 1 <= 2 * limit) cost = std::min(cost, previous[at + 1] + 1);
                if (at > 0) cost = std::min(cost, current[at - 1] + 1);
            }
            current[at] = std::min(cost, beyond);
            rowBest = std::min(rowBest, current[at]);
        }
        if (rowBest == beyond) return beyond;
        previous = current;
    }
    return previous[lengthB - lengthA + limit];
}

const std::string* suggestName(std::string_view typed, const std::vector<std::string>& names) {
    // 2d below the length: one edit from 3 bytes on, two from 5.
    const int allowed =
        typed.empty() ? 0
                      : static_cast<int>(std::min<std::size_t>(kMostEdits, (typed.size() - 1) / 2));
    int best = allowed + 1;
    const std::string* suggestion = nullptr;
    for (const std::string& name : names) {
        // A later name must come strictly closer to win: the first of equals stays.
        const int distance = boundedEditDistance(typed, name, best - 1);
        if (distance >= 1 && distance < best) {
            best = distance;
            suggestion = &name;
            if (best == 1) break;
        }
    }
    return suggestion;
}
