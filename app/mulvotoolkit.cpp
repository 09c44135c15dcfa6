#include "app/mulvotoolkit.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/icon.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "app/grid_filters.h"
#include "app/grid_picker.h"
#include "app/install_paths.h"
#include "app/optimal_method_choice.h"
#include "app/request_weight_control.h"
#include "app/welcome_text.h"

wxIMPLEMENT_CLASS(MULVOToolkit, wxFrame);

namespace {

constexpr int kBorder = 5;
constexpr long kOpenGridStyle = wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL;
constexpr long kSaveGridStyle = wxFLP_SAVE | wxFLP_OVERWRITE_PROMPT | wxFLP_USE_TEXTCTRL;
// Every path field has this width at least, so that the four line up and a
// file's name fits beside its folder.
constexpr int kPathFieldWidth = 380;

// A framed group whose box is a sibling of the controls it frames. It takes
// the column's whole width, so that the fields inside line up.
wxStaticBoxSizer* addGroup(wxWindow* window, wxSizer* parent, const wxString& label,
                           int orientation) {
    wxStaticBox* box = new wxStaticBox(window, wxID_ANY, label);
    wxStaticBoxSizer* group = new wxStaticBoxSizer(box, orientation);
    parent->Add(group, 0, wxEXPAND | wxALL, kBorder);
    return group;
}

void addPicker(wxSizer* group, GridPicker* picker) {
    picker->SetMinSize(wxSize(kPathFieldWidth, -1));
    // A horizontal group gives its one field the extra width; a vertical
    // one stretches it across.
    if (static_cast<wxBoxSizer*>(group)->GetOrientation() == wxHORIZONTAL) {
        group->Add(picker, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    } else {
        group->Add(picker, 0, wxEXPAND | wxALL, kBorder);
    }
}

void addGridPicker(wxWindow* window, wxSizer* group, wxWindowID id, const wxString& message) {
    addPicker(group, new GridPicker(window, id, message, inputGridWildcard(), wxDefaultSize,
                                    kOpenGridStyle));
}

wxButton* makeButton(wxWindow* window, wxWindowID id, const wxString& label,
                     const wxString& toolTip) {
    wxButton* button = new wxButton(window, id, label);
    button->SetToolTip(toolTip);
    button->Enable(false);
    return button;
}

wxButton* addButton(wxWindow* window, wxSizer* group, wxWindowID id, const wxString& label,
                    const wxString& toolTip) {
    wxButton* button = makeButton(window, id, label, toolTip);
    group->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    return button;
}

// The size the window opens at: roomy where the screen allows, never below
// its smallest.
wxSize openingClientSize(wxWindow* window, const wxSize& smallest) {
    wxSize size = kOpeningClientSize;
    const int display = wxDisplay::GetFromWindow(window);
    const wxRect room = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    // Room for the title bar and the frame around the window.
    size.DecTo(wxSize(room.width - 40, room.height - 80));
    size.IncTo(smallest);
    return size;
}

// Pins and only rules are not every camp's: the picker may stay empty, and
// the button empties it again. Beside them, what together and apart
// requests weigh.
void addRequestsPicker(wxWindow* window, wxSizer* group) {
    addGridPicker(window, group, ID_REQUESTSFILEBUTTON, _("Choose Requests Grid ..."));
    wxButton* clear = new wxButton(window, ID_CLEARREQUESTS, _("Clear"));
    clear->SetToolTip(_("Check and sort without a requests grid"));
    clear->Enable(false);
    group->Add(clear, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    addRequestWeightControl(window, ID_REQUESTWEIGHT, group);
}

}  // namespace

MULVOToolkit::MULVOToolkit() = default;

MULVOToolkit::MULVOToolkit(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

bool MULVOToolkit::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos, const wxSize& size, long style) {
    wxFrame::Create(parent, id, caption, pos, size, style, wxFrameNameStr);
    SetBackgroundColour(wxColour(255, 255, 255));
    CreateControls();
    // Without its file the window keeps the toolkit's default icon.
    wxIcon icon = GetIconResource(wxT("myicon.ico"));
    if (icon.IsOk()) SetIcon(icon);
    wxSize smallest = GetSizer()->GetMinSize();
    smallest.IncTo(kSmallestClientSize);
    SetMinClientSize(smallest);
    SetClientSize(openingClientSize(this, smallest));
    Layout();
    Centre();
    return true;
}

void MULVOToolkit::CreateControls() {
    wxBoxSizer* topSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(topSizer);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    topSizer->Add(row, 1, wxEXPAND | wxALL, kBorder);

    // The pane takes whatever room the window gains.
    wxTextCtrl* pane =
        new wxTextCtrl(this, ID_TEXTCTRL, welcomeText(), wxDefaultPosition, wxSize(450, 450),
                       wxTE_MULTILINE | wxTE_READONLY | wxSIMPLE_BORDER);
    pane->SetBackgroundColour(wxColour(255, 255, 128));
    row->Add(pane, 1, wxEXPAND | wxALL, kBorder);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, wxALL, kBorder);

    wxStaticBoxSizer* selection = addGroup(this, column, _("Grid Selection"), wxVERTICAL);
    addGridPicker(this, addGroup(this, selection, _("Track A"), wxHORIZONTAL),
                  ID_TRACKAFILEBUTTON, _("Choose Track A Grid ..."));
    addGridPicker(this, addGroup(this, selection, _("Track B"), wxHORIZONTAL),
                  ID_TRACKBFILEBUTTON, _("Choose Track B Grid ..."));
    addGridPicker(this, addGroup(this, selection, _("Participants"), wxVERTICAL),
                  ID_PARTICIPANTFILEBUTTON, _("Choose Participant Grid ..."));
    addRequestsPicker(this, addGroup(this, selection, _("Requests (optional)"), wxHORIZONTAL));
    state_.requestWeight = rememberedRequestWeight();

    wxStaticBitmap* logo = new wxStaticBitmap(this, wxID_STATIC,
                                              GetBitmapResource(wxT("logo.jpg")),
                                              wxDefaultPosition, wxSize(171, 63), 0);
    column->Add(logo, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);

    wxStaticBoxSizer* analysis = addGroup(this, column, _("Grid Analysis"), wxVERTICAL);
    addButton(this, analysis, ID_CHECKDATA, _("Check Data for Errors"),
              _("This will check the files for anything that may result in a "
                "less-than-successful sort"));
    wxStaticBoxSizer* destination =
        addGroup(this, analysis, _("Sorted Output Grid Destination"), wxHORIZONTAL);
    GridPicker* output =
        new GridPicker(this, ID_FILECTRL, _("Choose Sorted Output Grid Destination ..."),
                       outputGridWildcard(), wxDefaultSize, kSaveGridStyle);
    output->Enable(false);
    addPicker(destination, output);

    wxCheckBox* best = new wxCheckBox(this, ID_BESTASSIGNMENT, _("Find the best assignment"));
    best->SetToolTip(_("Sort by the best possible assignment: the fewest campers without "
                       "a track, missing below a minimum or above a maximum, then as "
                       "chosen beside it, happiest in total or fairest"));
    best->Enable(false);
    wxBoxSizer* bestRow = new wxBoxSizer(wxHORIZONTAL);
    analysis->Add(bestRow, 0, wxALIGN_CENTER_HORIZONTAL);
    bestRow->Add(best, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    optimalMethod_ = optimalMethodAt(
        addOptimalMethodChoice(this, ID_OPTIMALMETHOD, bestRow)->GetSelection());

    // "Open" beside the sort button: what the sort wrote, one click away.
    wxBoxSizer* sortRow = new wxBoxSizer(wxHORIZONTAL);
    sortRow->Add(makeButton(this, ID_SORTDATA, _("Sort and Write to Output Grid Destination"),
                            _("This will actually sort campers and output a file ")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    sortRow->Add(makeButton(this, ID_OPENOUTPUT, _("Open"),
                            _("Opens the file the last sort wrote, in the program your "
                              "desktop uses for it")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    analysis->Add(sortRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    // Shows paneText_ at every transfer; the welcome text stays until then.
    pane->SetValidator(wxTextValidator(wxFILTER_NONE, &paneText_));
}

wxBitmap MULVOToolkit::GetBitmapResource(const wxString& name) {
    if (name == wxT("logo.jpg")) {
        wxBitmap bitmap(picturePath(name), wxBITMAP_TYPE_JPEG);
        return bitmap;
    }
    return wxNullBitmap;
}

wxIcon MULVOToolkit::GetIconResource(const wxString& name) {
    if (name == wxT("myicon.ico")) {
        wxIcon icon(picturePath(name), wxBITMAP_TYPE_ICO);
        return icon;
    }
    return wxNullIcon;
}
