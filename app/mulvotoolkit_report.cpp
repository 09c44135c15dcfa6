// What the organiser does with the results once they are there: open the
// written file, copy the report or keep it as a text file.
#include "app/mulvotoolkit.h"

#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/file_system_path.h"
#include "app/grid_filters.h"
#include "app/grid_folder.h"
#include "app/open_file.h"
#include "app/problem_box.h"

namespace {

// A name typed without an extension is a text file.
wxString withTextExtension(const wxString& path) {
    wxFileName name(path);
    if (name.HasName() && !name.HasExt()) name.SetExt(wxT("txt"));
    return name.GetFullPath();
}

}  // namespace

void MULVOToolkit::rememberWritten(const std::string& path) {
    written_ = path;
    wxWindow* button = FindWindow(ID_OPENOUTPUT);
    if (!button || path.empty()) return;
    button->SetToolTip(wxString::Format(_("Opens %s in the program your desktop uses for it"),
                                        fromFileSystemPath(path)));
}

// Offered while the file the last sort wrote is still there.
void MULVOToolkit::OnOpenoutputUpdate(wxUpdateUIEvent& event) {
    if (busy_) return;
    event.Enable(!written_.empty() && wxFileExists(fromFileSystemPath(written_)));
}

void MULVOToolkit::OnOpenoutputClick(wxCommandEvent&) {
    if (written_.empty()) return;
    const wxString path = fromFileSystemPath(written_);
    if (!openWithDesktop(path)) {
        showProblem(this, wxString::Format(_("No program could be started to open %s."), path));
    }
}

void MULVOToolkit::OnTextctrlContextMenu(wxContextMenuEvent&) {
    wxMenu menu;
    menu.Append(ID_COPYREPORT, _("Copy the Whole Report"));
    menu.Append(ID_SAVEREPORT, _("Save the Report as a Text File ..."));
    PopupMenu(&menu);
}

void MULVOToolkit::OnCopyreportClick(wxCommandEvent&) {
    wxTextCtrl* pane = wxDynamicCast(FindWindow(ID_TEXTCTRL), wxTextCtrl);
    if (!pane || !wxTheClipboard->Open()) return;
    wxTheClipboard->SetData(new wxTextDataObject(pane->GetValue()));
    wxTheClipboard->Close();
}

void MULVOToolkit::OnSavereportClick(wxCommandEvent&) {
    wxString folder = wxFileName(fromFileSystemPath(state_.participantFile.path())).GetPath();
    if (folder.empty()) folder = lastGridFolder();
    wxFileDialog dialog(this, _("Save the Report As ..."), folder, wxT("report.txt"),
                        reportWildcard(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    saveReport(withTextExtension(dialog.GetPath()));
}

// The pane's text as it shows, through the same safe write as every file
// the program makes: an older report there is never half overwritten.
void MULVOToolkit::saveReport(const wxString& path) {
    wxTextCtrl* pane = wxDynamicCast(FindWindow(ID_TEXTCTRL), wxTextCtrl);
    if (!pane) return;
    const std::string text = pane->GetValue().utf8_string();
    WriteStatus status = writeFileAtomically(fileSystemPath(path), text);
    if (!status.written) {
        showProblem(this, wxString::Format(_("Couldn't save the report to %s: %s."), path,
                                           wxString::FromUTF8(writeFailureReason(status))));
    }
}
