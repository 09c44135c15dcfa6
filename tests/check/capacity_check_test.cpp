/*
 * Feeds checkCapacity() camps whose track minimums and maximums, summed per slot, lie on or just
 * past the number of campers. A minimum sum may not exceed that number and a maximum sum may not
 * fall below it; equality passes. The check stops at the first broken rule, so a report holds one
 * verdict line, with a hint giving the sum and the count when the verdict is bad.
 */
#include "check/data_check_sections.h"

#include <climits>

#include "camp_tables.h"
#include "test_support.h"

namespace {

const std::string kHeader = "Checking minimums and maximums ...\n-----------------------\n";
const std::string kAcceptable = "Track time minimums and maximums are acceptable for sort.\n";
const std::string kAMin =
    "The sum of all the track A minimums is greater than the number of campers. "
    "This makes it impossible to sort.\n";
const std::string kBMin =
    "The sum of all the track B minimums is greater than the number of campers. "
    "This makes it impossible to sort.\n";
const std::string kAMax =
    "The sum of all the track A maximums is less than the number of campers. "
    "This makes it impossible to sort.\n";
const std::string kBMax =
    "The sum of all the track B maximums is less than the number of campers. "
    "This makes it impossible to sort.\n";

class CapacityCheck : public RunStateTest {};

TEST_F(CapacityCheck, FirstBrokenRuleWritesTheOnlyLineAndOneError) {
    // The hint after the line: which sums, what they add up to, and N.
    auto sums = [](const char* which, long long sum, int campers) {
        // The sum is a long long because two minimums of INT_MAX add up to 4294967294, more than
        // an int holds.
        return "  (the " + std::string(which) + " add up to " + std::to_string(sum) +
               ", and there are " + std::to_string(campers) + " campers)\n";
    };
    // Only sums are judged: in the first case A2 has a minimum of 6 above its own maximum of 5,
    // yet both sums are 10 and pass. With 5 adults beside 10 campers, a maximum of 12 would fail
    // if adults counted. The canceled track's minimum of 50 would likewise break the first rule if
    // it were added in.
    struct Case {
        const char* what;
        int campers, adults;
        std::vector<TrackRow> a, b, canceledA;
        std::string line;
        std::string hint;
    } cases[] = {
        {"sums equal to N pass", 10, 0, {{"A1", 4, 5}, {"A2", 6, 5}}, {{"B1", 10, 10}}, {},
         kAcceptable, ""},
        {"A minimums over N", 10, 0, {{"A1", 11, 20}}, {{"B1", 0, 10}}, {}, kAMin,
         sums("track A minimums", 11, 10)},
        {"only the first of two broken rules", 10, 0, {{"A1", 11, 20}}, {{"B1", 0, 9}}, {},
         kAMin, sums("track A minimums", 11, 10)},
        {"B minimums over N", 10, 0, {{"A1", 10, 10}}, {{"B1", 6, 9}, {"B2", 5, 9}}, {}, kBMin,
         sums("track B minimums", 11, 10)},
        {"A maximums under N", 10, 0, {{"A1", 0, 9}}, {{"B1", 0, 10}}, {}, kAMax,
         sums("track A maximums", 9, 10)},
        {"B maximums under N", 10, 0, {{"A1", 0, 10}}, {{"B1", 0, 4}, {"B2", 0, 5}}, {}, kBMax,
         sums("track B maximums", 9, 10)},
        {"no campers against a minimum", 0, 0, {{"A1", 1, 5}}, {{"B1", 0, 5}}, {}, kAMin,
         sums("track A minimums", 1, 0)},
        {"empty Track B table", 1, 0, {{"A1", 0, 5}}, {}, {}, kBMax,
         sums("track B maximums", 0, 1)},
        {"adults are not campers", 10, 5, {{"A1", 0, 12}}, {{"B1", 0, 10}}, {}, kAcceptable,
         ""},
        {"canceled tracks stay out", 10, 0, {{"A1", 0, 10}}, {{"B1", 0, 10}},
         {{"Gone", 50, 0}}, kAcceptable, ""},
        // "No limit" written as the largest number on two tracks must not wrap.
        {"huge maximums", 3, 0, {{"A1", 0, INT_MAX}, {"A2", 0, INT_MAX}},
         {{"B1", 0, INT_MAX}, {"B2", 0, INT_MAX}}, {}, kAcceptable, ""},
        {"huge minimums", 3, 0, {{"A1", INT_MAX, INT_MAX}, {"A2", INT_MAX, INT_MAX}},
         {{"B1", 0, 5}}, {}, kAMin, sums("track A minimums", 4294967294LL, 3)},
    };
    for (const Case& c : cases) {
        resetRunState();
        Camp camp;
        // Identical campers will do, as the expected lines depend on how many there are and not on
        // what they choose.
        camp.campers.assign(c.campers, camperOn("Kid", "A1"));
        camp.adults = c.adults;
        camp.trackAs = c.a;
        camp.trackBs = c.b;
        camp.canceledTrackAs = c.canceledA;
        buildCamp(tables, camp);
        int errors = checkCapacity(tables, window);
        EXPECT_EQ(takeReport(), kHeader + c.line + c.hint) << c.what;
        // The expected count follows from the line: the acceptable verdict means 0 and any other
        // exactly 1.
        EXPECT_EQ(errors, c.line == kAcceptable ? 0 : 1) << c.what;
    }
}

}  // namespace
