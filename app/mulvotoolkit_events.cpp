#include "app/mulvotoolkit.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <wx/filename.h>
#include <wx/textctrl.h>

#include "app/bell.h"
#include "app/destination_rules.h"
#include "app/file_system_path.h"
#include "app/grid_filters.h"
#include "app/grid_picker.h"
#include "app/optimal_method_choice.h"
#include "app/problem_box.h"
#include "app/request_weight_control.h"
#include "app/replace_question.h"
#include "app/search_progress_dialog.h"
#include "app/worker_run.h"

// The best-assignment box, the Open button and the pane's menu joined the
// window later and are bound after the nine entries of the pickers and
// buttons, then the requests picker, then the optimal method's choice
// beside the box, and the requests' weight.
wxBEGIN_EVENT_TABLE(MULVOToolkit, wxFrame)
    EVT_FILEPICKER_CHANGED(ID_TRACKAFILEBUTTON, MULVOToolkit::OnTrackafilebuttonFilePickerChanged)
    EVT_FILEPICKER_CHANGED(ID_TRACKBFILEBUTTON, MULVOToolkit::OnTrackbfilebuttonFilePickerChanged)
    EVT_FILEPICKER_CHANGED(ID_PARTICIPANTFILEBUTTON,
                           MULVOToolkit::OnParticipantfilebuttonFilePickerChanged)
    EVT_BUTTON(ID_CHECKDATA, MULVOToolkit::OnCheckdataClick)
    EVT_UPDATE_UI(ID_CHECKDATA, MULVOToolkit::OnCheckdataUpdate)
    EVT_FILEPICKER_CHANGED(ID_FILECTRL, MULVOToolkit::OnFilectrlFilePickerChanged)
    EVT_UPDATE_UI(ID_FILECTRL, MULVOToolkit::OnFilectrlUpdate)
    EVT_BUTTON(ID_SORTDATA, MULVOToolkit::OnSortdataClick)
    EVT_UPDATE_UI(ID_SORTDATA, MULVOToolkit::OnSortdataUpdate)
    EVT_CHECKBOX(ID_BESTASSIGNMENT, MULVOToolkit::OnBestassignmentClick)
    EVT_UPDATE_UI(ID_BESTASSIGNMENT, MULVOToolkit::OnBestassignmentUpdate)
    EVT_BUTTON(ID_OPENOUTPUT, MULVOToolkit::OnOpenoutputClick)
    EVT_UPDATE_UI(ID_OPENOUTPUT, MULVOToolkit::OnOpenoutputUpdate)
    EVT_COMMAND_CONTEXT_MENU(ID_TEXTCTRL, MULVOToolkit::OnTextctrlContextMenu)
    EVT_MENU(ID_COPYREPORT, MULVOToolkit::OnCopyreportClick)
    EVT_MENU(ID_SAVEREPORT, MULVOToolkit::OnSavereportClick)
    EVT_FILEPICKER_CHANGED(ID_REQUESTSFILEBUTTON,
                           MULVOToolkit::OnRequestsfilebuttonFilePickerChanged)
    EVT_BUTTON(ID_CLEARREQUESTS, MULVOToolkit::OnClearrequestsClick)
    EVT_UPDATE_UI(ID_CLEARREQUESTS, MULVOToolkit::OnClearrequestsUpdate)
    EVT_CHOICE(ID_OPTIMALMETHOD, MULVOToolkit::OnOptimalmethodSelected)
    EVT_UPDATE_UI(ID_OPTIMALMETHOD, MULVOToolkit::OnOptimalmethodUpdate)
    EVT_SPINCTRL(ID_REQUESTWEIGHT, MULVOToolkit::OnRequestweightChanged)
    EVT_UPDATE_UI(ID_REQUESTWEIGHT, MULVOToolkit::OnRequestweightUpdate)
wxEND_EVENT_TABLE()

namespace {

bool inputGridsChosen(const RunState& state) {
    return !state.trackAfile.empty() && !state.trackBfile.empty() &&
           !state.participantFile.empty();
}

}  // namespace

void MULVOToolkit::OnTrackafilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    chooseInputGrid(state_.trackAfile, event.GetPath());
}

void MULVOToolkit::OnTrackbfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    chooseInputGrid(state_.trackBfile, event.GetPath());
}

void MULVOToolkit::OnParticipantfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    chooseInputGrid(state_.participantFile, event.GetPath());
}

// An empty path (the field cleared by hand) is no requests grid.
void MULVOToolkit::OnRequestsfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    chooseInputGrid(state_.requestsFile, event.GetPath());
}

void MULVOToolkit::OnClearrequestsClick(wxCommandEvent&) {
    if (auto* picker = wxDynamicCast(FindWindow(ID_REQUESTSFILEBUTTON), wxFilePickerCtrl)) {
        picker->SetPath(wxEmptyString);
    }
    chooseInputGrid(state_.requestsFile, wxEmptyString);
}

void MULVOToolkit::OnClearrequestsUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(!state_.requestsFile.empty());
}

// A check's result stands only for the grids it read: sorting the earlier
// grid's campers while the picker shows another file would be a wrong result.
// An agreement to replace a destination was given for those grids too.
void MULVOToolkit::chooseInputGrid(GridSource& grid, const wxString& path) {
    std::string chosen = fileSystemPath(path);
    if (chosen == grid.path()) return;
    grid = GridSource(std::move(chosen));
    state_.forgetCheck();
    consent_.gridsChanged();
    // A destination typed without a folder follows the participant grid.
    if (GridPicker* output = outputPicker()) updateDestination(output->GetPath());
}

void MULVOToolkit::OnFilectrlFilePickerChanged(wxFileDirPickerEvent& event) {
    updateDestination(event.GetPath());
    GridPicker* output = outputPicker();
    if (output && output->takeReplaceConfirmation()) consent_.confirmedInDialog(state_.outputFile);
}

// A name typed into the field without an extension is a CSV grid, as the
// dialog's first filter would make it, and goes beside the participant grid.
void MULVOToolkit::updateDestination(const wxString& pickerPath) {
    state_.outputFile = inParticipantGridFolder(
        withOutputExtension(fileSystemPath(pickerPath), OutputFilter::Csv),
        state_.participantFile.path());
    if (GridPicker* output = outputPicker()) {
        output->showFullPath(fromFileSystemPath(state_.outputFile));
    }
}

GridPicker* MULVOToolkit::outputPicker() {
    return dynamic_cast<GridPicker*>(FindWindow(ID_FILECTRL));
}

ReplaceConsent::Grids MULVOToolkit::chosenGrids() const {
    return {state_.participantFile.path(), state_.trackAfile.path(), state_.trackBfile.path()};
}

bool MULVOToolkit::replacingAgreed() {
    const std::string& path = state_.outputFile;
    const ReplaceConsent::Grids grids = chosenGrids();
    std::error_code error;
    ReplaceConsent::Destination destination{
        path, std::filesystem::is_regular_file(path, error),
        isSameFileAsAny(path, std::vector<std::string>(grids.begin(), grids.end()))};
    if (!consent_.mustAsk(destination, grids)) return true;
    const wxString name = wxFileName(fromFileSystemPath(path)).GetFullName();
    if (!askToReplace(this, name)) return false;
    // Agreed once, the same file is not asked about again for these grids.
    consent_.confirmedInDialog(path);
    return true;
}

void MULVOToolkit::OnCheckdataUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(inputGridsChosen(state_));
}

void MULVOToolkit::OnFilectrlUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(inputGridsChosen(state_) && state_.checkSuccess());
}

void MULVOToolkit::OnSortdataUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(state_.checkSuccess() && !state_.outputFile.empty());
}

// Offered whenever a destination can be chosen; the box shows the run
// state's choice, which lives on after a sort.
void MULVOToolkit::OnBestassignmentUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(inputGridsChosen(state_) && state_.checkSuccess());
    event.Check(state_.useBestAssignment());
}

void MULVOToolkit::OnBestassignmentClick(wxCommandEvent& event) {
    state_.method = event.IsChecked() ? optimalMethod_ : SortMethod::StandardRounds;
}

// Offered while the box is, and ticked: the choice says which optimal
// method the box stands for, and shows the run state's while it has one.
void MULVOToolkit::OnOptimalmethodUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(inputGridsChosen(state_) && state_.checkSuccess() && state_.useBestAssignment());
    if (state_.useBestAssignment()) optimalMethod_ = state_.method;
    wxChoice* choice = wxDynamicCast(FindWindow(ID_OPTIMALMETHOD), wxChoice);
    if (choice && choice->GetSelection() != selectionOf(optimalMethod_)) {
        choice->SetSelection(selectionOf(optimalMethod_));
    }
}

void MULVOToolkit::OnOptimalmethodSelected(wxCommandEvent& event) {
    optimalMethod_ = optimalMethodAt(event.GetSelection());
    rememberOptimalMethod(optimalMethod_);
    if (state_.useBestAssignment()) state_.method = optimalMethod_;
}

// The weight is the sort's setting, not the check's: a new one takes no new
// check.
void MULVOToolkit::OnRequestweightChanged(wxSpinEvent& event) {
    state_.requestWeight = event.GetPosition();
    rememberRequestWeight(state_.requestWeight);
}

// Offered while a requests grid is chosen, whose together and apart rows
// it weighs.
void MULVOToolkit::OnRequestweightUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(!state_.requestsFile.empty());
}

void MULVOToolkit::OnCheckdataClick(wxCommandEvent&) {
    runInBackground([this](const FlushFn& flush, const BellFn& bell) {
        checkRun(state_, flush, bell);
    }, false);
}

// A click that arrives after the run it would sort does nothing; one the
// organiser takes back at the question keeps the check for another
// destination.
void MULVOToolkit::OnSortdataClick(wxCommandEvent&) {
    if (!state_.checkSuccess() || !replacingAgreed()) return;
    const bool search = state_.useBestAssignment();
    const ReplaceConsent::Grids grids = chosenGrids();
    SortOutcome outcome = SortOutcome::NotRun;
    runInBackground([this, &outcome](const FlushFn& flush, const BellFn& bell) {
        outcome = sortRun(state_, flush, bell);
    }, search);
    rememberWritten(outcome == SortOutcome::Written ? state_.outputFile : std::string());
    consent_.sortEnded(written_, grids);
    // The report's last lines say that nothing was written; this says why,
    // once they are in the pane.
    if (state_.unwrittenOutput) {
        std::string sentence = decodeReportText(cannotWriteSentence(*state_.unwrittenOutput));
        showProblem(this, wxString::FromUTF8(sentence));
    }
}

void MULVOToolkit::runInBackground(const Run& run, bool search) {
    WorkerRun worker(*this);
    // The run's buffer is drained on the run's own thread; only the text
    // crosses to the window.
    const FlushFn flush = [this, &worker](bool replace) {
        std::string text = drainReport(state_.window);
        worker.post([this, text = std::move(text), replace] { showFlushed(text, replace); });
    };
    const BellFn bell = [&worker] { worker.post([] { ringBell(); }); };

    std::unique_ptr<SearchProgressDialog> progress;
    if (search) {
        state_.stopSearch = false;
        progress = std::make_unique<SearchProgressDialog>(this, state_.stopSearch);
    }
    busy_ = true;
    worker.run([&] { run(flush, bell); }, progress.get());
    busy_ = false;
}

void MULVOToolkit::writeToTerm(bool replace) {
    flushReport(state_, replace);
    showReport();
}

void MULVOToolkit::showFlushed(const std::string& text, bool replace) {
    putInReport(state_, text, replace);
    showReport();
}

void MULVOToolkit::showReport() {
    paneText_ = wxString::FromUTF8(state_.terminalOutput);
    TransferDataToWindow();
    // The verdict, "Done writing." and the average come last: keep them in
    // view, the organiser scrolls up for the details.
    if (wxTextCtrl* pane = wxDynamicCast(FindWindow(ID_TEXTCTRL), wxTextCtrl)) {
        pane->SetInsertionPointEnd();
        pane->ShowPosition(pane->GetLastPosition());
    }
}
