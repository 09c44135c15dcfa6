// Start-up: the window the application opens, its layout and its pictures.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/checkbox.h>
#include <wx/filepicker.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include "gui_support.h"

namespace fs = std::filesystem;

namespace {

// The welcome text with the guide found beside the program ("" for none);
// the build's page and bug address, when it names them, win.
std::string welcome(const std::string& guide) {
    // A page named by the build takes precedence over the guide. When both are empty,
    // `instructions` is empty too and its paragraph is left out.
    const std::string instructions =
        std::string(MULVO_WEB_ADDRESS).empty() ? guide : MULVO_WEB_ADDRESS;
    std::string text =
        "Welcome to MULVO Toolkit Version " MULVO_VERSION "!\n\nTo get started, select your three input "
        "grids. Menu options will be made available as they become appropriate.";
    // Each optional paragraph brings its own leading blank line, so leaving one out leaves no gap
    // and the order of the others stands.
    if (!instructions.empty()) {
        text += "\n\nFor more detailed instructions please visit " + instructions;
    }
    // The macros are string literals pasted into the text at compile time; wrapping one in a
    // std::string gives something whose emptiness can be tested.
    if (!std::string(MULVO_BUG_EMAIL).empty()) {
        text += "\n\nThank you for your help in improving this program. Report any bugs to "
                MULVO_BUG_EMAIL;
    }
    if (!std::string(MULVO_SIGNATURE).empty()) text += "\n\n- " MULVO_SIGNATURE;
    return text;
}

// True if at least one message contains `text`, matched with its letter case; no messages at all
// gives false. Searching for a part lets a test look for a file name without fixing the sentence
// around it.
bool mentions(const std::vector<wxString>& messages, const wxString& text) {
    for (const wxString& message : messages) {
        if (message.Contains(text)) return true;
    }
    return false;
}

}  // namespace

// The lookup goes by the name in wxWidgets' class registry, so no window is opened. A class that
// is not dynamic has no constructor registered, which means it can be recognised by name but not
// created by name.
TEST(ClassRegistry, NamesBothClassesWithTheirBasesAndCreatesNeither) {
    for (auto [name, base] : {std::pair{"MulvotoolkitApp", "wxApp"},
                              std::pair{"MULVOToolkit", "wxFrame"}}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        // Wrapped in a wxString so that the characters are compared and not the pointers.
        EXPECT_EQ(wxString(info->GetBaseClassName1()), base);
        EXPECT_FALSE(info->IsDynamic()) << name;
    }
}

using StartupTest = WindowTest;

TEST_F(StartupTest, OpensOneResizableWindowAtLeastAsLargeAsItsLayoutAndTheOldWindow) {
    // The local reference hides the fixture's method of the same name, hence the `this->`.
    MULVOToolkit& frame = this->frame();
    EXPECT_EQ(frame.GetId(), ID_MULVOTOOLKIT);
    EXPECT_EQ(frame.GetTitle(), "MULVO Toolkit");
    EXPECT_TRUE(frame.IsShown());
    // The mask keeps just these two bits, so other style flags may be set without failing the
    // test, but both of these must be there.
    EXPECT_EQ(frame.GetWindowStyleFlag() & (wxRESIZE_BORDER | wxMAXIMIZE_BOX),
              wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    EXPECT_EQ(frame.GetBackgroundColour(), wxColour(255, 255, 255));

    // Two floors apply at once: what the sizer needs and 910 by 551. A layout needing a width of
    // 880 must still give 910, and one needing 1000 must give 1000.
    const wxSize layout = frame.GetSizer()->GetMinSize();
    const wxSize smallest = frame.GetMinClientSize();
    EXPECT_GE(smallest.x, std::max(layout.x, 910));
    EXPECT_GE(smallest.y, std::max(layout.y, 551));
    EXPECT_GE(frame.GetClientSize().x, smallest.x);
    EXPECT_GE(frame.GetClientSize().y, smallest.y);
}

// The extra room goes to the report pane; the column of controls keeps its
// width and its fields line up.
TEST_F(StartupTest, GivesTheReportPaneTheRoomTheWindowGains) {
    // Measuring starts from the smallest allowed size, so the growth below is the only difference
    // between the two layouts. Layout() is called outright so that the sizes read next are those
    // of the new client area.
    MULVOToolkit& frame = this->frame();
    frame.SetClientSize(frame.GetMinClientSize());
    frame.Layout();
    const wxSize pane = control(ID_TEXTCTRL)->GetSize();
    const int field = control(ID_TRACKAFILEBUTTON)->GetSize().x;

    frame.SetClientSize(frame.GetMinClientSize() + wxSize(300, 200));
    frame.Layout();
    // The pane must take all of the growth in both directions. If the column of controls took even
    // one pixel of the 300, both this check and the next would fail.
    EXPECT_EQ(control(ID_TEXTCTRL)->GetSize(), pane + wxSize(300, 200));
    EXPECT_EQ(control(ID_TRACKAFILEBUTTON)->GetSize().x, field);

    for (int id : {ID_TRACKBFILEBUTTON, ID_PARTICIPANTFILEBUTTON, ID_FILECTRL}) {
        auto* picker = wxDynamicCast(control(id), wxFilePickerCtrl);
        auto* first = wxDynamicCast(control(ID_TRACKAFILEBUTTON), wxFilePickerCtrl);
        ASSERT_NE(picker, nullptr);
        // Each text field is a child of its own picker, so its plain position says nothing about
        // the other pickers. Screen coordinates make the left edges comparable.
        EXPECT_EQ(picker->GetTextCtrl()->GetScreenRect().GetLeft(),
                  first->GetTextCtrl()->GetScreenRect().GetLeft()) << id;
        EXPECT_EQ(picker->GetTextCtrl()->GetSize().x, first->GetTextCtrl()->GetSize().x) << id;
    }
}

// Run from the test program, which is neither installed nor the built
// program, there is no guide to point to.
TEST_F(StartupTest, ShowsTheWelcomeTextOnPaleYellow) {
    // An empty guide does not rule out the instructions paragraph: welcome() still adds it when
    // the build names a page.
    EXPECT_EQ(shownText(), welcome(""));
    auto* pane = wxDynamicCast(control(ID_TEXTCTRL), wxTextCtrl);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsMultiLine());
    EXPECT_FALSE(pane->IsEditable());
    EXPECT_EQ(pane->GetBackgroundColour(), wxColour(255, 255, 128));
}

// The welcome text names a guide that is there to read: the one installed
// beside the program under any prefix, or the checkout's README for the
// program run where it was built; unless the build names a page of its own.
TEST_F(StartupTest, PointsToTheUserGuideThatExists) {
    // Only folders and the installed guide are created here. The program itself is just a path
    // handed to pretendProgramIs(), with no file written for it.
    TempDir tree;
    const std::string prefix = tree.path() + "/prefix";
    fs::create_directories(prefix + "/" MULVO_LIBEXEC_DIR);
    fs::create_directories(prefix + "/" MULVO_GUIDE_DIR);
    // The stream is a temporary, closed at the end of this statement, so the guide is complete on
    // disk before a window is opened.
    std::ofstream(prefix + "/" MULVO_GUIDE_DIR "/README.md") << "# MULVO Toolkit\n";
    fs::create_directories(tree.path() + "/elsewhere");
    struct Case {
        const char* layout;
        std::string program, guide;
    };
    // The installed and copied programs live in the temporary tree, while the built one uses the
    // real build and checkout paths. The last case expects no guide although one lies under the
    // prefix of the same tree.
    const Case cases[] = {
        {"installed", prefix + "/" MULVO_LIBEXEC_DIR "/mulvo-toolkit",
         "file://" + prefix + "/" MULVO_GUIDE_DIR "/README.md"},
        {"built", MULVO_BUILT_PROGRAM_DIR "/mulvo-toolkit", "file://" MULVO_CHECKOUT_GUIDE},
        {"copied elsewhere", tree.path() + "/elsewhere/mulvo-toolkit", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The program's path has to be set before the reopening, since the text compared below is
        // that of the newly opened window.
        pretendProgramIs(c.program);
        reopenIn(workDir_.path());
        EXPECT_EQ(shownText(), welcome(c.guide));
    }
}

TEST_F(StartupTest, LabelsTheGroupsAndButtonsAndGivesTheirToolTips) {
    std::vector<wxString> groups;
    // Only direct children of the frame are looked at, and the comparison below is sensitive to
    // order: a group that is added, moved or nested in another window changes the list.
    for (wxWindow* child : frame().GetChildren()) {
        if (auto* box = wxDynamicCast(child, wxStaticBox)) groups.push_back(box->GetLabel());
    }
    EXPECT_EQ(groups, (std::vector<wxString>{"Grid Selection", "Track A", "Track B",
                                             "Participants", "Requests (optional)",
                                             "Grid Analysis", "Sorted Output Grid Destination"}));

    struct Case {
        int id;
        const char* label;
        const char* toolTip;
    };
    // Texts are compared whole, down to the space that ends the sort button's tool tip.
    const Case cases[] = {
        {ID_CHECKDATA, "Check Data for Errors",
         "This will check the files for anything that may result in a "
         "less-than-successful sort"},
        {ID_SORTDATA, "Sort and Write to Output Grid Destination",
         "This will actually sort campers and output a file "},
        {ID_BESTASSIGNMENT, "Find the best assignment",
         "Sort by the best possible assignment: the fewest campers without a track, missing "
         "below a minimum or above a maximum, then as chosen beside it, happiest in total or "
         "fairest"},
        {ID_CLEARREQUESTS, "Clear", "Check and sort without a requests grid"},
    };
    for (const Case& c : cases) {
        wxWindow* button = control(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabel(), c.label);
        // Stops the test on a missing tool tip, which the next line would dereference.
        ASSERT_NE(button->GetToolTip(), nullptr) << c.label;
        EXPECT_EQ(button->GetToolTip()->GetTip(), c.toolTip);
    }
}

TEST_F(StartupTest, PutsTheBestAssignmentBoxJustAboveTheSortButton) {
    // Coordinates grow downwards and are relative to the parent, so the comparisons hold only
    // while the three controls share one.
    int output = control(ID_FILECTRL)->GetRect().GetBottom();
    wxRect box = control(ID_BESTASSIGNMENT)->GetRect();
    int sort = control(ID_SORTDATA)->GetRect().GetTop();
    EXPECT_LT(output, box.GetTop());
    EXPECT_LT(box.GetBottom(), sort);
    EXPECT_TRUE(wxDynamicCast(control(ID_BESTASSIGNMENT), wxCheckBox) != nullptr);
}

TEST_F(StartupTest, ShowsTheLogoAndIconFromTheWorkingDirectory) {
    auto* logo = wxDynamicCast(control(wxID_STATIC), wxStaticBitmap);
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->GetBitmap().IsOk());
    EXPECT_EQ(logo->GetSize(), wxSize(171, 63));
    // An assertion and not an expectation, because the next line reads the icon at index 0.
    ASSERT_EQ(frame().GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(frame().GetIcons().GetIconByIndex(0).IsOk());
    // The streamed part is evaluated only when the check fails, that is when there is a message,
    // so front() is not called on an empty list.
    EXPECT_TRUE(loggedMessages().empty()) << loggedMessages().front();
}

// Started from any folder, as from the desktop's menu: the pictures come
// from the install, or from the build when run where it was built.
TEST_F(StartupTest, ElsewhereFindsItsPicturesInTheDataFolderOrBesideTheProgram) {
    struct Case {
        const char* layout;
        std::string programFolder;
        std::string picturesFolder;
    };
    // Installed, the pictures lie in a folder apart from the program; built, both entries name the
    // same folder, and creating it a second time does no harm.
    const Case cases[] = {
        {"installed", "prefix/" MULVO_LIBEXEC_DIR, "prefix/" MULVO_DATA_DIR},
        {"built", "build/app", "build/app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // A new tree for each case, so the pictures copied for one layout cannot satisfy the next.
        TempDir tree;
        fs::create_directories(fs::path(tree.path()) / c.programFolder);
        fs::create_directories(fs::path(tree.path()) / c.picturesFolder);
        copyPicturesTo(tree.path() + "/" + c.picturesFolder);
        pretendProgramIs(tree.path() + "/" + c.programFolder + "/mulvo-toolkit");
        // The window opens in a folder without pictures, which rules out the working directory as
        // their source.
        TempDir empty;
        reopenIn(empty.path());

        auto* logo = wxDynamicCast(control(wxID_STATIC), wxStaticBitmap);
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->GetBitmap().IsOk());
        EXPECT_EQ(frame().GetIcons().GetIconCount(), 1u);
        EXPECT_TRUE(loggedMessages().empty()) << loggedMessages().front();
    }
}

TEST_F(StartupTest, WithoutItsPicturesStillOpensAndTheErrorLogNamesBoth) {
    TempDir empty;
    // The `bin` folder is not even created, so neither the program's folder nor the working
    // directory holds a picture.
    pretendProgramIs(empty.path() + "/bin/mulvo-toolkit");
    reopenIn(empty.path());

    auto* logo = wxDynamicCast(control(wxID_STATIC), wxStaticBitmap);
    ASSERT_NE(logo, nullptr);
    // The bitmap is invalid, yet the control keeps the size it has with the logo, so the layout
    // does not depend on the picture being found.
    EXPECT_FALSE(logo->GetBitmap().IsOk());
    EXPECT_EQ(logo->GetSize(), wxSize(171, 63));
    EXPECT_TRUE(frame().GetIcons().IsEmpty());
    // In the toolkit's own words, which differ between its ports.
    EXPECT_TRUE(mentions(loggedMessages(), "logo.jpg"));
    EXPECT_TRUE(mentions(loggedMessages(), "myicon.ico"));
    // The controls needed for a check and a sort must exist all the same.
    for (int id : {ID_TRACKAFILEBUTTON, ID_TRACKBFILEBUTTON, ID_PARTICIPANTFILEBUTTON,
                   ID_CHECKDATA, ID_FILECTRL, ID_SORTDATA, ID_TEXTCTRL}) {
        EXPECT_NE(frame().FindWindow(id), nullptr) << id;
    }
}
