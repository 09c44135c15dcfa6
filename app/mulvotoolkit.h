#ifndef MULVO_APP_MULVOTOOLKIT_H
#define MULVO_APP_MULVOTOOLKIT_H

#include <wx/filepicker.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/string.h>

#include <functional>
#include <string>

#include "run/engine.h"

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
    ID_OPTIMALMETHOD = 10011,
};

// A fixed layout: the window can be neither resized nor maximised.
constexpr long kMainWindowStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;
// Asked for at start-up; fitting the window to its layout replaces it.
const wxSize kMainWindowRequestedSize(750, 510);

// The one window: a report pane, the three grid pickers, the logo and the
// analysis group. It owns the program's one run state; its controls show
// that state and its buttons start the engine's runs on it.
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
    void OnCheckdataClick(wxCommandEvent& event);
    void OnCheckdataUpdate(wxUpdateUIEvent& event);
    void OnFilectrlFilePickerChanged(wxFileDirPickerEvent& event);
    void OnFilectrlUpdate(wxUpdateUIEvent& event);
    void OnSortdataClick(wxCommandEvent& event);
    void OnSortdataUpdate(wxUpdateUIEvent& event);
    void OnBestassignmentClick(wxCommandEvent& event);
    void OnBestassignmentUpdate(wxUpdateUIEvent& event);
    void OnOptimalmethodSelected(wxCommandEvent& event);
    void OnOptimalmethodUpdate(wxUpdateUIEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    RunState& runState() { return state_; }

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
};

#endif
