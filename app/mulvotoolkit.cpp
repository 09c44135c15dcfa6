#include "app/mulvotoolkit.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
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
#include "app/welcome_text.h"

wxIMPLEMENT_CLASS(MULVOToolkit, wxFrame);

namespace {

constexpr int kBorder = 5;
constexpr long kOpenGridStyle = wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL;
constexpr long kSaveGridStyle = wxFLP_SAVE | wxFLP_OVERWRITE_PROMPT | wxFLP_USE_TEXTCTRL;

// A framed group whose box is a sibling of the controls it frames.
wxStaticBoxSizer* addGroup(wxWindow* window, wxSizer* parent, const wxString& label,
                           int orientation) {
    wxStaticBox* box = new wxStaticBox(window, wxID_ANY, label);
    wxStaticBoxSizer* group = new wxStaticBoxSizer(box, orientation);
    parent->Add(group, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    return group;
}

wxFilePickerCtrl* addGridPicker(wxWindow* window, wxSizer* group, wxWindowID id,
                                const wxString& message, int width, int alignment) {
    wxFilePickerCtrl* picker = new GridPicker(window, id, message, inputGridWildcard(),
                                              wxSize(width, -1), kOpenGridStyle);
    group->Add(picker, 0, alignment | wxALL, kBorder);
    return picker;
}

wxButton* addButton(wxWindow* window, wxSizer* group, wxWindowID id, const wxString& label,
                    const wxString& toolTip) {
    wxButton* button = new wxButton(window, id, label);
    button->SetToolTip(toolTip);
    button->Enable(false);
    group->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    return button;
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
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void MULVOToolkit::CreateControls() {
    wxBoxSizer* topSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(topSizer);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    topSizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);

    wxTextCtrl* pane =
        new wxTextCtrl(this, ID_TEXTCTRL, welcomeText(), wxDefaultPosition, wxSize(450, 450),
                       wxTE_MULTILINE | wxTE_READONLY | wxSIMPLE_BORDER);
    pane->SetBackgroundColour(wxColour(255, 255, 128));
    row->Add(pane, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, wxALL, kBorder);

    wxStaticBoxSizer* selection = addGroup(this, column, _("Grid Selection"), wxVERTICAL);
    addGridPicker(this, addGroup(this, selection, _("Track A"), wxHORIZONTAL),
                  ID_TRACKAFILEBUTTON, _("Choose Track A Grid ..."), 400,
                  wxALIGN_CENTER_VERTICAL);
    addGridPicker(this, addGroup(this, selection, _("Track B"), wxHORIZONTAL),
                  ID_TRACKBFILEBUTTON, _("Choose Track B Grid ..."), 213,
                  wxALIGN_CENTER_VERTICAL);
    addGridPicker(this, addGroup(this, selection, _("Participants"), wxVERTICAL),
                  ID_PARTICIPANTFILEBUTTON, _("Choose Participant Grid ..."), 213,
                  wxALIGN_CENTER_HORIZONTAL);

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
    wxFilePickerCtrl* output = new GridPicker(this, ID_FILECTRL, wxEmptyString,
                                              outputGridWildcard(), wxDefaultSize, kSaveGridStyle);
    output->Enable(false);
    destination->Add(output, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    wxCheckBox* best = new wxCheckBox(this, ID_BESTASSIGNMENT, _("Find the best assignment"));
    best->SetToolTip(_("Sort by the best possible assignment: the fewest campers without "
                       "a track, missing below a minimum or above a maximum, then the "
                       "lowest total Happy Number"));
    best->Enable(false);
    wxBoxSizer* bestRow = new wxBoxSizer(wxHORIZONTAL);
    analysis->Add(bestRow, 0, wxALIGN_CENTER_HORIZONTAL);
    bestRow->Add(best, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    optimalMethod_ = optimalMethodAt(
        addOptimalMethodChoice(this, ID_OPTIMALMETHOD, bestRow)->GetSelection());

    addButton(this, analysis, ID_SORTDATA, _("Sort and Write to Output Grid Destination"),
              _("This will actually sort campers and output a file "));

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
