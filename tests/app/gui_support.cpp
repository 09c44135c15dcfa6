/*
 * Drives the application's real window for the tests and turns what would ring, pop up or be
 * logged into records they can read. WindowTest opens the window through the application's own
 * OnInit(), in a temporary folder with its own settings file, and then sends it the events an
 * organiser's actions would cause; their handlers run before the call returns. Enabled states
 * follow only at an idle pass, so tests call idle() before reading them. The bell count, logged
 * messages and shown problems are shared by the whole process and are cleared whenever a window is
 * opened. installToolkitHooks() needs a started toolkit and comes before the tests.
 */
#include "gui_support.h"

#include <filesystem>

#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/filepicker.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/bell.h"
#include "app/install_paths.h"
#include "app/mulvotoolkitapp.h"
#include "app/problem_box.h"

namespace fs = std::filesystem;

namespace {

int bellCount = 0;

void countBell() { ++bellCount; }

// Stands in for the problem box, which would wait for somebody to close it. The report is copied
// at this moment, so a test can tell what had been written before the box came up; a parent of
// another class leaves it empty.
void recordProblem(wxWindow* parent, const wxString& sentence) {
    auto* window = wxDynamicCast(parent, MULVOToolkit);
    shownProblems().push_back(
        {sentence.utf8_string(), window ? window->runState().terminalOutput : ""});
}

class CollectingLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        // A lower wxLogLevel is more severe, so this keeps errors, warnings and plain messages and
        // drops status, info and debug output.
        if (level <= wxLOG_Message) loggedMessages().push_back(message);
    }
};

// Fails the running test and returns, where the toolkit's own handler could open a dialog and
// block the session.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& message) {
    ADD_FAILURE() << "toolkit assertion " << cond << " in " << func << " (" << file << ":"
                  << line << "): " << message;
}

// The function below takes no arguments, so the path it is to return has to wait here.
wxString pretendedProgram;

wxString pretendedProgramPath() { return pretendedProgram; }

}  // namespace

// The hook works from construction to destruction and sees every modal dialog opened in that time,
// so keep the object only around the action that opens them.
DialogAnswer::DialogAnswer(std::function<void(wxFileDialog&)> answer, int reply)
    : answer_(std::move(answer)), reply_(reply) {
    Register();
}

DialogAnswer::~DialogAnswer() { Unregister(); }

// The toolkit calls this before it shows a modal dialog. Returning wxID_NONE lets the dialog
// appear; any other value becomes the result of ShowModal() and nothing is shown. Message boxes
// are thus answered unseen, while a file dialog really opens and is filled in.
int DialogAnswer::Enter(wxDialog* dialog) {
    if (auto* question = wxDynamicCast(dialog, wxMessageDialog)) {
        questions.push_back(question->GetMessage().utf8_string());
        // A question carries either OK and Cancel or Yes and No, and the wxOK style bit tells
        // which pair of labels to read. They are recorded as the accepting label, a slash, then
        // the declining one.
        const bool okCancel = (question->GetMessageDialogStyle() & wxOK) != 0;
        const wxString yes = okCancel ? question->GetOKLabel() : question->GetYesLabel();
        const wxString no = okCancel ? question->GetCancelLabel() : question->GetNoLabel();
        buttons.push_back(yes.utf8_string() + "/" + no.utf8_string());
        return reply_;
    }
    auto* files = wxDynamicCast(dialog, wxFileDialog);
    EXPECT_NE(files, nullptr);
    // Cancelling an unexpected kind of dialog keeps the test from waiting for input that never
    // comes.
    if (!files) return wxID_CANCEL;
    // The file dialog's ShowModal and the dialog's own both announce it.
    if (files == answered_) return wxID_NONE;
    answered_ = files;
    // The call is queued and runs inside the dialog's own modal loop, when there is a live dialog
    // to fill in. It uses this object, which therefore has to outlive the dialog. EndModal() is
    // called here, so the answer function must not close the dialog itself.
    wxTheApp->CallAfter([this, files] {
        answer_(*files);
        files->EndModal(wxID_OK);
    });
    return wxID_NONE;  // show it
}

void copyPicturesTo(const std::string& directory) {
    for (const char* name : {"logo.jpg", "myicon.ico"}) {
        // Overwriting lets a test prepare the same folder twice.
        fs::copy_file(fs::path(MULVO_PICTURES_DIR) / name, fs::path(directory) / name,
                      fs::copy_options::overwrite_existing);
    }
}

std::vector<wxString>& loggedMessages() {
    static std::vector<wxString> messages;
    return messages;
}

std::vector<ShownProblem>& shownProblems() {
    static std::vector<ShownProblem> shown;
    return shown;
}

void installToolkitHooks() {
    // SetActiveTarget() hands back the previous target, which the caller has to delete; the new
    // one belongs to wxLog.
    delete wxLog::SetActiveTarget(new CollectingLog);
    // Settings live in each test's own file, never in the home folder.
    wxConfigBase::DontCreateOnDemand();
    wxSetAssertHandler(failOnAssert);
}

std::string appFixture(const std::string& name) { return fixturePath("app/fixtures/" + name); }

// Names the same track grids as chooseCamp(), so the companion's output can be compared with the
// window's.
std::vector<std::string> companionArgs(const std::string& participants) {
    return {"--track-a", appFixture("track_a.csv"), "--track-b", appFixture("track_b.csv"),
            "--participants", participants};
}

// Ends the text with a newline if it lacks one: "Done" becomes "Done\n", "Done\n" stays as it is,
// and an empty text becomes a single newline.
std::string asCompanionPrints(const std::string& shown) {
    if (shown.empty() || shown.back() != '\n') return shown + "\n";
    return shown;
}

// The starting folder is noted before openWindowIn() leaves it, and the settings are in place
// before the window can ask for them.
void WindowTest::SetUp() {
    startDir_ = fs::current_path().string();
    restartSettings();
    copyPicturesTo(workDir_.path());
    openWindowIn(workDir_.path());
}

// The window goes first, while its settings still exist. Set(nullptr) then returns the settings
// object for deletion, and the process leaves the temporary folder for the one it started in.
void WindowTest::TearDown() {
    closeWindow();
    programPath = realProgramPath_;
    delete wxConfigBase::Set(nullptr);
    fs::current_path(startDir_);
}

void WindowTest::restartSettings() {
    const wxString file = wxString::FromUTF8(workDir_.path() + "/settings.conf");
    // The new object is built, and reads the file, before the old one is deleted, so only settings
    // already flushed to disk reach it.
    delete wxConfigBase::Set(new wxFileConfig(wxEmptyString, wxEmptyString, file, wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE));
}

// Holds until TearDown() puts the real function back, so it also covers windows reopened within
// the test.
void WindowTest::pretendProgramIs(const std::string& programFile) {
    pretendedProgram = wxString::FromUTF8(programFile);
    programPath = pretendedProgramPath;
}

// Starts the window afresh over the current settings object; call restartSettings() first to
// imitate a new run of the program. The records of the earlier window are lost.
void WindowTest::reopenIn(const std::string& directory) {
    closeWindow();
    openWindowIn(directory);
}

void WindowTest::openWindowIn(const std::string& directory) {
    loggedMessages().clear();
    bellCount = 0;
    ringBell = countBell;
    shownProblems().clear();
    showProblem = recordProblem;
    fs::current_path(directory);
    ASSERT_TRUE(wxGetApp().OnInit());
    window_ = wxDynamicCast(wxTheApp->GetTopWindow(), MULVOToolkit);
    ASSERT_NE(window_, nullptr);
}

void WindowTest::closeWindow() {
    // Destroy() only marks a top-level window for deletion, so the idle pass below is needed
    // before the next window opens. A null window_, as after a failed start, is accepted.
    if (window_) window_->Destroy();
    window_ = nullptr;
    // Top-level windows go at the next idle time.
    wxTheApp->ProcessIdle();
    ringBell = wxBell;
}

wxWindow* WindowTest::control(int id) {
    wxWindow* found = window_->FindWindow(id);
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

// SetPath() changes the picker without sending an event, so the one a real choice would cause is
// sent by hand.
void WindowTest::choose(int pickerId, const std::string& utf8Path) {
    auto* picker = wxDynamicCast(control(pickerId), wxFilePickerCtrl);
    ASSERT_NE(picker, nullptr);
    wxString path = wxString::FromUTF8(utf8Path);
    picker->SetPath(path);
    wxFileDirPickerEvent event(wxEVT_FILEPICKER_CHANGED, picker, pickerId, path);
    picker->GetEventHandler()->ProcessEvent(event);
}

std::vector<std::string> WindowTest::pickInDialog(int pickerId,
                                                  std::function<void(wxFileDialog&)> answer,
                                                  int reply) {
    auto* picker = wxDynamicCast(control(pickerId), wxFilePickerCtrl);
    auto* button =
        picker ? dynamic_cast<wxGenericFileButton*>(picker->GetPickerCtrl()) : nullptr;
    EXPECT_NE(button, nullptr);
    if (!button) return {};
    // Lives until this function returns. The click below comes back only after the dialog has
    // closed and its result has been handled, so the questions are complete by then.
    DialogAnswer organiser(std::move(answer), reply);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return organiser.questions;
}

// Returns the questions asked on the way, empty when there were none. A reply such as wxID_NO
// answers each of them. Capturing by reference is sound because pickInDialog() does not return
// before the dialog is done.
std::vector<std::string> WindowTest::pickDestination(const std::string& folder, const char* typed,
                                                     int filter, int reply) {
    return pickInDialog(
        ID_FILECTRL,
        [&](wxFileDialog& dialog) {
            // The dialog is already open at this point, so the folder and the typed name go
            // straight into the GTK chooser behind it.
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog.GetHandle()),
                                                folder.c_str());
            dialog.SetFilterIndex(filter);
            gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog.GetHandle()), typed);
        },
        reply);
}

void WindowTest::typeIntoPicker(int pickerId, const wxString& text) {
    auto* picker = wxDynamicCast(control(pickerId), wxFilePickerCtrl);
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->GetTextCtrl(), nullptr);
    // SetValue() sends the text event that typing would, unlike ChangeValue(), so the picker's
    // handlers run at once.
    picker->GetTextCtrl()->SetValue(text);
}

void WindowTest::click(int buttonId) {
    wxWindow* button = control(buttonId);
    wxCommandEvent event(wxEVT_BUTTON, buttonId);
    event.SetEventObject(button);
    // The handler runs even when the button is disabled, since the event is handed over directly.
    // Check enabled() where a real click would have to get through.
    button->GetEventHandler()->ProcessEvent(event);
}

void WindowTest::setBestAssignment(bool checked) {
    auto* box = wxDynamicCast(control(ID_BESTASSIGNMENT), wxCheckBox);
    ASSERT_NE(box, nullptr);
    // SetValue() ticks the box silently; the event below is what tells the window, and its integer
    // is what IsChecked() reads.
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, ID_BESTASSIGNMENT);
    event.SetEventObject(box);
    event.SetInt(checked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// One idle pass, in which the enabling rules are applied and destroyed windows are deleted.
void WindowTest::idle() { wxTheApp->ProcessIdle(); }

bool WindowTest::enabled(int id) { return control(id)->IsEnabled(); }

std::string WindowTest::shownText() {
    auto* pane = wxDynamicCast(control(ID_TEXTCTRL), wxTextCtrl);
    return pane ? std::string(pane->GetValue().utf8_str()) : std::string();
}

int WindowTest::bells() const { return bellCount; }

// The participants argument is a fixture's name, but the output is a full path; left empty, it
// keeps the present destination. The closing idle pass brings the enabled states up to date with
// the choices.
void WindowTest::chooseCamp(const std::string& participants, const std::string& output) {
    choose(ID_TRACKAFILEBUTTON, appFixture("track_a.csv"));
    choose(ID_TRACKBFILEBUTTON, appFixture("track_b.csv"));
    choose(ID_PARTICIPANTFILEBUTTON, appFixture(participants));
    if (!output.empty()) choose(ID_FILECTRL, output);
    idle();
}
