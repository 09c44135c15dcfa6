// A camp kept in workbooks checks, sorts and writes exactly as the same
// camp saved as CSV by the spreadsheet program.
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct CampFiles {
    const char* participants;
    const char* trackA;
    const char* trackB;
};

std::vector<std::string> companionArgs(const CampFiles& camp, const std::string& suffix,
                                       const std::string& output) {
    const std::string folder = fixturePath("input/fixtures/workbooks/");
    return {"--participants", folder + camp.participants + suffix,
            "--track-a",      folder + camp.trackA + suffix,
            "--track-b",      folder + camp.trackB + suffix,
            "--output",       output};
}

TEST(WorkbookCamp, SortsAsItsCsvSaves) {
    const CampFiles camps[] = {
        {"participants_libreoffice.xlsx", "track_a_libreoffice.ods", "track_a_openpyxl.xlsx"},
        {"participants_libreoffice.ods", "track_a_libreoffice.xlsx", "track_a_libreoffice.ods"},
        {"participants_openpyxl.xlsx", "track_a_openpyxl.xlsx", "track_a_libreoffice.xlsx"},
    };
    TempDir dir;
    // Both sorts write to one destination, which the report names.
    const std::string sorted = dir.path() + "/sorted.csv";
    for (const CampFiles& camp : camps) {
        const CompanionRun workbooks = runCompanion(companionArgs(camp, "", sorted));
        const std::string fromWorkbooks = readFile(sorted);
        const CompanionRun csv = runCompanion(companionArgs(camp, ".csv", sorted));
        EXPECT_EQ(workbooks.status, 0) << camp.participants << "\n" << workbooks.out;
        EXPECT_EQ(workbooks.out, csv.out) << camp.participants;
        EXPECT_EQ(fromWorkbooks, readFile(sorted)) << camp.participants;
    }
}

}  // namespace
