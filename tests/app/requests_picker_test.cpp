// The optional fourth picker: a requests grid is checked and kept by the
// sort, and a check stands only for the requests it read.
#include <wx/filepicker.h>

#include "gui_support.h"

namespace {

class RequestsPickerTest : public WindowTest {
protected:
    // A failed cast gives a text of its own, so a missing control can't pass for a picker with no
    // file chosen.
    std::string requestsPath() {
        auto* picker = wxDynamicCast(control(ID_REQUESTSFILEBUTTON), wxFilePickerCtrl);
        return picker ? std::string(picker->GetPath().utf8_str()) : std::string("no picker");
    }
};

TEST_F(RequestsPickerTest, ARequestsGridIsCheckedAndKeptByTheSort) {
    const std::string output = workDir_.path() + "/sorted.csv";
    chooseCamp("participants.csv", output);
    EXPECT_FALSE(enabled(ID_CLEARREQUESTS));
    choose(ID_REQUESTSFILEBUTTON, appFixture("requests.csv"));
    // The update-UI rules run in idle processing; without this call the clear button's state would
    // not yet reflect the choice.
    idle();
    EXPECT_TRUE(enabled(ID_CLEARREQUESTS));
    click(ID_CHECKDATA);
    idle();
    // Heading, rule and verdict are matched as one piece, so they must follow each other directly
    // in the pane.
    EXPECT_NE(shownText().find("Checking the requests ...\n-----------------------\n"
                               "All 1 pins and 1 rules can be kept. Good deal.\n"),
              std::string::npos)
        << shownText();
    ASSERT_TRUE(enabled(ID_SORTDATA));
    click(ID_SORTDATA);
    idle();
    EXPECT_NE(shownText().find("Pins and rules kept: 1 of 1 pins, 1 of 1 rules."),
              std::string::npos);
    const std::string grid = readFile(output);
    // The leading line end ties the match to the start of Ann's row.
    EXPECT_NE(grid.find("\nAnn,F,6,Grace,Ruth,Archery,Drama,Crafts,Music,Soccer,"),
              std::string::npos);
    EXPECT_NE(grid.find("Music,Soccer,Archery,Music,"), std::string::npos) << grid;
}

TEST_F(RequestsPickerTest, ACheckStandsOnlyForTheRequestsItRead) {
    chooseCamp("participants.csv", workDir_.path() + "/sorted.csv");
    choose(ID_REQUESTSFILEBUTTON, appFixture("requests.csv"));
    click(ID_CHECKDATA);
    idle();
    ASSERT_TRUE(enabled(ID_SORTDATA));
    // This grid has a header and no rows. It still passes a check, but as another file it first
    // voids the one made for requests.csv.
    const std::string other = workDir_.write("other.csv", "Kind\n");
    choose(ID_REQUESTSFILEBUTTON, other);
    idle();
    EXPECT_FALSE(enabled(ID_SORTDATA));

    click(ID_CHECKDATA);
    idle();
    ASSERT_TRUE(enabled(ID_SORTDATA));
    // Clearing changes the input as much as picking another grid does, so the sort goes off again
    // until a new check.
    click(ID_CLEARREQUESTS);
    idle();
    EXPECT_FALSE(enabled(ID_SORTDATA));
    // Both the run state, which the sort reads, and the picker, which the organiser sees, have to
    // let go of the file.
    EXPECT_TRUE(runState().requestsFile.empty());
    EXPECT_EQ(requestsPath(), "");
    EXPECT_FALSE(enabled(ID_CLEARREQUESTS));

    // Without it, the check is the three grids' alone.
    click(ID_CHECKDATA);
    idle();
    EXPECT_TRUE(enabled(ID_SORTDATA));
    // The first check's report did name the requests, so this also shows that a new check replaces
    // the pane's text instead of adding to it.
    EXPECT_EQ(shownText().find("requests"), std::string::npos);
}

}  // namespace
