// The enabling rules, as the toolkit applies them when it falls idle.
#include <functional>

#include "gui_support.h"

namespace {

// The aggregate initialisers below fill these by position: {true, true, true, false} means the
// check button, output picker and best box are enabled and the sort button is not.
struct States {
    bool check, output, best, sort;
};

// EXPECT_EQ compares States with this operator and prints a mismatch with the one below. Both stay
// in the namespace of States, where gtest's templates find them by argument-dependent lookup.
bool operator==(const States& a, const States& b) {
    return a.check == b.check && a.output == b.output && a.best == b.best && a.sort == b.sort;
}

std::ostream& operator<<(std::ostream& out, const States& s) {
    return out << "check " << s.check << ", output " << s.output << ", best box " << s.best
               << ", sort " << s.sort;
}

class EnablingRulesTest : public WindowTest {
protected:
    // Reads the live controls without running an idle pass, so the result is what the last pass
    // left. Call idle() first unless that staleness is the point.
    States states() {
        return {enabled(ID_CHECKDATA), enabled(ID_FILECTRL), enabled(ID_BESTASSIGNMENT),
                enabled(ID_SORTDATA)};
    }
};

}  // namespace

// The organiser's way through one camp, with the states after each step.
TEST_F(EnablingRulesTest, FollowTheRunStateThroughACheckAndSortCycle) {
    std::string output = workDir_.path() + "/sorted.csv";
    struct Step {
        const char* situation;
        std::function<void()> act;
        States expected;
    };
    // The steps share one window and build on each other, so their order matters. The sort, for
    // example, disables the output picker but keeps its path, which is why the next passing check
    // enables sorting at once, without a new choice.
    const Step steps[] = {
        {"start", [] {}, {false, false, false, false}},
        {"two inputs chosen",
         [&] {
             choose(ID_PARTICIPANTFILEBUTTON, appFixture("participants.csv"));
             choose(ID_TRACKBFILEBUTTON, appFixture("track_b.csv"));
         },
         {false, false, false, false}},
        {"three inputs chosen", [&] { choose(ID_TRACKAFILEBUTTON, appFixture("track_a.csv")); },
         {true, false, false, false}},
        {"check passed", [&] { click(ID_CHECKDATA); }, {true, true, true, false}},
        {"output chosen", [&] { choose(ID_FILECTRL, output); }, {true, true, true, true}},
        {"after a sort", [&] { click(ID_SORTDATA); }, {true, false, false, false}},
        {"check passed again, output kept", [&] { click(ID_CHECKDATA); },
         {true, true, true, true}},
        {"output field emptied", [&] { typeIntoPicker(ID_FILECTRL, ""); },
         {true, true, true, false}},
        {"a failing check", [&] {
             choose(ID_PARTICIPANTFILEBUTTON, appFixture("participants_unknown_choice.csv"));
             click(ID_CHECKDATA);
         },
         {true, false, false, false}},
    };
    for (const Step& step : steps) {
        step.act();
        idle();
        EXPECT_EQ(states(), step.expected) << step.situation;
    }
    // The field was emptied before the failing check, and neither that check nor the new
    // participant grid may bring the old destination back.
    EXPECT_EQ(runState().outputFile, "");
    EXPECT_TRUE(enabled(ID_TRACKAFILEBUTTON) && enabled(ID_TRACKBFILEBUTTON) &&
                enabled(ID_PARTICIPANTFILEBUTTON));
}

TEST_F(EnablingRulesTest, WaitForTheToolkitToFallIdle) {
    chooseCamp("participants.csv");
    click(ID_CHECKDATA);
    // The check button is already on because chooseCamp() ends with an idle pass. The click has
    // passed the check by now, but the other controls still show the state from before it.
    EXPECT_EQ(states(), (States{true, false, false, false}));
    idle();
    EXPECT_EQ(states(), (States{true, true, true, false}));
}

TEST_F(EnablingRulesTest, PickersStoreTheirPathsAndNothingElse) {
    chooseCamp("participants.csv", workDir_.path() + "/out.csv");
    EXPECT_EQ(runState().trackAfile.path(), appFixture("track_a.csv"));
    EXPECT_EQ(runState().trackBfile.path(), appFixture("track_b.csv"));
    EXPECT_EQ(runState().participantFile.path(), appFixture("participants.csv"));
    EXPECT_EQ(runState().outputFile, workDir_.path() + "/out.csv");
    // Choosing all three inputs must neither start a check nor load a table nor write to the
    // report, even though chooseCamp() has let the toolkit fall idle.
    EXPECT_FALSE(runState().checkSuccess());
    EXPECT_EQ(runState().tables.campers, nullptr);
    EXPECT_EQ(runState().window.str(), "");
}

// Typing a path into the destination's field counts at once.
TEST_F(EnablingRulesTest, OutputFieldEditsReachTheRunState) {
    chooseCamp("participants.csv");
    click(ID_CHECKDATA);
    idle();
    // The typed path brings its own folder and extension, so it is expected back unchanged.
    typeIntoPicker(ID_FILECTRL, wxString::FromUTF8((workDir_.path() + "/typed.csv").c_str()));
    idle();
    EXPECT_EQ(runState().outputFile, workDir_.path() + "/typed.csv");
    EXPECT_TRUE(enabled(ID_SORTDATA));
}
