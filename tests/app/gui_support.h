#ifndef MULVO_TESTS_APP_GUI_SUPPORT_H
#define MULVO_TESTS_APP_GUI_SUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include "app/mulvotoolkit.h"
#include "app/install_paths.h"
#include "test_support.h"

// The error log's messages (errors, warnings, plain messages) since the
// last clear; the tests' log target collects them instead of showing
// dialogs.
std::vector<wxString>& loggedMessages();

// The sentences the window showed in a message box since the window
// opened, each with the report pane's text as it stood then (UTF-8).
struct ShownProblem {
    std::string sentence;
    std::string paneText;
};
std::vector<ShownProblem>& shownProblems();

// Stands in for the organiser at the program's dialogs while it lives:
// once a file dialog is shown, `answer` fills it in and it is closed with
// OK; a question the program asks meanwhile gets `reply`, and is kept with
// its two buttons' labels ("Replace/Cancel").
class DialogAnswer : public wxModalDialogHook {
public:
    DialogAnswer(std::function<void(wxFileDialog&)> answer, int reply);
    ~DialogAnswer() override;

    std::vector<std::string> questions;
    std::vector<std::string> buttons;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxFileDialog&)> answer_;
    int reply_;
    wxFileDialog* answered_ = nullptr;
};

// Installs the collecting log target and turns the toolkit's assertions
// into test failures. Called once the toolkit is up.
void installToolkitHooks();

// Copies the program's logo.jpg and myicon.ico into the folder.
void copyPicturesTo(const std::string& directory);

// A grid of tests/app/fixtures.
std::string appFixture(const std::string& name);

// mulvo-sort's arguments for the fixture camp with this participant grid.
std::vector<std::string> companionArgs(
    const std::string& participants = appFixture("participants.csv"));

// The pane shows the report as it stands; the companion ends its output
// with a line end when the report has none.
std::string asCompanionPrints(const std::string& shown);

// Each test opens the real window through the application's start-up, in
// a working directory of its own that holds the program's pictures.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the window and opens a fresh one in `directory`.
    void reopenIn(const std::string& directory);
    // As a new start of the program reads its settings afresh; each test
    // keeps its settings in a file of its own.
    void restartSettings();
    // From now on the window takes this for the running program's path,
    // where it looks for its pictures after the working directory.
    void pretendProgramIs(const std::string& programFile);

    MULVOToolkit& frame() { return *window_; }
    RunState& runState() { return window_->runState(); }
    wxWindow* control(int id);

    // As the picker's dialog does when the organiser picks a file.
    void choose(int pickerId, const std::string& utf8Path);
    // Clicks the picker's button; once its dialog is up, `answer` fills it
    // in and it is closed with OK, as the organiser would. A question asked
    // meanwhile gets `reply`; returns the questions asked.
    std::vector<std::string> pickInDialog(int pickerId, std::function<void(wxFileDialog&)> answer,
                                          int reply = wxID_NO);
    // Picks folder/typed in the output dialog under the given filter.
    std::vector<std::string> pickDestination(const std::string& folder, const char* typed,
                                             int filter, int reply = wxID_NO);
    // As typing into the picker's text field.
    void typeIntoPicker(int pickerId, const wxString& text);
    void click(int buttonId);
    void setBestAssignment(bool checked);
    // The toolkit's idle processing, which runs the update-UI rules.
    void idle();

    bool enabled(int id);
    std::string shownText();  // UTF-8
    int bells() const;

    // Picks the three fixture grids (by name) and, when given, the output.
    void chooseCamp(const std::string& participants, const std::string& output = "");

    TempDir workDir_;

private:
    void openWindowIn(const std::string& directory);
    void closeWindow();

    MULVOToolkit* window_ = nullptr;
    ProgramPathHook realProgramPath_ = programPath;
    std::string startDir_;
};

#endif
