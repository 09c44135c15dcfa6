// The two buttons from end to end: what the pane shows (the same as
// mulvo-sort prints for the same grids), the bell and the output grid.
#include <algorithm>
#include <filesystem>

#include <wx/app.h>
#include <wx/textctrl.h>

#include "allocation_trap.h"
#include "gui_support.h"

namespace fs = std::filesystem;

namespace {

class ReportPaneTest : public WindowTest {
protected:
    // The pane's last line is in view: the insertion point sits at the end
    // and the pane is scrolled down to it.
    void expectEndInView() {
        auto* pane = wxDynamicCast(control(ID_TEXTCTRL), wxTextCtrl);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetInsertionPoint(), pane->GetLastPosition());
        wxTheApp->Yield();
        // Scrolled to the bottom, or nothing to scroll.
        EXPECT_EQ(pane->GetScrollPos(wxVERTICAL) + pane->GetScrollThumb(wxVERTICAL),
                  std::max(pane->GetScrollRange(wxVERTICAL), pane->GetScrollThumb(wxVERTICAL)));
    }
};

}  // namespace

TEST_F(ReportPaneTest, ChecksReportAsTheCompanionDoesAndRingOnlyOnFailures) {
    struct Case {
        const char* participants;
        bool passes;
        int bells;
    };
    const Case cases[] = {
        {"participants.csv", true, 0},
        {"participants_unknown_choice.csv", false, 1},
        {"participants_blank_line.csv", false, 1},
        {"participants_ten_columns.csv", false, 1},  // rows one comma short
        {"no_such_grid.csv", false, 0},  // the census fails quietly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.participants);
        reopenIn(workDir_.path());
        chooseCamp(c.participants);
        click(ID_CHECKDATA);

        std::string expected = runCompanion(companionArgs(appFixture(c.participants))).out;
        EXPECT_EQ(asCompanionPrints(shownText()), expected);
        EXPECT_EQ(shownText(), runState().terminalOutput);
        EXPECT_EQ(runState().checkSuccess(), c.passes);
        EXPECT_EQ(bells(), c.bells);
        expectEndInView();
        EXPECT_TRUE(loggedMessages().empty());
    }
}

TEST_F(ReportPaneTest, SortAppendsItsReportAndWritesTheOutputGrid) {
    std::string ours = workDir_.path() + "/sorted.csv";
    chooseCamp("participants.csv", ours);
    click(ID_CHECKDATA);
    idle();
    click(ID_SORTDATA);
    ASSERT_TRUE(fs::exists(ours));
    const std::string written = readFile(ours);

    // The companion writes to the same destination, which the report names.
    std::vector<std::string> args = companionArgs();
    args.insert(args.end(), {"--output", ours});
    EXPECT_EQ(asCompanionPrints(shownText()), runCompanion(args).out);
    EXPECT_NE(shownText().find("Sorting Track A - Round 1 ..."), std::string::npos);
    EXPECT_EQ(readFile(ours), written);
    EXPECT_EQ(bells(), 0);
    EXPECT_FALSE(runState().checkSuccess());
    EXPECT_EQ(runState().tables.campers, nullptr);
    expectEndInView();
}

// A check stands only for the grids it read: a grid chosen after it asks
// for a new check before anything is sorted.
TEST_F(ReportPaneTest, ChangingAGridAfterACheckAsksForANewCheck) {
    struct Case {
        int picker;
        const char* other;
    };
    const Case cases[] = {
        {ID_TRACKAFILEBUTTON, "track_b.csv"},
        {ID_TRACKBFILEBUTTON, "track_a.csv"},
        {ID_PARTICIPANTFILEBUTTON, "participants_blank_line.csv"},
    };
    const std::string ours = workDir_.path() + "/sorted.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        reopenIn(workDir_.path());
        chooseCamp("participants.csv", ours);
        click(ID_CHECKDATA);
        idle();
        ASSERT_TRUE(enabled(ID_SORTDATA));

        choose(c.picker, appFixture(c.other));
        EXPECT_FALSE(runState().checkSuccess());
        EXPECT_EQ(runState().tables.campers, nullptr);
        idle();
        EXPECT_FALSE(enabled(ID_SORTDATA));
        EXPECT_FALSE(enabled(ID_FILECTRL));
        EXPECT_TRUE(enabled(ID_CHECKDATA));

        const std::string shown = shownText();
        click(ID_SORTDATA);  // one that reaches the handler all the same
        EXPECT_EQ(shownText(), shown);
        EXPECT_FALSE(fs::exists(ours));
    }
}

// Picking the very grid that was checked changes nothing.
TEST_F(ReportPaneTest, PickingTheCheckedGridAgainKeepsTheCheck) {
    chooseCamp("participants.csv", workDir_.path() + "/sorted.csv");
    click(ID_CHECKDATA);
    choose(ID_PARTICIPANTFILEBUTTON, appFixture("participants.csv"));
    idle();
    EXPECT_TRUE(runState().checkSuccess());
    EXPECT_TRUE(enabled(ID_SORTDATA));
}

TEST_F(ReportPaneTest, LateSortClickIsIgnored) {
    std::string ours = workDir_.path() + "/sorted.csv";
    chooseCamp("participants.csv", ours);
    click(ID_CHECKDATA);
    click(ID_SORTDATA);
    std::string afterSort = shownText();
    fs::remove(ours);

    click(ID_SORTDATA);  // queued while the first sort ran
    EXPECT_EQ(shownText(), afterSort);
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_EQ(bells(), 0);
}

TEST_F(ReportPaneTest, UnwritableDestinationRingsTheBell) {
    std::string missingFolder = workDir_.path() + "/gone/sorted.csv";
    chooseCamp("participants.csv", missingFolder);
    click(ID_CHECKDATA);
    click(ID_SORTDATA);

    std::vector<std::string> args = companionArgs();
    args.insert(args.end(), {"--output", missingFolder});
    CompanionRun companion = runCompanion(args);
    EXPECT_EQ(asCompanionPrints(shownText()), companion.out);
    EXPECT_EQ(bells(), 1);
    EXPECT_FALSE(runState().checkSuccess());
    // The companion's reason, in a box once the report's failure line is in
    // the pane.
    ASSERT_EQ(shownProblems().size(), 1u);
    EXPECT_EQ("mulvo-sort: " + shownProblems()[0].sentence + "\n", companion.err);
    EXPECT_EQ(shownProblems()[0].paneText, runState().terminalOutput);
    EXPECT_NE(shownProblems()[0].paneText.find("Couldn't write the output grid file."),
              std::string::npos);
}

// A check that runs out of memory ends with a sentence, like any failing
// check; the window stays open and the next check works.
TEST_F(ReportPaneTest, CheckOutOfMemoryLeavesTheWindowUsable) {
    std::string participants =
        "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n";
    for (int i = 0; i < 60000; ++i) {
        participants += "C" + std::to_string(i) + ",F,7,Grace,Smith,Archery,Drama,Soccer,,,\n";
    }
    chooseCamp("participants.csv");
    choose(ID_PARTICIPANTFILEBUTTON, workDir_.write("large.csv", participants));
    {
        AllocationTrap trap(4 << 20);  // the camper table needs some 7 MB
        click(ID_CHECKDATA);
        EXPECT_GE(trap.sprung(), 1);
    }
    idle();
    const std::string ending = "\nOh snap! There is not enough memory for these grids. Fail.\n";
    std::string shown = shownText();
    ASSERT_GE(shown.size(), ending.size());
    EXPECT_EQ(shown.substr(shown.size() - ending.size()), ending);
    EXPECT_EQ(bells(), 1);
    EXPECT_FALSE(enabled(ID_FILECTRL));

    choose(ID_PARTICIPANTFILEBUTTON, appFixture("participants.csv"));
    click(ID_CHECKDATA);
    idle();
    EXPECT_TRUE(runState().checkSuccess());
    EXPECT_TRUE(enabled(ID_FILECTRL));
}

TEST_F(ReportPaneTest, FlushesAppendOrReplaceAndDecodeStrayBytes) {
    struct Step {
        const char* written;
        bool replace;
        const char* pane;
    };
    const Step steps[] = {
        {"\xE2\x80\xA2 one\n", false, "\xE2\x80\xA2 one\n"},
        {"", false, "\xE2\x80\xA2 one\n"},
        {"caf\xE9\n\n", false, "\xE2\x80\xA2 one\ncaf\xC3\xA9\n\n"},
        {"fresh", true, "fresh"},
    };
    for (const Step& step : steps) {
        runState().window << step.written;
        frame().writeToTerm(step.replace);
        EXPECT_EQ(shownText(), step.pane) << step.written;
        expectEndInView();
    }
    EXPECT_EQ(runState().window.str(), "");
}
