// Where a sort writes, and that it never replaces a file unasked: the
// destination typed or picked, the question before a replacement, and the
// path fields that show it.
#include <filesystem>
#include <string>

#include <gtk/gtk.h>
#include <wx/filepicker.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include "gui_support.h"

namespace fs = std::filesystem;

namespace {

const char* const kQuestion = "Replace results.xlsx? It holds the results of another sort.";

class SortDestinationTest : public WindowTest {
protected:
    // A camp of its own: the fixture grids copied into a folder.
    struct Camp {
        TempDir folder;
        std::string trackA, trackB, participants;
        Camp() {
            trackA = folder.write("track_a.csv", readFile(appFixture("track_a.csv")));
            trackB = folder.write("track_b.csv", readFile(appFixture("track_b.csv")));
            participants =
                folder.write("participants.csv", readFile(appFixture("participants.csv")));
        }
    };

    void checkCamp(const Camp& camp) {
        choose(ID_TRACKAFILEBUTTON, camp.trackA);
        choose(ID_TRACKBFILEBUTTON, camp.trackB);
        choose(ID_PARTICIPANTFILEBUTTON, camp.participants);
        click(ID_CHECKDATA);
        idle();
        ASSERT_TRUE(runState().checkSuccess());
    }

    struct Asked {
        std::vector<std::string> questions, buttons;
    };

    // Clicks the sort button; the question, if one comes, gets `reply`.
    Asked sort(int reply) {
        DialogAnswer organiser([](wxFileDialog&) {}, reply);
        click(ID_SORTDATA);
        idle();
        return {organiser.questions, organiser.buttons};
    }

    wxTextCtrl* field(int pickerId) {
        auto* picker = wxDynamicCast(control(pickerId), wxFilePickerCtrl);
        return picker ? picker->GetTextCtrl() : nullptr;
    }

    std::string toolTipOf(int pickerId) {
        wxToolTip* tip = field(pickerId)->GetToolTip();
        return tip ? tip->GetTip().utf8_string() : "";
    }
};

}  // namespace

// Last week's workbook, this week's grids: the sort asks first, and a
// Cancel leaves the workbook and the check as they were.
TEST_F(SortDestinationTest, AsksBeforeReplacingTheResultsOfAnotherSort) {
    Camp lastWeek, thisWeek;
    const std::string results = lastWeek.folder.path() + "/results.xlsx";
    checkCamp(lastWeek);
    choose(ID_FILECTRL, results);
    idle();
    EXPECT_TRUE(sort(wxID_CANCEL).questions.empty());  // nothing there to replace
    ASSERT_TRUE(fs::exists(results));
    const std::string workbook = readFile(results);

    checkCamp(thisWeek);
    const std::string shown = shownText();
    Asked cancelled = sort(wxID_CANCEL);
    EXPECT_EQ(cancelled.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(cancelled.buttons, std::vector<std::string>{"Replace/Cancel"});
    EXPECT_EQ(readFile(results), workbook);
    EXPECT_EQ(shownText(), shown);
    EXPECT_TRUE(runState().checkSuccess());  // another destination may be chosen
    EXPECT_TRUE(enabled(ID_SORTDATA));

    EXPECT_EQ(sort(wxID_OK).questions, std::vector<std::string>{kQuestion});
    EXPECT_FALSE(runState().checkSuccess());
    EXPECT_NE(shownText(), shown);
    EXPECT_EQ(frame().writtenFile(), results);

    // Its own results from the same grids: sorted again without a question.
    click(ID_CHECKDATA);
    idle();
    EXPECT_TRUE(sort(wxID_CANCEL).questions.empty());
    EXPECT_FALSE(runState().checkSuccess());
}

// A file the organiser agreed to replace in the destination dialog is not
// asked about again, until another grid is picked.
TEST_F(SortDestinationTest, AFileAgreedToInTheDialogIsReplacedWithoutAsking) {
    Camp camp, other;
    const std::string results = camp.folder.write("results.xlsx", "last week's");
    checkCamp(camp);
    EXPECT_TRUE(pickDestination(camp.folder.path(), "results.xlsx", 1).empty());
    ASSERT_EQ(runState().outputFile, results);
    EXPECT_TRUE(sort(wxID_CANCEL).questions.empty());
    EXPECT_NE(readFile(results), "last week's");

    // Typed rather than picked, and sorted from other grids: asked.
    checkCamp(other);
    typeIntoPicker(ID_FILECTRL, wxString::FromUTF8(results));
    idle();
    EXPECT_EQ(sort(wxID_CANCEL).questions, std::vector<std::string>{kQuestion});
}

// A name typed into the field goes beside the participant grid, not into
// the folder the program was started from; the field's tool tip says where.
TEST_F(SortDestinationTest, ATypedNameIsWrittenBesideTheParticipantGrid) {
    Camp camp;
    checkCamp(camp);
    typeIntoPicker(ID_FILECTRL, "mysort");
    idle();
    const std::string expected = camp.folder.path() + "/mysort.csv";
    EXPECT_EQ(runState().outputFile, expected);
    EXPECT_EQ(toolTipOf(ID_FILECTRL), expected);
    sort(wxID_CANCEL);
    EXPECT_TRUE(fs::exists(expected));
    EXPECT_FALSE(fs::exists(workDir_.path() + "/mysort.csv"));

    // It follows the participant grid to another folder.
    Camp other;
    checkCamp(other);
    EXPECT_EQ(runState().outputFile, other.folder.path() + "/mysort.csv");
}

// A long path shows its end, where the file's name is, and the whole path
// as the field's tool tip.
TEST_F(SortDestinationTest, PathFieldsShowTheFilesNameAndTheWholePathAsToolTip) {
    TempDir root;
    const std::string folder = root.path() + "/" + std::string(60, 'f') + "/Summer camp 2026";
    fs::create_directories(folder);
    const std::string grid = folder + "/participants.csv";
    fs::copy_file(appFixture("participants.csv"), grid);
    choose(ID_PARTICIPANTFILEBUTTON, grid);
    idle();
    wxTextCtrl* text = field(ID_PARTICIPANTFILEBUTTON);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetInsertionPoint(), text->GetLastPosition());
    gint scrolled = 0;
    g_object_get(G_OBJECT(text->GetHandle()), "scroll-offset", &scrolled, nullptr);
    EXPECT_GT(scrolled, 0) << "the field shows the start of the path";
    EXPECT_EQ(toolTipOf(ID_PARTICIPANTFILEBUTTON), grid);
}
