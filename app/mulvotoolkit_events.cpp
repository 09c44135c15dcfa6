#include "app/mulvotoolkit.h"

#include <memory>
#include <string>

#include <wx/textctrl.h>

#include "app/bell.h"
#include "app/grid_filters.h"
#include "app/optimal_method_choice.h"
#include "app/problem_box.h"
#include "app/search_progress_dialog.h"
#include "app/worker_run.h"

// The best-assignment box joined the window last and is bound last, after
// the nine entries of the pickers and buttons; the optimal method's choice
// beside it after it.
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
    EVT_CHOICE(ID_OPTIMALMETHOD, MULVOToolkit::OnOptimalmethodSelected)
    EVT_UPDATE_UI(ID_OPTIMALMETHOD, MULVOToolkit::OnOptimalmethodUpdate)
wxEND_EVENT_TABLE()

namespace {

// Paths go to the grid readers in the file system's own encoding (UTF-8 on
// Linux), so that a folder such as "Camp Grüße ✓" opens like any other; a
// path that encoding cannot hold falls back to UTF-8.
std::string fileSystemPath(const wxString& path) {
    wxScopedCharBuffer bytes = path.fn_str();
    if (!path.empty() && bytes.length() == 0) bytes = path.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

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

// A check's result stands only for the grids it read: sorting the earlier
// grid's campers while the picker shows another file would be a wrong result.
void MULVOToolkit::chooseInputGrid(GridSource& grid, const wxString& path) {
    std::string chosen = fileSystemPath(path);
    if (chosen == grid.path()) return;
    grid = GridSource(std::move(chosen));
    state_.forgetCheck();
}

// A name typed into the field without an extension is a CSV grid, as the
// dialog's first filter would make it.
void MULVOToolkit::OnFilectrlFilePickerChanged(wxFileDirPickerEvent& event) {
    state_.outputFile = fileSystemPath(withOutputExtension(event.GetPath()));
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

void MULVOToolkit::OnCheckdataClick(wxCommandEvent&) {
    runInBackground([this](const FlushFn& flush, const BellFn& bell) {
        checkRun(state_, flush, bell);
    }, false);
}

// A click that arrives after the run it would sort does nothing.
void MULVOToolkit::OnSortdataClick(wxCommandEvent&) {
    if (!state_.checkSuccess()) return;
    const bool search = state_.useBestAssignment();
    runInBackground([this](const FlushFn& flush, const BellFn& bell) {
        sortRun(state_, flush, bell);
    }, search);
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
