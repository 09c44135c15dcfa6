// "Find the best assignment": the run-state flag and a best sort through
// the window.
#include <wx/checkbox.h>

#include "gui_support.h"

namespace {

using BestAssignmentBoxTest = WindowTest;

bool boxChecked(wxWindow* box) { return wxDynamicCast(box, wxCheckBox)->GetValue(); }

}  // namespace

TEST_F(BestAssignmentBoxTest, SetsTheRunStatesMethodAndShowsIt) {
    chooseCamp("participants.csv");
    click(ID_CHECKDATA);
    idle();
    ASSERT_TRUE(enabled(ID_BESTASSIGNMENT));

    setBestAssignment(true);
    EXPECT_EQ(runState().method, SortMethod::BestTotal);
    setBestAssignment(false);
    EXPECT_EQ(runState().method, SortMethod::StandardRounds);

    runState().method = SortMethod::BestTotal;  // e.g. left from the previous sort
    idle();
    EXPECT_TRUE(boxChecked(control(ID_BESTASSIGNMENT)));
}

TEST_F(BestAssignmentBoxTest, SortsTheBestWayWhenChecked) {
    std::string ours = workDir_.path() + "/best.csv";
    chooseCamp("participants.csv", ours);
    click(ID_CHECKDATA);
    idle();
    setBestAssignment(true);
    click(ID_SORTDATA);
    const std::string written = readFile(ours);

    // The companion writes to the same destination, which the report names.
    std::vector<std::string> args = companionArgs();
    args.insert(args.end(), {"--best", "--output", ours});
    std::string expected = runCompanion(args).out;
    EXPECT_EQ(asCompanionPrints(shownText()), expected);
    EXPECT_NE(shownText().find("Finding the best assignment ...\n"), std::string::npos);
    EXPECT_EQ(shownText().find("Sorting Track A"), std::string::npos);
    EXPECT_EQ(readFile(ours), written);

    idle();
    EXPECT_FALSE(enabled(ID_BESTASSIGNMENT));
    EXPECT_TRUE(boxChecked(control(ID_BESTASSIGNMENT)));  // kept for the next sort
}
