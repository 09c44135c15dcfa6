// The check's hint lines, each right after the line it explains, with the
// grid lines an organiser finds in the spreadsheet.
#include <sstream>
#include <string>
#include <vector>

#include "input/grid_fixture.h"
#include "input/zip_builder.h"
#include "run/engine.h"
#include "test_support.h"

namespace {

// The bullet sign is spelled as its three UTF-8 bytes, so the expected text does not depend on how
// the compiler reads this source. The space after A2 also ends the hex escape.
const std::string kBullet = "\xE2\x80\xA2 ";
const std::string kTracks = "Soccer,0,9\nDrama,0,9\n";
// Bo gives both tracks a demand, so no advice is written for them.
const std::string kBo = "Bo,M,8,G,S,Soccer,Drama,blank,blank,blank,\n";
// An adult takes up a grid line but is not counted as a camper: Bo, Ann and Dee together are
// reported as 2 campers.
const std::string kDee = "Dee,F,adult,G,,blank,blank,blank,blank,blank,\n";

// The choices must be five cells, with unused ones written as blank. An empty cell is something
// else: "Soccer,Drama,,blank,blank" is reported as a third choice with no name.
std::string camper(const std::string& name, const std::string& choices) {
    return name + ",F,7,G,S," + choices + ",\n";
}

std::string advice(const std::string& line, const std::string& grid, int at, int demand,
                   int minimum) {
    return kBullet + line + "\n  (line " + std::to_string(at) + " of the " + grid +
           " grid: " + std::to_string(demand) + " choices name it, and its minimum is " +
           std::to_string(minimum) + "; an * before its name cancels it)\n";
}

// A sheet whose rows hold these comma-separated cells as text, at the
// given sheet row numbers.
std::string workbookOf(const std::vector<std::pair<int, std::string>>& rows) {
    std::string sheet;
    for (const auto& [number, cells] : rows) {
        sheet += "<row r=\"" + std::to_string(number) + "\">";
        std::istringstream cut(cells);
        // Two commas in a row still yield an empty cell, which keeps the later columns in place,
        // as in Dee's "adult,G,,blank".
        for (std::string cell; std::getline(cut, cell, ',');) {
            // The text goes into the XML unescaped, so cells given here must not hold & or <.
            sheet += "<c t=\"inlineStr\"><is><t>" + cell + "</t></is></c>";
        }
        sheet += "</row>";
    }
    return xlsxWithSheet(sheet);
}

// The newline in the pattern makes only a parenthesis that opens an indented line count, not one
// inside a sentence.
int hintLines(const std::string& report) {
    int hints = 0;
    for (std::size_t at = report.find("\n  ("); at != std::string::npos;
         at = report.find("\n  (", at + 1)) {
        ++hints;
    }
    return hints;
}

class ReportHints : public RunStateTest {
protected:
    // Nothing is cleared here, so a test that calls this more than once must reset the run state
    // before each call.
    std::string check(const std::string& participants, const std::string& trackA,
                      const std::string& trackB) {
        useGrids(state, participants, trackA, trackB);
        checkRun(state, paneFlush(), [] {});
        return state.terminalOutput;
    }
};

TEST_F(ReportHints, EachHintFollowsTheLineItExplains) {
    const std::string header = kParticipantHeader;
    const std::string titles = kTrackHeader;
    struct Case {
        const char* what;
        std::string participants, trackA, trackB;
        std::vector<std::string> explained;  // each line with its hint, exactly
    } cases[] = {
        {"a misspelt choice, on the camper's own line after an adult's",
         header + kDee + camper("Ann", "Socer,Drama,blank,blank,blank") + kBo, titles + kTracks,
         titles + kTracks,
         {kBullet + "Ann has Socer as his or her first choice.\n"
                    "  (line 3 of the participant grid; did you mean Soccer?)\n"}},
        {"a canceled track, even one edit from an open one",
         header + camper("Ann", "Soccer,Drame,blank,blank,blank") + kBo,
         titles + kTracks + "*Drame,0,9\n", titles + kTracks,
         {kBullet + "Ann has Drame as his or her second choice.\n"
                    "  (line 2 of the participant grid; Drame is a canceled track)\n"}},
        {"nothing near", header + kBo + camper("Ann", "Soccer,Drama,Kayak,blank,blank"),
         titles + kTracks, titles + kTracks,
         {kBullet + "Ann has Kayak as his or her third choice.\n"
                    "  (line 3 of the participant grid)\n"}},
        {"an empty choice", header + kBo + camper("Ann", "Soccer,Drama,,blank,blank"),
         titles + kTracks + "*,0,9\n", titles + kTracks,
         {kBullet + "Ann has  as his or her third choice.\n"
                    "  (line 3 of the participant grid)\n"}},
        {"a repeated choice", header + camper("Ann", "Drama,Soccer,drama,soccer,blank") + kBo,
         titles + kTracks, titles + kTracks,
         {kBullet + "Ann has a duplicate track time selection.\n"
                    "  (line 2 of the participant grid: choices 1 and 3 are both Drama)\n"}},
        {"tracks to cancel, on their own grid lines",
         header + kBo + camper("Ann", "Soccer,Drama,Hike,blank,blank"),
         titles + "Soccer,0,9\n*Eco,0,5\nDrama,0,9\nHike,2,9\n", titles + kTracks + "Hike,1,9\n",
         {advice("You must cancel the track A version of Hike.", "track A", 5, 1, 2),
          advice("You probably should cancel the track B version of Hike.", "track B", 4, 1,
                 1)}},
        {"minimums past 32 bits", header + kBo + camper("Ann", "Soccer,Drama,blank,blank,blank"),
         titles + "Soccer,2147483647,2147483647\nDrama,2147483647,2147483647\n", titles + kTracks,
         {"The sum of all the track A minimums is greater than the number of campers. This "
          "makes it impossible to sort.\n"
          "  (the track A minimums add up to 4294967294, and there are 2 campers)\n",
          advice("You must cancel the track A version of Soccer.", "track A", 2, 2, 2147483647),
          advice("You must cancel the track A version of Drama.", "track A", 3, 2,
                 2147483647)}},
        {"maximums short", header + kBo + camper("Ann", "Soccer,Drama,blank,blank,blank") + kDee,
         titles + kTracks, titles + "Soccer,0,0\nDrama,0,1\n",
         {"The sum of all the track B maximums is less than the number of campers. This makes "
          "it impossible to sort.\n"
          "  (the track B maximums add up to 1, and there are 2 campers)\n"}},
        {"empty lines before a camper",
         header + kBo + "\n\n" + camper("Ann", "Soccer,Drama,blank,blank,blank"),
         titles + kTracks, titles + kTracks,
         {kBullet + "Please open the participant grid and delete the empty line.\n  (line 3)\n"}},
        {"an empty line before an adult only",
         header + kBo + camper("Ann", "Drama,Soccer,blank,blank,blank") + "\n" + kDee,
         titles + kTracks, titles + kTracks,
         {kBullet + "Please open the participant grid and delete the empty line.\n  (line 4)\n"}},
        {"empty lines in both track grids", header + kBo, titles + "Soccer,0,9\n\nDrama,0,9\n",
         titles + "Soccer,0,9\nDrama,0,9\n\n\nHike,0,9\n",
         {kBullet + "Please open the track A grid and delete the empty line.\n  (line 3)\n",
          kBullet + "Please open the track B grid and delete the empty line.\n  (line 4)\n"}},
        {"a workbook's sheet rows",
         workbookOf({{1, "Name,Gender,Grade,Church,Bible Study,Choice 1"},
                     {3, "Bo,M,8,G,S,Soccer,Drama,blank,blank,blank"},
                     {4, "Ann,F,7,G,S,Soccer,Dramma,blank,blank,blank"}}),
         titles + kTracks, titles + kTracks,
         {kBullet + "Please open the participant grid and delete the empty line.\n  (line 2)\n"}},
        {"a workbook's sheet rows, no gap",
         workbookOf({{1, "Name,Gender,Grade,Church,Bible Study,Choice 1"},
                     {2, "Dee,F,adult,G,,blank,blank,blank,blank,blank"},
                     {3, "Bo,M,8,G,S,Soccer,Drama,blank,blank,blank"},
                     {4, "Ann,F,7,G,S,Soccer,Dramma,blank,blank,blank"}}),
         titles + kTracks, titles + kTracks,
         {kBullet + "Ann has Dramma as his or her second choice.\n"
                    "  (line 4 of the participant grid; did you mean Drama?)\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture object serves the whole loop, so without this a case would start from the
        // grids and output of the case before.
        resetRunState();
        const std::string report = check(c.participants, c.trackA, c.trackB);
        // Each search starts where the last match ended, so the lines must appear in the listed
        // order, though other text may stand between them.
        std::size_t after = 0;
        for (const std::string& lines : c.explained) {
            const std::size_t at = report.find(lines, after);
            // This has to stop the test: going on with npos would wrap the sum below and start the
            // next search at a meaningless place.
            ASSERT_NE(at, std::string::npos) << lines << "\nin\n" << report;
            after = at + lines.size();
        }
        // Each expected string holds one hint, so equal counts prove that the report has no hint
        // beyond those listed.
        EXPECT_EQ(hintLines(report), static_cast<int>(c.explained.size())) << report;
    }
}

// Both campers choose Soccer and Drama, so each track has a demand of 2 against a minimum of 0 and
// earns no advice.
TEST_F(ReportHints, ACampWithNothingToExplainGetsNoHint) {
    const std::string report =
        check(kParticipantHeader + kBo + camper("Ann", "Drama,Soccer,blank,blank,blank"),
              kTrackHeader + kTracks, kTrackHeader + kTracks);
    // The passing sentence is checked as well, so that a report left empty cannot satisfy the
    // count of zero below.
    EXPECT_NE(report.find("No *fatal* errors found!"), std::string::npos) << report;
    EXPECT_EQ(hintLines(report), 0) << report;
}

}  // namespace
