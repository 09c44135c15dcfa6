#ifndef MULVO_APP_MULVOTOOLKIT_H
#define MULVO_APP_MULVOTOOLKIT_H

#include <wx/event.h>
#include <wx/filepicker.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/string.h>

#include <functional>
#include <string>

#include "app/replace_consent.h"
#include "run/engine.h"

class GridPicker;

// Control identifiers; the event table binds its handlers by these numbers.
enum {
    ID_MULVOTOOLKIT = 10000,
    ID_TRACKAFILEBUTTON = 10001,
    ID_FILECTRL = 10002,
    ID_TEXTCTRL = 10005,
    ID_CHECKDATA = 10006,
    ID_SORTDATA = 10007,
    ID_TRACKBFILEBUTTON = 10008,
    ID_PARTICIPANTFILEBUTTON = 10009,
    ID_BESTASSIGNMENT = 10010,
    ID_OPENOUTPUT = 10011,
    ID_COPYREPORT = 10012,
    ID_SAVEREPORT = 10013,
    ID_REQUESTSFILEBUTTON = 10014,
    ID_CLEARREQUESTS = 10015,
    ID_OPTIMALMETHOD = 10016,
    ID_REQUESTWEIGHT = 10017,
};

// Resizable and maximisable: a long report reads better in a wide pane.
constexpr long kMainWindowStyle = wxDEFAULT_FRAME_STYLE;
// Asked for at start-up; fitting the window to its layout replaces it.
const wxSize kMainWindowRequestedSize(750, 510);
// Never smaller than the fixed window of earlier versions, so that nothing
// an organiser knew from it is cut off.
const wxSize kSmallestClientSize(910, 551);
// What the window opens at where the screen has room: the report pane
// takes the extra width.
const wxSize kOpeningClientSize(1100, 680);

// The one window: a report pane, the three grid pickers and the optional
// requests picker, the logo and the analysis group. It owns the program's
// one run state; its controls show that state and its buttons start the
// engine's runs on it.
class MULVOToolkit : public wxFrame {
    wxDECLARE_CLASS(MULVOToolkit);
    wxDECLARE_EVENT_TABLE();

public:
    MULVOToolkit();
    MULVOToolkit(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                 const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    void CreateControls();

    // Drains the report buffer into the report pane: replace true puts the
    // flushed text in place of the pane's text, false appends it.
    void writeToTerm(bool replace);

    void OnTrackafilebuttonFilePickerChanged(wxFileDirPickerEvent& event);
    void OnTrackbfilebuttonFilePickerChanged(wxFileDirPickerEvent& event);
    void OnParticipantfilebuttonFilePickerChanged(wxFileDirPickerEvent& event);
    void OnRequestsfilebuttonFilePickerChanged(wxFileDirPickerEvent& event);
    void OnClearrequestsClick(wxCommandEvent& event);
    void OnClearrequestsUpdate(wxUpdateUIEvent& event);
    void OnCheckdataClick(wxCommandEvent& event);
    void OnCheckdataUpdate(wxUpdateUIEvent& event);
    void OnFilectrlFilePickerChanged(wxFileDirPickerEvent& event);
    void OnFilectrlUpdate(wxUpdateUIEvent& event);
    void OnSortdataClick(wxCommandEvent& event);
    void OnSortdataUpdate(wxUpdateUIEvent& event);
    void OnBestassignmentClick(wxCommandEvent& event);
    void OnBestassignmentUpdate(wxUpdateUIEvent& event);
    void OnOpenoutputClick(wxCommandEvent& event);
    void OnOpenoutputUpdate(wxUpdateUIEvent& event);
    void OnTextctrlContextMenu(wxContextMenuEvent& event);
    void OnCopyreportClick(wxCommandEvent& event);
    void OnSavereportClick(wxCommandEvent& event);
    void OnOptimalmethodSelected(wxCommandEvent& event);
    void OnOptimalmethodUpdate(wxUpdateUIEvent& event);
    void OnRequestweightChanged(wxSpinEvent& event);
    void OnRequestweightUpdate(wxUpdateUIEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    RunState& runState() { return state_; }
    // The file the last sort wrote, which "Open" opens; "" when it wrote none.
    const std::string& writtenFile() const { return written_; }

private:
    using Run = std::function<void(const FlushFn& flush, const BellFn& bell)>;

    // A new path for an input grid: the last check no longer stands.
    void chooseInputGrid(GridSource& grid, const wxString& path);
    // Runs a check or sort off the user-interface thread; the window waits,
    // disabled, and shows each flush as it comes. A search shows its
    // progress and may be stopped.
    void runInBackground(const Run& run, bool search);
    // The flushed text reaches terminalOutput and the pane, as writeToTerm
    // would have put it there.
    void showFlushed(const std::string& text, bool replace);
    void showReport();

    // The destination as the sort will write it, from the output picker's
    // path: the run state's outputFile and the picker's tool tip follow it.
    void updateDestination(const wxString& pickerPath);
    // Whether the sort may go ahead: nothing would be replaced, or the
    // organiser agreed to it now or before.
    bool replacingAgreed();
    ReplaceConsent::Grids chosenGrids() const;
    GridPicker* outputPicker();
    // The file "Open" opens from now on ("" for none), named in its tool tip.
    void rememberWritten(const std::string& path);
    // Writes the pane's whole text to `path`; says in a box why it failed.
    void saveReport(const wxString& path);

    RunState state_;
    // The optimal method the best-assignment box stands for, as picked
    // beside it; the run state has it while the box is ticked.
    SortMethod optimalMethod_ = SortMethod::BestTotal;
    // True while a run works on its thread: the run state is the run's, so
    // the enabling rules leave the controls as they are.
    bool busy_ = false;
    // The run state's terminalOutput as the toolkit's own string: the
    // report pane's validator shows it whenever the window transfers data.
    wxString paneText_;
    ReplaceConsent consent_;
    std::string written_;
};

#endif
