#include "app/grid_picker.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "app/grid_filters.h"
#include "app/grid_folder.h"

namespace {

// Whether the destination may be replaced: it does not exist yet, or the
// organiser says so.
bool replaceConfirmed(wxWindow* parent, const wxString& path) {
    if (!wxFileExists(path)) return true;
    wxMessageDialog question(
        parent,
        wxString::Format(_("A file named \"%s\" already exists. Do you want to replace it?"),
                         wxFileName(path).GetFullName()),
        _("MULVO Toolkit"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

// The picker's button, with the dialog made here rather than by the toolkit.
class GridFileButton : public wxGenericFileButton {
public:
    GridFileButton(wxWindow* parent, const wxString& path, const wxString& message,
                   const wxString& wildcard, long pickerStyle) {
        Create(parent, wxID_ANY, wxGetTranslation(wxFilePickerWidgetLabel), path, message,
               wildcard, wxDefaultPosition, wxDefaultSize, pickerStyle);
    }

    wxDialog* CreateDialog() override {
        const wxFileName current(m_path);
        wxString folder = lastGridFolder();
        if (folder.empty()) folder = current.GetPath();
        return new wxFileDialog(GetDialogParent(), m_message, folder, current.GetFullName(),
                                m_wildcard, GetDialogStyle());
    }

protected:
    void UpdatePathFromDialog(wxDialog* dialog) override {
        auto* files = wxStaticCast(dialog, wxFileDialog);
        wxString picked = files->GetPath();
        if (m_pickerStyle & wxFLP_SAVE) {
            const wxString extended = withOutputExtension(picked, files->GetFilterIndex());
            // The dialog asked about replacing the name as typed; with its
            // extension it may name another file, one that exists. Not
            // replacing it keeps the destination as it was.
            if (extended != picked && (m_pickerStyle & wxFLP_OVERWRITE_PROMPT) &&
                !replaceConfirmed(this, extended)) {
                return;
            }
            picked = extended;
        }
        m_path = picked;
    }
};

}  // namespace

GridPicker::GridPicker(wxWindow* parent, wxWindowID id, const wxString& message,
                       const wxString& wildcard, const wxSize& size, long style) {
    // Created here, not by the base's constructor, so that CreatePicker is ours.
    Create(parent, id, wxEmptyString, message, wildcard, wxDefaultPosition, size, style);
    Bind(wxEVT_FILEPICKER_CHANGED, &GridPicker::rememberFolder, this);
}

wxFileDirPickerWidgetBase* GridPicker::CreatePicker(wxWindow* parent, const wxString& path,
                                                    const wxString& message,
                                                    const wxString& wildcard) {
    return new GridFileButton(parent, path, message, wildcard, GetPickerStyle(GetWindowStyle()));
}

void GridPicker::rememberFolder(wxFileDirPickerEvent& event) {
    event.Skip();  // the window stores the path
    if (event.GetEventObject() != this) return;
    const wxFileName picked(event.GetPath());
    const bool named = HasFlag(wxFLP_SAVE) ? picked.IsAbsolute() && picked.DirExists()
                                           : picked.FileExists();
    if (named) rememberGridFolder(picked.GetPath());
}
