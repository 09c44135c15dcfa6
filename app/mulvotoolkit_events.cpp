#include "app/mulvotoolkit.h"

#include <string>

#include <wx/textctrl.h>

#include "app/bell.h"
#include "app/grid_filters.h"

// The best-assignment box joined the window last and is bound last, after
// the nine entries of the pickers and buttons.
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
    state_.trackAfile = fileSystemPath(event.GetPath());
}

void MULVOToolkit::OnTrackbfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    state_.trackBfile = fileSystemPath(event.GetPath());
}

void MULVOToolkit::OnParticipantfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    state_.participantFile = fileSystemPath(event.GetPath());
}

// A name typed into the field without an extension is a CSV grid, as the
// dialog's first filter would make it.
void MULVOToolkit::OnFilectrlFilePickerChanged(wxFileDirPickerEvent& event) {
    state_.outputFile = fileSystemPath(withOutputExtension(event.GetPath()));
}

void MULVOToolkit::OnCheckdataUpdate(wxUpdateUIEvent& event) {
    event.Enable(inputGridsChosen(state_));
}

void MULVOToolkit::OnFilectrlUpdate(wxUpdateUIEvent& event) {
    event.Enable(inputGridsChosen(state_) && state_.checkSuccess());
}

void MULVOToolkit::OnSortdataUpdate(wxUpdateUIEvent& event) {
    event.Enable(state_.checkSuccess() && !state_.outputFile.empty());
}

// Offered whenever a destination can be chosen; the box shows the run
// state's choice, which lives on after a sort.
void MULVOToolkit::OnBestassignmentUpdate(wxUpdateUIEvent& event) {
    event.Enable(inputGridsChosen(state_) && state_.checkSuccess());
    event.Check(state_.useBestAssignment);
}

void MULVOToolkit::OnBestassignmentClick(wxCommandEvent& event) {
    state_.useBestAssignment = event.IsChecked();
}

void MULVOToolkit::OnCheckdataClick(wxCommandEvent&) {
    checkRun(state_, [this](bool replace) { writeToTerm(replace); }, [] { ringBell(); });
}

// The engine ignores a click that arrives after the run it would sort.
void MULVOToolkit::OnSortdataClick(wxCommandEvent&) {
    sortRun(state_, [this](bool replace) { writeToTerm(replace); }, [] { ringBell(); });
}

void MULVOToolkit::writeToTerm(bool replace) {
    flushReport(state_, replace);
    paneText_ = wxString::FromUTF8(state_.terminalOutput);
    TransferDataToWindow();
    // The verdict, "Done writing." and the average come last: keep them in
    // view, the organiser scrolls up for the details.
    if (wxTextCtrl* pane = wxDynamicCast(FindWindow(ID_TEXTCTRL), wxTextCtrl)) {
        pane->SetInsertionPointEnd();
        pane->ShowPosition(pane->GetLastPosition());
    }
}
