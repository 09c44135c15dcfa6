#include "app/mulvotoolkit.h"

#include <string>

#include <wx/textctrl.h>

#include "app/bell.h"
#include "app/grid_filters.h"
#include "app/pane_text.h"
#include "engine.h"
#include "model/report_drain.h"
#include "model/run_state.h"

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

bool inputGridsChosen() {
    return !trackAfile.empty() && !trackBfile.empty() && !participantFile.empty();
}

}  // namespace

void MULVOToolkit::OnTrackafilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    trackAfile = fileSystemPath(event.GetPath());
}

void MULVOToolkit::OnTrackbfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    trackBfile = fileSystemPath(event.GetPath());
}

void MULVOToolkit::OnParticipantfilebuttonFilePickerChanged(wxFileDirPickerEvent& event) {
    participantFile = fileSystemPath(event.GetPath());
}

// A name typed into the field without an extension is a CSV grid, as the
// dialog's first filter would make it.
void MULVOToolkit::OnFilectrlFilePickerChanged(wxFileDirPickerEvent& event) {
    outputFile = fileSystemPath(withOutputExtension(event.GetPath()));
}

void MULVOToolkit::OnCheckdataUpdate(wxUpdateUIEvent& event) {
    event.Enable(inputGridsChosen());
}

void MULVOToolkit::OnFilectrlUpdate(wxUpdateUIEvent& event) {
    event.Enable(inputGridsChosen() && checkSuccess);
}

void MULVOToolkit::OnSortdataUpdate(wxUpdateUIEvent& event) {
    event.Enable(checkSuccess && !outputFile.empty());
}

// Offered whenever a destination can be chosen; the box shows the run
// state's choice, which lives on after a sort.
void MULVOToolkit::OnBestassignmentUpdate(wxUpdateUIEvent& event) {
    event.Enable(inputGridsChosen() && checkSuccess);
    event.Check(useBestAssignment);
}

void MULVOToolkit::OnBestassignmentClick(wxCommandEvent& event) {
    useBestAssignment = event.IsChecked();
}

void MULVOToolkit::OnCheckdataClick(wxCommandEvent&) {
    checkRun([this](bool replace) { writeToTerm(replace); }, [] { ringBell(); });
}

// The engine ignores a click that arrives after the run it would sort.
void MULVOToolkit::OnSortdataClick(wxCommandEvent&) {
    sortRun([this](bool replace) { writeToTerm(replace); }, [] { ringBell(); });
}

void MULVOToolkit::writeToTerm(bool replace) {
    flushReport(replace);
    paneText = wxString::FromUTF8(terminalOutput);
    TransferDataToWindow();
    // The verdict, "Done writing." and the average come last: keep them in
    // view, the organiser scrolls up for the details.
    if (wxTextCtrl* pane = wxDynamicCast(FindWindow(ID_TEXTCTRL), wxTextCtrl)) {
        pane->SetInsertionPointEnd();
        pane->ShowPosition(pane->GetLastPosition());
    }
}
