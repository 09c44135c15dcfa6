// What the organiser does with the results once they are there: open the
// written file on the desktop, copy the report or save it as a text file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include "app/open_file.h"
#include "gui_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> opened;
bool desktopOpens = true;

bool recordOpen(const wxString& path) {
    opened.push_back(path.utf8_string());
    return desktopOpens;
}

class ResultsActionsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        opened.clear();
        desktopOpens = true;
        openWithDesktop = recordOpen;
    }
    void TearDown() override {
        openWithDesktop = realOpen_;
        WindowTest::TearDown();
    }

    void sortInto(const std::string& destination) {
        chooseCamp("participants.csv", destination);
        click(ID_CHECKDATA);
        idle();
        click(ID_SORTDATA);
        idle();
    }

    void menuCommand(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame().GetEventHandler()->ProcessEvent(event);
    }

private:
    OpenFileHook realOpen_ = openWithDesktop;
};

}  // namespace

TEST_F(ResultsActionsTest, OpenOffersTheFileTheLastSortWrote) {
    EXPECT_FALSE(enabled(ID_OPENOUTPUT));
    const std::string results = workDir_.path() + "/results.xlsx";
    sortInto(results);
    ASSERT_TRUE(fs::exists(results));
    EXPECT_TRUE(enabled(ID_OPENOUTPUT));
    ASSERT_NE(control(ID_OPENOUTPUT)->GetToolTip(), nullptr);
    EXPECT_NE(control(ID_OPENOUTPUT)->GetToolTip()->GetTip().Find(results), wxNOT_FOUND);
    click(ID_OPENOUTPUT);
    EXPECT_EQ(opened, std::vector<std::string>{results});
    EXPECT_TRUE(shownProblems().empty());

    // A desktop without a program for it says so.
    desktopOpens = false;
    click(ID_OPENOUTPUT);
    ASSERT_EQ(shownProblems().size(), 1u);
    EXPECT_NE(shownProblems()[0].sentence.find(results), std::string::npos);

    // Gone from the disk, it is no longer offered.
    fs::remove(results);
    idle();
    EXPECT_FALSE(enabled(ID_OPENOUTPUT));
}

TEST_F(ResultsActionsTest, NothingIsOfferedAfterASortThatWroteNothing) {
    sortInto(workDir_.path() + "/gone/sorted.csv");
    EXPECT_FALSE(enabled(ID_OPENOUTPUT));
    click(ID_OPENOUTPUT);  // one that reaches the handler all the same
    EXPECT_TRUE(opened.empty());
}

// The pane's own menu: the whole report, not just what is selected.
TEST_F(ResultsActionsTest, PaneMenuOffersToCopyOrSaveTheWholeReport) {
    std::vector<std::string> items;
    frame().Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        wxMenu* menu = event.GetMenu();
        if (!menu) return;
        for (wxMenuItem* item : menu->GetMenuItems()) {
            items.push_back(item->GetItemLabelText().utf8_string());
        }
        wxTheApp->CallAfter([menu] { gtk_menu_popdown(GTK_MENU(menu->m_menu)); });
    });
    wxContextMenuEvent rightClick(wxEVT_CONTEXT_MENU, ID_TEXTCTRL);
    rightClick.SetEventObject(control(ID_TEXTCTRL));
    control(ID_TEXTCTRL)->GetEventHandler()->ProcessEvent(rightClick);
    EXPECT_EQ(items, (std::vector<std::string>{"Copy the Whole Report",
                                               "Save the Report as a Text File ..."}));
}

TEST_F(ResultsActionsTest, CopiesTheWholeReport) {
    sortInto(workDir_.path() + "/sorted.csv");
    menuCommand(ID_COPYREPORT);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject copied;
    EXPECT_TRUE(wxTheClipboard->GetData(copied));
    wxTheClipboard->Close();
    EXPECT_EQ(copied.GetText().utf8_string(), shownText());
    EXPECT_NE(shownText().find("Done writing."), std::string::npos);
}

// Saved beside the participant grid through the program's safe write, as
// a text file of the pane's text; a name given without an extension gets
// ".txt".
TEST_F(ResultsActionsTest, SavesTheReportAsATextFile) {
    TempDir campFolder;
    choose(ID_TRACKAFILEBUTTON, appFixture("track_a.csv"));
    choose(ID_TRACKBFILEBUTTON, appFixture("track_b.csv"));
    choose(ID_PARTICIPANTFILEBUTTON,
           campFolder.write("participants.csv", readFile(appFixture("participants.csv"))));
    click(ID_CHECKDATA);
    idle();
    const auto saveAs = [&](const char* typed) {
        DialogAnswer organiser(
            [&](wxFileDialog& dialog) {
                EXPECT_EQ(dialog.GetMessage(), "Save the Report As ...");
                EXPECT_EQ(dialog.GetDirectory().utf8_string(), campFolder.path());
                gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog.GetHandle()), typed);
            },
            wxID_NO);
        menuCommand(ID_SAVEREPORT);
    };
    struct Case {
        const char* typed;
        const char* saved;
    } cases[] = {{"camp report", "camp report.txt"}, {"Report.TXT", "Report.TXT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        saveAs(c.typed);
        EXPECT_EQ(readFile(campFolder.path() + "/" + c.saved), shownText());
    }
    EXPECT_TRUE(shownProblems().empty());

    // Where it cannot be written, a box says why.
    fs::create_directory(campFolder.path() + "/taken.txt");
    saveAs("taken.txt");
    ASSERT_EQ(shownProblems().size(), 1u);
    EXPECT_NE(shownProblems()[0].sentence.find("taken.txt"), std::string::npos);
}
