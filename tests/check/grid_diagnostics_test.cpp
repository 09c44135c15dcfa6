/*
 * Feeds participant, track A and track B grids to diagnoseGrids and compares the report text, and
 * in many tests also the returned number of grids with a finding. Most input starts as strings or
 * workbook bytes in a case, goes through useGrids into state, is read by readGrids and diagnosed
 * to window, and comes back through takeReport. Expected reports are put together from the
 * heading, a bullet, a subject such as a line of a grid, and one of the sentence endings below.
 * Comparing whole reports means that an extra finding fails a test just as a missing one does.
 */
#include "check/grid_diagnostics.h"

#include <map>
#include <string>
#include <vector>

#include "input/grid_fixture.h"
#include "input/hostile_workbooks.h"
#include "input/zip_builder.h"
#include "test_support.h"

namespace {

// This row has exactly ten commas, the fewest a participant row may have. The trailing comma is
// the tenth, so dropping it would turn the row into a finding.
const std::string kParticipantRow = "Ann,F,7,Grace,Smith,Archery,Drama,Soccer,blank,blank,\n";
// The two names match the first two choices of kParticipantRow. The first-row tests depend on
// that: two choices that name tracks are what gives a participant row away.
const std::string kTrackRows = "Archery,0,3\nDrama,1,3\n";
// The heading belongs to a report with findings. Grids without findings must give an empty string,
// with no heading either.
const std::string kSection = "\nChecking the grids' rows ...\n-----------------------\n";
const std::string kBullet = "\xE2\x80\xA2 ";
// The number of commas found goes in front of this ending, as in "has 9" plus the constant. Track
// rows need two commas instead of ten, so their sentence is written out in the cases.
const std::string kTenCommasNeeded =
    " commas; every row needs at least 10. Add an empty column after Choice 5.\n";
const std::string kQuotedCell =
    " has a cell in double quotes, which this format cannot read. Remove the commas and quotes "
    "from that cell.\n";
const std::string kNoMinimum = " has no number as its minimum. Write 0 for no minimum.\n";
const std::string kNoMaximum = " has no number as its maximum.\n";
const std::string kEmptyRow = " is an empty row. Delete that row.\n";
const std::string kNoName = " has no name. Write it in the first cell, or delete the row.\n";
const std::string kNoTrackName =
    " has no track name. Write it in the first cell, or delete the row.\n";
const std::string kMinimumAboveMaximum = " has a minimum above its maximum.\n";
const std::string kCommaInCell =
    " has a cell with a comma in it, which this format cannot read. Remove the comma from that "
    "cell.\n";
const std::string kLineBreakInCell =
    " has a cell with a line break in it. Remove the line break from that cell.\n";
// This ending and the one for semicolons follow the name of a whole grid, "The track B grid", and
// not a line of it, because they replace the findings on single rows.
const std::string kUtf16 =
    " is saved as UTF-16 text. Save it as CSV (comma-separated values) instead.\n";
const std::string kSemicolons =
    " separates its cells with semicolons. Save it with commas instead.\n";

std::string repeated(const std::string& row, int times) {
    std::string rows;
    for (int i = 0; i < times; ++i) rows += row;
    return rows;
}

class GridDiagnostics : public RunStateTest {
protected:
    // Runs the stage on the three grids; returns its report.
    std::string diagnose(const std::string& participants, const std::string& trackA,
                         const std::string& trackB) {
        // The grids must be in state before readGrids runs, since state is all it is given.
        // takeReport comes last, once diagnoseGrids has written to window.
        useGrids(state, participants, trackA, trackB);
        gridsWithFindings = diagnoseGrids(readGrids(state), window);
        return takeReport();
    }
    // Holds the result of the latest diagnose call. It starts at -1, which no count of grids can
    // be, so a test that checks it without calling diagnose first cannot pass by chance.
    int gridsWithFindings = -1;
};

// These grids sit just inside the rules. Rows of bare commas pass at the end of a grid, even with
// too few commas. An asterisk anywhere in a track's name cancels it, and its bounds may then be
// missing or the wrong way round. A number may have blanks or a sign before it and words after it,
// so " 7 campers" is a minimum of 7. The lowest signed 32-bit value, -2147483648, still counts as
// a number.
TEST_F(GridDiagnostics, GridsTheFormatReadsRightGetNoWordAtAll) {
    struct Case { const char* name; std::string participants, trackA, trackB;
    } cases[] = {
        {"plain", kParticipantHeader + kParticipantRow, kTrackHeader + kTrackRows,
         kTrackHeader + kTrackRows},
        {"empty files and header-only grids", "", kTrackHeader, ""},
        {"empty lines, and rows of bare commas at the end",
         kParticipantHeader + "\n" + kParticipantRow + ",,,,,,,,,,\n,,\n\n",
         kTrackHeader + "\n" + kTrackRows + ",,\n,", kTrackHeader + "\n\n,,,,,\n"},
        {"canceled rows without numbers", kParticipantHeader, kTrackHeader + "*Pottery,TBD,\n",
         kTrackHeader + "Pott*ery,,none\n"},
        {"numbers with words, signs and further cells", kParticipantHeader,
         kTrackHeader + "Archery, 7 campers,7.5\nDrama,-2147483648,+0\n",
         kTrackHeader + "Soccer,\t4,10,see notes\n"},
        {"minimum equal to maximum, canceled bounds the wrong way round", kParticipantHeader,
         kTrackHeader + "Archery,4,4\n*Drama,12,4\n", kTrackHeader},
        {"names after blanks", kParticipantHeader + " Bo,M,8,,,,,,,,\n",
         kTrackHeader + " Archery,0,3\n", kTrackHeader},
        {"a one-title header over comma rows", "Campers; summer week\n" + kParticipantRow,
         "Tracks; morning session\n" + kTrackRows, "Tracks\tafternoon\n" + kTrackRows},
        {"saved on Windows", kParticipantHeader + "Bo,M,8,,,,,,,,\r\n",
         "Track,Min,Max\r\nArchery,0,3\r\n", kTrackHeader + "Archery,0,3\r\n"},
        {"quotes inside a cell", kParticipantHeader + "Ann \"Annie\" Lee,F,7,,,,,,,,\n",
         kTrackHeader + "Arch\"ery,1,3\n", kTrackHeader},
        {"a header with semicolons and commas", "Name;Gender,Grade\n" + kParticipantRow,
         kTrackHeader, kTrackHeader},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diagnose(c.participants, c.trackA, c.trackB), "") << c.name;
        EXPECT_EQ(gridsWithFindings, 0) << c.name;
    }
}

// A row gets one finding, and the cases fix which one wins. A row of nothing but commas is called
// empty before its commas are counted; then come too few commas, double quotes, a missing name, a
// number that cannot be read, and a minimum above the maximum. So ",F,7" is reported for its 2
// commas and not for its missing name, and "Archery,TBD,x" for its minimum and not its maximum.
TEST_F(GridDiagnostics, NamesTheFirstProblemOfEachRowWithItsLine) {
    const std::string participantLine2 = "Line 2 of the participant grid";
    const std::string trackLine2 = "Line 2 of the track A grid";
    // Some edges in these cases: a line of blanks is not an empty line and is reported as having 0
    // commas. A comma inside quotes counts as a comma, so "Arts, Crafts" in quotes has 1. Quotes
    // are found even past the tenth comma. A minimum of 2147483648 is one more than a signed
    // 32-bit number can hold, so it is reported as no number.
    struct Case { const char* name; std::string participants, trackA, finding; } cases[] = {
        {"nine commas", kParticipantHeader + kParticipantRow + "Bo,M,8,,,,,,,\n", kTrackHeader,
         "Line 3 of the participant grid has 9" + kTenCommasNeeded},
        {"no comma", kParticipantHeader + "Bo\n", kTrackHeader,
         participantLine2 + " has 0" + kTenCommasNeeded},
        {"blanks only", kParticipantHeader + "  \n", kTrackHeader,
         participantLine2 + " has 0" + kTenCommasNeeded},
        {"short track row", kParticipantHeader, kTrackHeader + "Archery,4\n",
         trackLine2 + " has 1 commas; every row needs at least 2.\n"},
        {"short before quoted", kParticipantHeader, kTrackHeader + "\"Arts, Crafts\"\n",
         trackLine2 + " has 1 commas; every row needs at least 2.\n"},
        {"quoted first cell", kParticipantHeader + "\"Lee, Ann\",F,7,,,,,,,,\n", kTrackHeader,
         participantLine2 + kQuotedCell},
        {"quoted cell past the record", kParticipantHeader + "Bo,M,8,,,,,,,,\"a, b\"\n",
         kTrackHeader, participantLine2 + kQuotedCell},
        {"quoted before numbers", kParticipantHeader, kTrackHeader + "\"Archery\",TBD,3\n",
         trackLine2 + kQuotedCell},
        {"minimum TBD", kParticipantHeader, kTrackHeader + "Archery,TBD,x\n",
         trackLine2 + kNoMinimum},
        {"empty minimum", kParticipantHeader, kTrackHeader + "Archery,,3\n",
         trackLine2 + kNoMinimum},
        {"minimum past 32 bits", kParticipantHeader, kTrackHeader + "Archery,2147483648,3\n",
         trackLine2 + kNoMinimum},
        {"empty maximum", kParticipantHeader, kTrackHeader + "Archery,1,\n",
         trackLine2 + kNoMaximum},
        {"sign without digits", kParticipantHeader, kTrackHeader + "Archery,1,+,7\n",
         trackLine2 + kNoMaximum},
        // The asterisk outside the name cell does not cancel the track.
        {"asterisk in the maximum", kParticipantHeader, kTrackHeader + "Archery,1,*\n",
         trackLine2 + kNoMaximum},
        {"cleared row in the middle", kParticipantHeader + ",,,,,,,,,,\n" + kParticipantRow,
         kTrackHeader, participantLine2 + kEmptyRow},
        {"short cleared row before the last", kParticipantHeader + ",,,,\n" + kParticipantRow,
         kTrackHeader, participantLine2 + kEmptyRow},
        {"cleared track row", kParticipantHeader, kTrackHeader + ",\n\nArchery,0,3\n",
         trackLine2 + kEmptyRow},
        {"cleared track row, saved on Windows", kParticipantHeader,
         "Track,Min,Max\r\n,,\r\nArchery,0,3\r\n,,\r\n,\r\n", trackLine2 + kEmptyRow},
        {"no name", kParticipantHeader + ",F,7,Grace,Smith,Archery,Drama,Soccer,blank,blank,\n",
         kTrackHeader, participantLine2 + kNoName},
        {"only blanks as the name", kParticipantHeader + "   ,F,7,,,,,,,,\n" + kParticipantRow,
         kTrackHeader, participantLine2 + kNoName},
        {"short before no name", kParticipantHeader + ",F,7\n", kTrackHeader,
         participantLine2 + " has 2" + kTenCommasNeeded},
        {"quoted before no name", kParticipantHeader + ",\"F\",7,,,,,,,,\n", kTrackHeader,
         participantLine2 + kQuotedCell},
        {"no track name before numbers", kParticipantHeader, kTrackHeader + ",TBD,3\n",
         trackLine2 + kNoTrackName},
        {"minimum above maximum", kParticipantHeader, kTrackHeader + "Archery,12,4\n",
         trackLine2 + kMinimumAboveMaximum},
        {"minimum above maximum, read as numbers", kParticipantHeader,
         kTrackHeader + "Archery, 5 campers,4.9,notes\n", trackLine2 + kMinimumAboveMaximum},
    };
    for (const auto& c : cases) {
        // Track B is a bare header here, so the whole report must come from the one faulty grid,
        // and the count below must be 1.
        EXPECT_EQ(diagnose(c.participants, c.trackA, kTrackHeader), kSection + kBullet + c.finding)
            << c.name;
        EXPECT_EQ(gridsWithFindings, 1) << c.name;
    }
}

TEST_F(GridDiagnostics, LineNumbersCountEmptyLinesAndTheHeader) {
    std::string report = diagnose(kParticipantHeader, kTrackHeader + "\n,,\nArchery,1,3\nBo\n",
                                  "Track,Min,Max\r\n\r\nDrama,x,3\r\n");
    // Two findings in track A and one in track B make a count of 2, since grids are counted and
    // not lines.
    EXPECT_EQ(report, kSection + kBullet + "Line 3 of the track A grid" + kEmptyRow + kBullet +
                          "Line 5 of the track A grid has 0 commas; every row needs at least 2.\n" +
                          kBullet + "Line 3 of the track B grid" + kNoMinimum);
    EXPECT_EQ(gridsWithFindings, 2);
}

TEST_F(GridDiagnostics, ShowsTenLinesPerGridThenCountsTheRest) {
    std::string tenShown = kSection;
    for (int line = 2; line <= 11; ++line) {
        tenShown +=
            kBullet + "Line " + std::to_string(line) + " of the participant grid has 2" +
            kTenCommasNeeded;
    }
    // Ten faulty rows need no closing line, 11 leave 1 over, and 25 leave 15. The wording stays
    // plural for 1 as well.
    struct Case { int rows; std::string closing; } cases[] = {
        {10, ""},
        {11, kBullet + "And 1 more lines like these in the participant grid.\n"},
        {25, kBullet + "And 15 more lines like these in the participant grid.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diagnose(kParticipantHeader + repeated("Bo,M,8\n", c.rows), kTrackHeader,
                           kTrackHeader),
                  tenShown + c.closing)
            << c.rows;
    }
}

TEST_F(GridDiagnostics, AWronglySavedGridGetsOneSentenceAndNothingMore) {
    // Both rows would be findings in a grid that is read normally, so the test fails if row checks
    // still run after the sentence on the whole grid. The first row has no comma, which the
    // semicolon and tab cases need in order to count as a wrong save.
    const std::string badRows = "Bo\n\"x\",1\n";
    // The strings with NUL bytes are given a length, because without it they would end at the
    // first NUL. NUL bytes alone are enough for the UTF-16 sentence, with no byte order mark. A
    // header with both tabs and semicolons is reported for its semicolons.
    struct Case { const char* name; std::string header, finding; } cases[] = {
        {"little-endian mark", std::string("\xFF\xFE" "N\0a\0", 6), kUtf16},
        {"big-endian mark", std::string("\xFE\xFF\0N\0a", 6), kUtf16},
        {"NUL without a mark", std::string("N\0a\0m\0e\0,\0", 10), kUtf16},
        {"semicolons", "Track;Min;Max", kSemicolons},
        {"tabs", "Track\tMin\tMax",
         " separates its cells with tabs. Save it with commas instead.\n"},
        {"semicolons and tabs", "Track\tMin;Max", kSemicolons},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diagnose(kParticipantHeader, kTrackHeader, c.header + "\n" + badRows),
                  kSection + kBullet + "The track B grid" + c.finding)
            << c.name;
        EXPECT_EQ(gridsWithFindings, 1) << c.name;
    }
}

// A header without commas may be one title: the second line decides.
TEST_F(GridDiagnostics, ACommaLessHeaderIsAForeignSaveOnlyOverACommaLessLineTwo) {
    struct Case { const char* name; std::string trackB, report;
    } cases[] = {
        {"no line 2", "Track;Min;Max\n", kSection + kBullet + "The track B grid" + kSemicolons},
        {"empty line 2", "Track;Min;Max\n\nArchery,1,3\n",
         kSection + kBullet + "The track B grid" + kSemicolons},
        {"line 2 in semicolons", "Track;Min;Max\nArchery;1;3\n",
         kSection + kBullet + "The track B grid" + kSemicolons},
        {"line 2 with commas", "Tracks; afternoon\nArchery,1,3\n", ""},
        {"line 2 with commas, then a short row", "Tracks\tafternoon\nArchery,1,3\nDrama\n",
         kSection + kBullet +
             "Line 3 of the track B grid has 0 commas; every row needs at least 2.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diagnose(kParticipantHeader, kTrackHeader, c.trackB), c.report) << c.name;
    }
}

// Files that are no grid get one sentence each, before the UTF-16 rule
// could call their NULs a UTF-16 save; so do workbooks refused whole, by
// their line where a cell is the reason.
TEST_F(GridDiagnostics, AFileThatIsNoGridGetsOneSentence) {
    const std::string kUnreadable =
        " is a workbook that cannot be read. Save it again, or save it as CSV.\n";
    const std::string kOldStyle =
        " is an old-style (.xls) or password-protected workbook. Save it as .xlsx, .ods or CSV.\n";
    const std::string kNotASpreadsheet =
        " is not a spreadsheet or a text file. Pick the grid saved as CSV, .xlsx or .ods.\n";
    const std::string kGrid = "The track A grid";
    // The tail has NUL bytes, a comma and a double quote, so a file taken for text would get a
    // different finding. The length keeps the NULs at its start.
    const std::string rest = std::string("\0\0\0\rIHDR,\n\"x\n", 12);
    // The image, PDF and compound file cases differ in their first bytes and share the same tail,
    // so those first bytes must decide. A sound zip without a workbook in it is no spreadsheet,
    // while a zip signature followed by other bytes is a workbook that cannot be read.
    struct Case { const char* name; std::string bytes, finding; } cases[] = {
        {"PNG", "\x89PNG\r\n\x1A\n" + rest, kGrid + kNotASpreadsheet},
        {"JPEG", "\xFF\xD8\xFF\xE0" + rest, kGrid + kNotASpreadsheet},
        {"GIF", "GIF89a" + rest, kGrid + kNotASpreadsheet},
        {"PDF", "%PDF-1.4\n" + rest, kGrid + kNotASpreadsheet},
        {"zip of other files", zipBytes({{"word/document.xml", "<w/>"}}), kGrid + kNotASpreadsheet},
        {"compound file", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + rest, kGrid + kOldStyle},
        {"damaged zip", std::string("PK\x03\x04", 4) + rest, kGrid + kUnreadable},
        {"damaged sheet", xlsxWithSheet("<row><c t=\"s\"><v>0</v></c>"), kGrid + kUnreadable},
    };
    // Workbooks refused whole, after their grid or, for a cell, its line.
    const std::map<GridFileKind, std::string> refusals = {
        {GridFileKind::protectedWorkbook,
         " is a password-protected workbook. Save it without a password, as .xlsx, .ods or "
         "CSV.\n"},
        {GridFileKind::oversizedWorkbook,
         " is a workbook that unpacks to far more than any grid holds. Save it again, or save it "
         "as CSV.\n"},
        {GridFileKind::sheetPastLastRow,
         " is a workbook with rows past row 1,048,576, the last a spreadsheet has. Save it "
         "again, or save it as CSV.\n"},
        {GridFileKind::cellPastLastColumn,
         " has a cell past column 16,384 (XFD), the last a spreadsheet has. Save the workbook "
         "again, or save it as CSV.\n"},
        {GridFileKind::cellTooLong,
         " has a cell of more than 32,767 characters, more than a spreadsheet cell holds. "
         "Shorten that cell.\n"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The shared list of refused workbooks goes through the same check as the files above. A line
    // above 0 says which line holds the offending cell, and 0 means that the whole grid is the
    // subject.
    for (const HostileWorkbook& workbook : hostileWorkbooks()) {
        const std::string subject =
            workbook.line > 0 ? "Line " + std::to_string(workbook.line) + " of the track A grid"
                              : kGrid;
        // The lookup with at throws for a kind that has no entry in refusals, so a new kind in the
        // shared list needs its sentence added there.
        all.push_back(
            {workbook.name.c_str(), workbook.bytes, subject + refusals.at(workbook.kind)});
    }
    for (const auto& c : all) {
        // The grids on either side have a short row of their own. Their findings must still appear
        // around the one for track A, which shows that an unreadable file does not stop the
        // diagnosis of the others.
        EXPECT_EQ(diagnose(kParticipantHeader + "Bo\n", c.bytes, kTrackHeader + "Drama\n"),
                  kSection + kBullet + "Line 2 of the participant grid has 0" + kTenCommasNeeded +
                      kBullet + c.finding + kBullet +
                      "Line 2 of the track B grid has 0 commas; every row needs at least 2.\n")
            << c.name;
        EXPECT_EQ(gridsWithFindings, 3) << c.name;
    }
}

// What a workbook's cells held that its grid text cannot show, in the
// order of the line findings.
TEST_F(GridDiagnostics, WorkbookCellsWithCommasOrLineBreaksAreNamedByLine) {
    // Inline strings keep the text inside the sheet itself, so these cells need no table of shared
    // strings.
    auto text = [](const char* cell) {
        return std::string("<c t=\"inlineStr\"><is><t>") + cell + "</t></is></c>";
    };
    auto row = [](int number, const std::string& cells) {
        return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
    };
    const std::string sheet =
        row(1, text("Track") + text("Min") + text("Max")) +
        row(2, text("Lee, Ann's class") + "<c><v>0</v></c><c><v>3</v></c>") +
        row(3, text("Kit\nRay") + "<c><v>0</v></c><c><v>3</v></c>") +
        row(4, text("Jo\nand, Pat") + "<c><v>0</v></c><c><v>3</v></c>") +
        row(5, text("Sam") + "<c><v>0</v></c>") +
        row(7, text(",") ) + row(8, text("Music") + "<c><v>4</v></c><c><v>1</v></c>") +
        row(9, text("Art\nclass") + "<c><v>4</v></c><c><v>1</v></c>");
    EXPECT_EQ(diagnose(kParticipantHeader, xlsxWithSheet(sheet), kTrackHeader),
              kSection + kBullet + "Line 2 of the track A grid" + kCommaInCell + kBullet +
                  "Line 3 of the track A grid" + kLineBreakInCell + kBullet +
                  "Line 4 of the track A grid" + kCommaInCell + kBullet +
                  "Line 5 of the track A grid" + kNoMaximum + kBullet +
                  "Line 7 of the track A grid" + kEmptyRow + kBullet +
                  "Line 8 of the track A grid" + kMinimumAboveMaximum + kBullet +
                  "Line 9 of the track A grid" + kLineBreakInCell);
}

// Begins with the bracket that closes the one opened before the name, so an expected sentence is
// the start, then the name, then this.
const std::string kNotTitles =
    "), not column titles. The first row is always read as titles: insert a title row above "
    "it.\n";

// A grid saved without its title row would lose its first track or
// participant to the titles without a word.
TEST_F(GridDiagnostics, AFirstRowThatReadsAsDataIsNamed) {
    const std::string participantRow =
        kBullet + "Line 1 of the participant grid holds a participant (";
    const std::string trackRow = kBullet + "Line 1 of the track A grid holds a track (";
    const std::string tracks = kTrackHeader + kTrackRows;  // Archery and Drama
    struct Case { const char* name; std::string participants, trackA, report; } cases[] = {
        {"a participant row", kParticipantRow + kParticipantRow, tracks,
         kSection + participantRow + "Ann" + kNotTitles},
        {"titles naming one track", "Name,G,Grade,C,S,Archery,Choice 2,c3,c4,c5,\n", tracks, ""},
        {"two choices in other case, with blanks", "Ann  ,F,7,,,archery  ,DRAMA,x,y,z,\n", tracks,
         kSection + participantRow + "Ann" + kNotTitles},
        {"a repeated choice counts twice", "Ann,F,7,,,Archery,x,archery,y,z,\n", tracks,
         kSection + participantRow + "Ann" + kNotTitles},
        {"blank choices name no track", "Ann,F,7,,,Archery,blank,BLANK,,,\n", tracks, ""},
        {"empty choices against an empty track row", "Ann,F,7,,,Archery,,,,,\n",
         kTrackHeader + ",,\n" + kTrackRows, kSection + kBullet + "Line 2 of the track A grid" +
                                                   kEmptyRow},
        {"a canceled track and a track grid's title count", "Ann,F,7,,,Pottery,Track,,,,\n",
         tracks + "*Pottery*,0,3\n", kSection + participantRow + "Ann" + kNotTitles},
        {"the choices past the tenth comma do not count", "Ann,F,7,,,Archery,,,,,Drama,\n",
         tracks, ""},
        {"no name", "  ,F,7,,,Archery,Drama,,,,\n", tracks, ""},
        {"nine commas", "Ann,F,7,,,Archery,Drama,,,\n", tracks, ""},
        {"a track row", kParticipantHeader, kTrackRows,
         kSection + trackRow + "Archery" + kNotTitles},
        {"a canceled track row", kParticipantHeader, "*Eco ,0,3\n" + kTrackRows,
         kSection + trackRow + "*Eco" + kNotTitles},
        {"numbers with words", kParticipantHeader, "Archery , 4 campers,12 at most\n",
         kSection + trackRow + "Archery" + kNotTitles},
        {"a title for the maximum", kParticipantHeader, "Track,4,Max\n", ""},
        {"a title for the minimum", kParticipantHeader, "Track,Min,12\n", ""},
        {"no track name", kParticipantHeader, " ,1,2\n", ""},
        {"one comma", kParticipantHeader, "Archery,1\n", ""},
    };
    for (const auto& c : cases) {
        // Archery is listed in track B too, so one choice of Archery is found in both grids. The
        // case with titles that name one track must still stay silent, which means that matching
        // choices are counted and not the places where they are listed.
        EXPECT_EQ(diagnose(c.participants, c.trackA, kTrackHeader + "Archery,0,3\n"), c.report)
            << c.name;
    }
}

// It is listed first for its grid and counts toward the ten shown.
TEST_F(GridDiagnostics, AFirstRowOfDataComesFirstWithinTheTenShown) {
    std::string expected = kSection + kBullet +
                           "Line 1 of the participant grid holds a participant (Ann" + kNotTitles;
    for (int line = 2; line <= 10; ++line) {
        expected +=
            kBullet + "Line " + std::to_string(line) + " of the participant grid has 2" +
            kTenCommasNeeded;
    }
    expected += kBullet + "And 1 more lines like these in the participant grid.\n";
    EXPECT_EQ(diagnose(kParticipantRow + repeated("Bo,M,8\n", 10), kTrackHeader + kTrackRows,
                       kTrackHeader),
              expected);
}

TEST_F(GridDiagnostics, AWorkbookWithoutItsTitleRowIsNamed) {
    // Builds a row from plain strings, numbers included, so the bounds "0" and "3" arrive as text
    // cells and must still be read as numbers.
    auto row = [](int number, const std::vector<std::string>& cells) {
        std::string xml = "<row r=\"" + std::to_string(number) + "\">";
        for (const std::string& cell : cells) {
            xml += "<c t=\"inlineStr\"><is><t>" + cell + "</t></is></c>";
        }
        return xml + "</row>";
    };
    const std::string participants = xlsxWithSheet(
        row(1, {"Ann", "F", "7", "Grace", "Smith", "Archery", "Drama", "Soccer"}) +
        row(2, {"Bo", "M", "8", "Grace", "Smith", "Drama", "Archery"}));
    const std::string trackA =
        xlsxWithSheet(row(1, {"Archery", "0", "3"}) + row(2, {"Drama", "1", "3"}));
    EXPECT_EQ(diagnose(participants, trackA, kTrackHeader),
              kSection + kBullet + "Line 1 of the participant grid holds a participant (Ann" +
                  kNotTitles + kBullet + "Line 1 of the track A grid holds a track (Archery" +
                  kNotTitles);
    EXPECT_EQ(gridsWithFindings, 2);
}

// A participant entered twice would be sorted twice and take two places.
TEST_F(GridDiagnostics, ARepeatedParticipantRowIsNamedWithTheLineItRepeats) {
    const std::string adultRow = "Dee,F,adult,,,blank,blank,blank,blank,blank,\n";
    // The same record as kParticipantRow up to the tenth comma, then a quoted cell. Without the
    // quote finding it would count as a repeat.
    const std::string quoted = "Ann,F,7,Grace,Smith,Archery,Drama,Soccer,blank,blank,\"x\"\n";
    // The name in brackets is spelled as in the later row: a repeat typed in small letters is
    // named in small letters.
    auto repeats = [](int line, int earlier, const std::string& name) {
        return kBullet + "Line " + std::to_string(line) + " of the participant grid repeats line " +
               std::to_string(earlier) + " (" + name + "). Delete one of them.\n";
    };
    struct Case { const char* name; std::string rows, report; } cases[] = {
        {"the same row", kParticipantRow + kParticipantRow, kSection + repeats(3, 2, "Ann")},
        {"other letter case, trailing blanks and notes",
         kParticipantRow + "ann  ,f,7 ,GRACE,smith,archery,Drama ,Soccer,blank,BLANK  ,notes,x\n",
         kSection + repeats(3, 2, "ann")},
        {"saved on Windows", "Ann,F,7,,,,,,,,\r\nAnn,F,7,,,,,,,,\r\n",
         kSection + repeats(3, 2, "Ann")},
        {"an adult row", adultRow + kParticipantRow + adultRow, kSection + repeats(4, 2, "Dee")},
        {"three times: the first is named", kParticipantRow + kParticipantRow + kParticipantRow,
         kSection + repeats(3, 2, "Ann") + repeats(4, 2, "Ann")},
        {"another grade",
         kParticipantRow + "Ann,F,8,Grace,Smith,Archery,Drama,Soccer,blank,blank,\n", ""},
        {"a leading blank",
         kParticipantRow + " Ann,F,7,Grace,Smith,Archery,Drama,Soccer,blank,blank,\n", ""},
        // The row's other finding comes first and stands alone.
        {"a repeat with a finding of its own", kParticipantRow + quoted,
         kSection + kBullet + "Line 3 of the participant grid" + kQuotedCell},
        // A row with a finding is no earlier row to repeat.
        {"after a row with a finding", quoted + kParticipantRow + kParticipantRow,
         kSection + kBullet + "Line 2 of the participant grid" + kQuotedCell +
             repeats(4, 3, "Ann")},
        {"empty lines are left to the blank-line check",
         kParticipantRow + "\n\n" + "Bo,,,,,,,,,,\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(diagnose(kParticipantHeader + c.rows, kTrackHeader, kTrackHeader), c.report)
            << c.name;
    }
    // Repeats stand among the other findings by line, within the ten shown.
    std::string rows = kParticipantRow, tenShown = kSection;
    for (int line = 3; line <= 13; ++line) {
        rows += line % 2 ? "Bo,M,8\n" : kParticipantRow;
        if (line > 12) continue;
        tenShown += line % 2 ? kBullet + "Line " + std::to_string(line) +
                                   " of the participant grid has 2" + kTenCommasNeeded
                             : repeats(line, 2, "Ann");
    }
    EXPECT_EQ(diagnose(kParticipantHeader + rows, kTrackHeader, kTrackHeader),
              tenShown + kBullet + "And 1 more lines like these in the participant grid.\n");
    // Line 1 is never a row to repeat, even when it holds one; track rows
    // may repeat (a name listed twice shares its head count).
    EXPECT_EQ(diagnose(kParticipantRow + kParticipantRow, kTrackHeader + kTrackRows,
                       kTrackHeader + kTrackRows + kTrackRows),
              kSection + kBullet + "Line 1 of the participant grid holds a participant (Ann" +
                  kNotTitles);
}

TEST_F(GridDiagnostics, ReportsTheGridsInOrderUnderOneHeader) {
    // One row finding and two findings on whole grids, in the order participant, track A, track B.
    // The heading must appear once, above the first.
    std::string report = diagnose(kParticipantHeader + "Bo\n", "Track;Min;Max\n",
                                  std::string("\xFF\xFE" "T\0", 4));
    EXPECT_EQ(report, kSection + kBullet + "Line 2 of the participant grid has 0" +
                          kTenCommasNeeded + kBullet + "The track A grid" + kSemicolons +
                          kBullet + "The track B grid" + kUtf16);
    EXPECT_EQ(gridsWithFindings, 3);
}

// Grids as spreadsheets really save them.
TEST_F(GridDiagnostics, SpreadsheetExportsAreNamed) {
    std::string tenColumns;
    for (int line = 2; line <= 11; ++line) {
        tenColumns += kBullet + "Line " + std::to_string(line) + " of the participant grid has 9" +
                      kTenCommasNeeded;
    }
    tenColumns += kBullet + "And 2 more lines like these in the participant grid.\n";
    // The flag chooses which path the export replaces, the participant grid or track A. The other
    // two grids stay on fixtures that must add no finding.
    struct Case { const char* file; bool participants; std::string findings; } cases[] = {
        {"ten_columns.csv", true, tenColumns},
        {"quoted_name.csv", true, kBullet + "Line 3 of the participant grid" + kQuotedCell},
        {"utf16.csv", true, kBullet + "The participant grid" + kUtf16},
        {"semicolons.csv", false, kBullet + "The track A grid" + kSemicolons},
    };
    for (const auto& c : cases) {
        // All three paths are set again in each round because the statement below overwrites one
        // of them. Otherwise the UTF-16 participant file would still be in place for the semicolon
        // case and add a second finding.
        state.participantFile = fixturePath("check/fixtures/participants_pass.csv");
        state.trackAfile = fixturePath("check/fixtures/track_a.csv");
        state.trackBfile = fixturePath("check/fixtures/track_b.csv");
        (c.participants ? state.participantFile : state.trackAfile) =
            fixturePath(std::string("check/fixtures/exports/") + c.file);
        // The grids come from files here, so the test skips the diagnose helper, which would put
        // strings in their place, and checks the returned count directly.
        EXPECT_EQ(diagnoseGrids(readGrids(state), window), 1) << c.file;
        EXPECT_EQ(takeReport(), kSection + c.findings) << c.file;
    }
}

}  // namespace
