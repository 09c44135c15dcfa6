#include "app/grid_picker.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/destination_rules.h"
#include "app/file_system_path.h"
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

}  // namespace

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
        auto* dialog = new wxFileDialog(GetDialogParent(), m_message, folder,
                                        current.GetFullName(), m_wildcard, GetDialogStyle());
        // Opened on the CSV filter, the dialog would hide the workbook
        // picked before.
        if (m_pickerStyle & wxFLP_SAVE) {
            dialog->SetFilterIndex(static_cast<int>(outputFilterOf(fileSystemPath(m_path))));
        }
        return dialog;
    }

    bool takeReplaceConfirmation() {
        const bool confirmed = replaceConfirmed_;
        replaceConfirmed_ = false;
        return confirmed;
    }

protected:
    void UpdatePathFromDialog(wxDialog* dialog) override {
        replaceConfirmed_ = false;
        auto* files = wxStaticCast(dialog, wxFileDialog);
        wxString picked = files->GetPath();
        if (m_pickerStyle & wxFLP_SAVE) {
            const OutputFilter filter =
                files->GetFilterIndex() == static_cast<int>(OutputFilter::Workbook)
                    ? OutputFilter::Workbook
                    : OutputFilter::Csv;
            const wxString extended =
                fromFileSystemPath(withOutputExtension(fileSystemPath(picked), filter));
            // The dialog asked about replacing the name as typed; with its
            // extension it may name another file, one that exists. Not
            // replacing it keeps the destination as it was.
            if (extended != picked && (m_pickerStyle & wxFLP_OVERWRITE_PROMPT) &&
                !replaceConfirmed(this, extended)) {
                return;
            }
            picked = extended;
            // An existing file picked here was agreed to be replaced, by the
            // dialog's question or by ours.
            replaceConfirmed_ = (m_pickerStyle & wxFLP_OVERWRITE_PROMPT) && wxFileExists(picked);
        }
        m_path = picked;
    }

private:
    bool replaceConfirmed_ = false;
};

GridPicker::GridPicker(wxWindow* parent, wxWindowID id, const wxString& message,
                       const wxString& wildcard, const wxSize& size, long style) {
    // Created here, not by the base's constructor, so that CreatePicker is ours.
    Create(parent, id, wxEmptyString, message, wildcard, wxDefaultPosition, size, style);
    Bind(wxEVT_FILEPICKER_CHANGED, &GridPicker::onPathChanged, this);
    // Once typed, a long path shows its end like a picked one.
    if (wxTextCtrl* field = GetTextCtrl()) {
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            showPathEnd();
        });
    }
}

wxFileDirPickerWidgetBase* GridPicker::CreatePicker(wxWindow* parent, const wxString& path,
                                                    const wxString& message,
                                                    const wxString& wildcard) {
    button_ = new GridFileButton(parent, path, message, wildcard, GetPickerStyle(GetWindowStyle()));
    return button_;
}

void GridPicker::showFullPath(const wxString& path) {
    wxWindow* field = GetTextCtrl() ? static_cast<wxWindow*>(GetTextCtrl()) : this;
    if (path.empty()) {
        field->UnsetToolTip();
    } else {
        field->SetToolTip(path);
    }
}

bool GridPicker::takeReplaceConfirmation() {
    return button_ && button_->takeReplaceConfirmation();
}

void GridPicker::onPathChanged(wxFileDirPickerEvent& event) {
    event.Skip();  // the window stores the path
    if (event.GetEventObject() != this) return;
    rememberFolder(event.GetPath());
    showFullPath(event.GetPath());
    // While the organiser types, the caret stays where the typing is.
    if (GetTextCtrl() && !GetTextCtrl()->HasFocus()) showPathEnd();
}

void GridPicker::rememberFolder(const wxString& path) {
    const wxFileName picked(path);
    const bool named = HasFlag(wxFLP_SAVE) ? picked.IsAbsolute() && picked.DirExists()
                                           : picked.FileExists();
    if (named) rememberGridFolder(picked.GetPath());
}

void GridPicker::showPathEnd() {
    if (wxTextCtrl* field = GetTextCtrl()) field->SetInsertionPointEnd();
}
