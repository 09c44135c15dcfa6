#ifndef MULVO_APP_GRID_PICKER_H
#define MULVO_APP_GRID_PICKER_H

#include <wx/filepicker.h>

class GridFileButton;

// A file picker whose button opens the program's own file dialog: it starts
// in the folder of the grid picked last, a destination's dialog reopens on
// the filter of the destination it shows, and a name picked without an
// extension gets the chosen filter's. (The toolkit's own dialog tells
// neither the filter chosen nor a folder to remember.) Each path the picker
// reports that names an existing file or, for a destination, an existing
// folder is remembered as the last grid's folder.
//
// Its field shows the end of the path, where the file's name is, and the
// whole path as its tool tip.
class GridPicker : public wxFilePickerCtrl {
public:
    GridPicker(wxWindow* parent, wxWindowID id, const wxString& message,
               const wxString& wildcard, const wxSize& size, long style);

    // The whole path the field stands for, as its tool tip ("" for none).
    void showFullPath(const wxString& path);

    // Whether the path just reported was picked in the dialog as an
    // existing file that the organiser agreed there to replace. Asked once
    // per change.
    bool takeReplaceConfirmation();

protected:
    wxFileDirPickerWidgetBase* CreatePicker(wxWindow* parent, const wxString& path,
                                            const wxString& message,
                                            const wxString& wildcard) override;

private:
    void onPathChanged(wxFileDirPickerEvent& event);
    void rememberFolder(const wxString& path);
    void showPathEnd();

    GridFileButton* button_ = nullptr;
};

#endif
