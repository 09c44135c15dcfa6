// The weight beside the requests picker: what a best assignment weighs the
// together and apart pairs at, shown in its report with their price, and
// kept for the next start.
#include <wx/spinctrl.h>

#include "gui_support.h"

namespace {

class RequestWeightTest : public WindowTest {
protected:
    wxSpinCtrl* weightControl() { return wxDynamicCast(control(ID_REQUESTWEIGHT), wxSpinCtrl); }

    // As the organiser sets it with the arrows or by typing.
    void setWeight(int weight) {
        wxSpinCtrl* spin = weightControl();
        ASSERT_NE(spin, nullptr);
        spin->SetValue(weight);
        wxSpinEvent event(wxEVT_SPINCTRL, ID_REQUESTWEIGHT);
        event.SetEventObject(spin);
        event.SetPosition(weight);
        spin->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(RequestWeightTest, WeighsThePairsOfABestSortAndShowsTheirPrice) {
    const std::string output = workDir_.path() + "/sorted.csv";
    chooseCamp("participants.csv", output);
    idle();
    ASSERT_NE(weightControl(), nullptr);
    EXPECT_EQ(weightControl()->GetValue(), 2);
    EXPECT_EQ(weightControl()->GetMin(), 0);
    EXPECT_EQ(weightControl()->GetMax(), 20);
    // It weighs a requests grid's rows: offered while one is chosen.
    EXPECT_FALSE(enabled(ID_REQUESTWEIGHT));
    choose(ID_REQUESTSFILEBUTTON, appFixture("requests_pairs.csv"));
    idle();
    EXPECT_TRUE(enabled(ID_REQUESTWEIGHT));

    click(ID_CHECKDATA);
    idle();
    ASSERT_TRUE(enabled(ID_SORTDATA));
    setWeight(5);
    idle();
    // A new weight is the sort's, and takes no new check.
    EXPECT_TRUE(enabled(ID_SORTDATA));
    EXPECT_EQ(runState().requestWeight, 5);
    setBestAssignment(true);
    click(ID_SORTDATA);
    const std::string shown = shownText();
    EXPECT_NE(shown.find(" at 5 each: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("\xE2\x80\xA2 Pairs kept: together "), std::string::npos);
    EXPECT_NE(shown.find("\xE2\x80\xA2 Price of the pairs: keeping "), std::string::npos);

    std::vector<std::string> args = companionArgs();
    args.insert(args.end(), {"--requests", appFixture("requests_pairs.csv"), "--best",
                             "--request-weight", "5", "--output", output});
    EXPECT_EQ(asCompanionPrints(shown), runCompanion(args).out);

    restartSettings();
    reopenIn(workDir_.path());
    EXPECT_EQ(weightControl()->GetValue(), 5);
    EXPECT_EQ(runState().requestWeight, 5);
}

}  // namespace
