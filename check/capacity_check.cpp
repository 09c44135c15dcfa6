#include <cstdint>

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

// The first broken rule's line, or null when the camp can be sorted.
const char* capacityProblem(const Bounds& a, const Bounds& b, std::int64_t campers) {
    if (a.minimums > campers)
        return "The sum of all the track A minimums is greater than the number of campers. "
               "This makes it impossible to sort.\n";
    if (b.minimums > campers)
        return "The sum of all the track B minimums is greater than the number of campers. "
               "This makes it impossible to sort.\n";
    if (a.maximums < campers)
        return "The sum of all the track A maximums is less than the number of campers. "
               "This makes it impossible to sort.\n";
    if (b.maximums < campers)
        return "The sum of all the track B maximums is less than the number of campers. "
               "This makes it impossible to sort.\n";
    return nullptr;
}

}  // namespace

int checkCapacity(const CampTables& tables, std::ostream& window) {
    // Canceled tracks take no campers, so only the open tables are summed.
    Bounds a = sumBounds(tables.trackAs.get(), tables.numberOfTrackA);
    Bounds b = sumBounds(tables.trackBs.get(), tables.numberOfTrackB);
    window << "Checking minimums and maximums ...\n" << kSectionSeparator;
    const char* problem = capacityProblem(a, b, tables.numberOfCampers);
    if (problem) {
        window << problem;
        return 1;
    }
    window << "Track time minimums and maximums are acceptable for sort.\n";
    return 0;
}
