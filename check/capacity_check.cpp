#include <cstdint>
#include <optional>

#include "check/data_check_sections.h"
#include "model/report_marks.h"

namespace {

struct Bounds {
    // 64 bits: organisers write 2147483647 for "no limit", and two of those
    // must not wrap into a negative sum.
    std::int64_t minimums = 0;
    std::int64_t maximums = 0;
};

Bounds sumBounds(const track* tracks, int entries) {
    Bounds sum;
    for (int i = 1; i <= entries; ++i) {
        sum.minimums += tracks[i].min();
        sum.maximums += tracks[i].max();
    }
    return sum;
}

// A broken rule: its line, and what its hint adds up.
struct CapacityProblem {
    const char* line;
    const char* sums;  // "track A minimums"
    std::int64_t sum;
};

// The first broken rule, or none when the camp can be sorted.
std::optional<CapacityProblem> capacityProblem(const Bounds& a, const Bounds& b,
                                               std::int64_t campers) {
    if (a.minimums > campers)
        return CapacityProblem{
            "The sum of all the track A minimums is greater than the number of campers. "
            "This makes it impossible to sort.\n",
            "track A minimums", a.minimums};
    if (b.minimums > campers)
        return CapacityProblem{
            "The sum of all the track B minimums is greater than the number of campers. "
            "This makes it impossible to sort.\n",
            "track B minimums", b.minimums};
    if (a.maximums < campers)
        return CapacityProblem{
            "The sum of all the track A maximums is less than the number of campers. "
            "This makes it impossible to sort.\n",
            "track A maximums", a.maximums};
    if (b.maximums < campers)
        return CapacityProblem{
            "The sum of all the track B maximums is less than the number of campers. "
            "This makes it impossible to sort.\n",
            "track B maximums", b.maximums};
    return std::nullopt;
}

}  // namespace

int checkCapacity(const CampTables& tables, std::ostream& window) {
    // Canceled tracks take no campers, so only the open tables are summed.
    Bounds a = sumBounds(tables.trackAs.get(), tables.numberOfTrackA);
    Bounds b = sumBounds(tables.trackBs.get(), tables.numberOfTrackB);
    window << "Checking minimums and maximums ...\n" << kSectionSeparator;
    const std::optional<CapacityProblem> problem = capacityProblem(a, b, tables.numberOfCampers);
    if (problem) {
        // The figures behind the verdict, so the organiser knows how far off it is.
        window << problem->line << kHintOpen << "the " << problem->sums << " add up to "
               << problem->sum << ", and there are " << tables.numberOfCampers << " campers"
               << kHintClose;
        return 1;
    }
    window << "Track time minimums and maximums are acceptable for sort.\n";
    return 0;
}
