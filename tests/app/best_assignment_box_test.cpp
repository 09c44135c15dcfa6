// "Find the best assignment": the run-state flag, the optimal method's
// choice beside it, and a best and a fairest sort through the window.
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "gui_support.h"

namespace {

class BestAssignmentBoxTest : public WindowTest {
protected:
    // As the organiser picks an entry of the choice beside the box.
    void pickOptimalMethod(const wxString& entry) {
        auto* choice = wxDynamicCast(control(ID_OPTIMALMETHOD), wxChoice);
        ASSERT_NE(choice, nullptr);
        choice->SetStringSelection(entry);
        wxCommandEvent event(wxEVT_CHOICE, ID_OPTIMALMETHOD);
        event.SetEventObject(choice);
        event.SetInt(choice->GetSelection());
        choice->GetEventHandler()->ProcessEvent(event);
    }
    wxString shownOptimalMethod() {
        return wxDynamicCast(control(ID_OPTIMALMETHOD), wxChoice)->GetStringSelection();
    }
};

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

// The choice is offered while the box is ticked, sets the method the box
// stands for, and is remembered for the next start.
TEST_F(BestAssignmentBoxTest, ChoiceBesideTheBoxPicksTheOptimalMethodAndIsRemembered) {
    chooseCamp("participants.csv");
    click(ID_CHECKDATA);
    idle();
    EXPECT_EQ(shownOptimalMethod(), "happiest in total");
    EXPECT_FALSE(enabled(ID_OPTIMALMETHOD));

    setBestAssignment(true);
    idle();
    ASSERT_TRUE(enabled(ID_OPTIMALMETHOD));
    EXPECT_EQ(runState().method, SortMethod::BestTotal);
    pickOptimalMethod("fairest");
    EXPECT_EQ(runState().method, SortMethod::Fairest);
    setBestAssignment(false);
    idle();
    EXPECT_EQ(runState().method, SortMethod::StandardRounds);
    EXPECT_FALSE(enabled(ID_OPTIMALMETHOD));
    EXPECT_EQ(shownOptimalMethod(), "fairest");
    setBestAssignment(true);
    EXPECT_EQ(runState().method, SortMethod::Fairest);

    restartSettings();
    reopenIn(workDir_.path());
    EXPECT_EQ(shownOptimalMethod(), "fairest");
    chooseCamp("participants.csv");
    click(ID_CHECKDATA);
    setBestAssignment(true);
    EXPECT_EQ(runState().method, SortMethod::Fairest);
    pickOptimalMethod("happiest in total");
    EXPECT_EQ(runState().method, SortMethod::BestTotal);
}

TEST_F(BestAssignmentBoxTest, SortsTheFairestWayWhenChosen) {
    std::string ours = workDir_.path() + "/fairest.csv";
    chooseCamp("participants.csv", ours);
    click(ID_CHECKDATA);
    idle();
    setBestAssignment(true);
    idle();
    pickOptimalMethod("fairest");
    click(ID_SORTDATA);
    const std::string written = readFile(ours);

    // The companion writes to the same destination, which the report names.
    std::vector<std::string> args = companionArgs();
    args.insert(args.end(), {"--fairest", "--output", ours});
    std::string expected = runCompanion(args).out;
    EXPECT_EQ(asCompanionPrints(shownText()), expected);
    EXPECT_NE(shownText().find("Fairest assignment"), std::string::npos);
    EXPECT_EQ(readFile(ours), written);

    idle();
    EXPECT_FALSE(enabled(ID_OPTIMALMETHOD));
    EXPECT_EQ(shownOptimalMethod(), "fairest");  // kept for the next sort
}
