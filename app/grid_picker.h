#ifndef MULVO_APP_GRID_PICKER_H
#define MULVO_APP_GRID_PICKER_H

#include <wx/filepicker.h>

// A file picker whose button opens the program's own file dialog: it starts
// in the folder of the grid picked last, and a destination typed without an
// extension gets the chosen filter's. (The toolkit's own dialog tells
// neither the filter chosen nor a folder to remember.) Each path the picker
// reports that names an existing file or, for a destination, an existing
// folder is remembered as the last grid's folder.
class GridPicker : public wxFilePickerCtrl {
public:
    GridPicker(wxWindow* parent, wxWindowID id, const wxString& message,
               const wxString& wildcard, const wxSize& size, long style);

protected:
    wxFileDirPickerWidgetBase* CreatePicker(wxWindow* parent, const wxString& path,
                                            const wxString& message,
                                            const wxString& wildcard) override;

private:
    void rememberFolder(wxFileDirPickerEvent& event);
};

#endif
