/*
 * Checks the wording of the census report as a whole: a case sets the count fields on the shared
 * tables, writeCountReport prints them to window, and the text from takeReport must match heading,
 * four lines and closing blank line exactly.
 */
#include "check/data_check_sections.h"

#include "test_support.h"

namespace {

class CountReport : public RunStateTest {};

// The plural wording stands for every count, 0 and 1 included.
TEST_F(CountReport, EchoesTheFourCensusCountsInFixedWording) {
    // The bullet is spelled as its three UTF-8 bytes, so the expected text does not depend on the
    // encoding of this source.
    struct Case { int campers, adults, trackA, trackB; std::string lines; } cases[] = {
        {1, 0, 12, 7,
         "\xE2\x80\xA2 Counted 1 campers. Hope that's right!\n"
         "\xE2\x80\xA2 Counted 0 non-campers (adults and whatnot). Hope that's right!\n"
         "\xE2\x80\xA2 Counted 12 tracks for track A. Hope that's right.\n"
         "\xE2\x80\xA2 Counted 7 tracks for track B. Hope that's right, too!\n"},
        {250, 31, 0, 1,
         "\xE2\x80\xA2 Counted 250 campers. Hope that's right!\n"
         "\xE2\x80\xA2 Counted 31 non-campers (adults and whatnot). Hope that's right!\n"
         "\xE2\x80\xA2 Counted 0 tracks for track A. Hope that's right.\n"
         "\xE2\x80\xA2 Counted 1 tracks for track B. Hope that's right, too!\n"},
    };
    for (const Case& c : cases) {
        tables.numberOfCampers = c.campers;
        tables.numberOfAdults = c.adults;
        tables.numberOfTrackA = c.trackA;
        tables.numberOfTrackB = c.trackB;
        // No case expects a 4, so printing this count in place of another would fail the
        // comparison.
        tables.numberOfCanceledTrackA = 4;  // not reported
        writeCountReport(tables, window);
        EXPECT_EQ(takeReport(), "\nReporting counts (check these!) ...\n"
                                "-----------------------\n" + c.lines + "\n");
    }
}

}  // namespace
