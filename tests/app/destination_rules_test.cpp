// Where a destination goes and which extension it gets, as the window
// makes it of what the organiser picked or typed.
#include "app/destination_rules.h"

#include <gtest/gtest.h>

namespace {

const OutputFilter kCsv = OutputFilter::Csv;
const OutputFilter kWorkbook = OutputFilter::Workbook;

}  // namespace

TEST(DestinationRules, ANameWithoutAnExtensionGetsTheFiltersAndNoneIsEverDoubled) {
    struct Case {
        const char* picked;
        OutputFilter filter;
        const char* stored;
    } cases[] = {
        {"sorted", kCsv, "sorted.csv"},
        {"results", kWorkbook, "results.xlsx"},
        {"/camp/sorted", kCsv, "/camp/sorted.csv"},
        {"/camp.2026/sorted", kWorkbook, "/camp.2026/sorted.xlsx"},  // a dot in a folder
        {"results.", kWorkbook, "results.xlsx"},
        {".sorted", kCsv, ".sorted.csv"},  // a hidden file's dot is no extension
        // An extension of its own is kept, in whatever letter case.
        {"results.xlsx", kWorkbook, "results.xlsx"},
        {"results.XLSX", kWorkbook, "results.XLSX"},
        {"Results.Xlsx", kCsv, "Results.Xlsx"},
        {"SORTED.CSV", kCsv, "SORTED.CSV"},
        {"camp 2026.csv", kWorkbook, "camp 2026.csv"},
        {"sorted.txt", kCsv, "sorted.txt"},
        // Nothing to name a file by.
        {"", kCsv, ""},
        {"/camp/", kWorkbook, "/camp/"},
        {"..", kCsv, ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        const std::string once = withOutputExtension(c.picked, c.filter);
        EXPECT_EQ(once, c.stored);
        for (OutputFilter again : {kCsv, kWorkbook}) {
            EXPECT_EQ(withOutputExtension(once, again), once);
        }
    }
}

TEST(DestinationRules, TheDialogReopensOnTheFilterOfTheDestination) {
    struct Case {
        const char* destination;
        OutputFilter filter;
    } cases[] = {
        {"/camp/results.xlsx", kWorkbook}, {"/camp/RESULTS.XLSX", kWorkbook},
        {"results.XlSx", kWorkbook},       {"/camp/sorted.csv", kCsv},
        {"/camp/results.xlsx.csv", kCsv},  {"/camp/sorted", kCsv},
        {"", kCsv},
    };
    for (const Case& c : cases) EXPECT_EQ(outputFilterOf(c.destination), c.filter) << c.destination;
}

// Typed into the field, a destination without a folder goes beside the
// participant grid, with the CSV grid's extension when it has none.
TEST(DestinationRules, ATypedNameGoesIntoTheParticipantGridsFolder) {
    struct Case {
        const char* typed;
        const char* participantGrid;
        const char* stored;
    } cases[] = {
        {"mysort", "/camp/participants.csv", "/camp/mysort.csv"},
        {"Results.XLSX", "/camp/participants.csv", "/camp/Results.XLSX"},
        {"results.xlsx", "/home/ann/Camp 2026/grids.xlsx", "/home/ann/Camp 2026/results.xlsx"},
        {"out/mysort", "/camp/participants.csv", "/camp/out/mysort.csv"},
        {"../mysort.csv", "/camp/grids/participants.csv", "/camp/grids/../mysort.csv"},
        {"mysort", "/participants.csv", "/mysort.csv"},
        {"/elsewhere/mysort", "/camp/participants.csv", "/elsewhere/mysort.csv"},
        // A grid typed as a bare name sits in the working folder, and so
        // does the destination then.
        {"mysort", "participants.csv", "mysort.csv"},
        {"mysort", "", "mysort.csv"},
        {"", "/camp/participants.csv", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inParticipantGridFolder(withOutputExtension(c.typed, kCsv), c.participantGrid),
                  c.stored)
            << c.typed << " beside " << c.participantGrid;
    }
}
