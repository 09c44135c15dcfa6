// The pickers' file dialogs: their filters as the file chooser applies
// them, the folder they open in, and the extension a destination gets.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/filepicker.h>
#include <wx/fileconf.h>

#include "gui_support.h"

namespace {

const int kInputPickers[] = {ID_TRACKAFILEBUTTON, ID_TRACKBFILEBUTTON, ID_PARTICIPANTFILEBUTTON};
const int kAllPickers[] = {ID_TRACKAFILEBUTTON, ID_TRACKBFILEBUTTON, ID_PARTICIPANTFILEBUTTON,
                           ID_FILECTRL};

// What the file chooser shows under one of its filters.
struct ShownFilter {
    std::string name;
    // Borrowed from the file chooser, so a ShownFilter must not outlive the dialog it was read
    // from.
    GtkFileFilter* filter;

    bool shows(const char* fileName) const {
        GtkFileFilterInfo info{};
        // GTK reads only the fields flagged here. Both forms of the name are supplied, so the
        // answer does not depend on which of them a filter asks for.
        info.contains = GtkFileFilterFlags(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
        info.filename = fileName;
        info.display_name = fileName;
        return gtk_file_filter_filter(filter, &info);
    }
};

// Keeps the chooser's own order, so index 0 here is the filter that SetFilterIndex(0) selects. The
// dialog need not be shown for this.
std::vector<ShownFilter> filtersOf(wxFileDialog& dialog) {
    std::vector<ShownFilter> shown;
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog.GetHandle()));
    for (GSList* item = filters; item; item = item->next) {
        auto* filter = GTK_FILE_FILTER(item->data);
        shown.push_back({gtk_file_filter_get_name(filter), filter});
    }
    // Frees the list cells only; the filters themselves still belong to the chooser.
    g_slist_free(filters);
    return shown;
}

std::vector<std::string> namesOf(const std::vector<ShownFilter>& filters) {
    std::vector<std::string> names;
    for (const ShownFilter& f : filters) names.push_back(f.name);
    return names;
}

class FileDialogsTest : public WindowTest {
protected:
    // The picker is a text field with a button beside it, and the button is what builds the
    // dialog. The result is null when the control is no file picker or its button is of another
    // class.
    wxGenericFileButton* buttonOf(int pickerId) {
        auto* picker = wxDynamicCast(control(pickerId), wxFilePickerCtrl);
        return picker ? dynamic_cast<wxGenericFileButton*>(picker->GetPickerCtrl()) : nullptr;
    }

    // The dialog the picker's button would open.
    std::unique_ptr<wxFileDialog> dialogOf(int pickerId) {
        // Each call builds a new dialog from the picker's present state and hands it to the caller
        // unshown, so its folder and filters can be read without a modal loop. Asking again after
        // a change is what shows the change.
        wxGenericFileButton* button = buttonOf(pickerId);
        if (!button) return nullptr;
        return std::unique_ptr<wxFileDialog>(wxDynamicCast(button->CreateDialog(), wxFileDialog));
    }

};

}  // namespace

TEST_F(FileDialogsTest, InputDialogsShowGridsInAnyLetterCaseAndOfferAllFiles) {
    for (int id : kInputPickers) {
        SCOPED_TRACE(id);
        std::unique_ptr<wxFileDialog> dialog = dialogOf(id);
        ASSERT_NE(dialog, nullptr);
        std::vector<ShownFilter> filters = filtersOf(*dialog);
        ASSERT_EQ(namesOf(filters),
                  (std::vector<std::string>{"Grids (*.csv, *.xlsx, *.ods)", "All files"}));
        for (const char* grid : {"participants.csv", "PARTICIPANTS.CSV", "Track_A.Csv",
                                 "camp.xlsx", "CAMP.XLSX", "camp.ods", "Camp.ODS"}) {
            EXPECT_TRUE(filters[0].shows(grid)) << grid;
        }
        // The bare name "csv" is listed because a filter has to match the dot too, and "camp.xls"
        // because a prefix of a known extension is not enough.
        for (const char* other : {"notes.txt", "logo.jpg", "csv", "camp.xls"}) {
            EXPECT_FALSE(filters[0].shows(other)) << other;
            EXPECT_TRUE(filters[1].shows(other)) << other;
        }
    }
}

TEST_F(FileDialogsTest, OutputDialogOffersCsvThenAnExcelWorkbook) {
    std::unique_ptr<wxFileDialog> dialog = dialogOf(ID_FILECTRL);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetMessage(), "Choose Sorted Output Grid Destination ...");
    EXPECT_TRUE(dialog->HasFlag(wxFD_SAVE) && dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
    std::vector<ShownFilter> filters = filtersOf(*dialog);
    ASSERT_EQ(namesOf(filters),
              (std::vector<std::string>{"CSV (*.csv)", "Excel workbook (*.xlsx)"}));
    EXPECT_TRUE(filters[0].shows("SORTED.CSV"));
    EXPECT_FALSE(filters[0].shows("sorted.xlsx"));
    EXPECT_TRUE(filters[1].shows("Results.XLSX"));
    EXPECT_FALSE(filters[1].shows("sorted.csv"));
}

TEST_F(FileDialogsTest, DestinationWithoutAnExtensionGetsTheChosenFiltersOne) {
    struct Case {
        const char* typed;
        int filter;
        const char* stored;
    };
    // The filter numbers are positions in the output dialog: 0 is CSV and 1 is the Excel workbook.
    // A filter only matters for a name without an extension, so "camp 2026.csv" under filter 1
    // stays a CSV grid.
    const Case cases[] = {
        {"sorted", 0, "sorted.csv"},
        {"results", 1, "results.xlsx"},
        // An extension of its own is kept, in any letter case, never doubled.
        {"camp 2026.csv", 1, "camp 2026.csv"},
        {"rosters.xlsx", 0, "rosters.xlsx"},
        {"results.xlsx", 1, "results.xlsx"},
        {"RESULTS.XLSX", 1, "RESULTS.XLSX"},
        {"Sorted.Csv", 0, "Sorted.Csv"},
    };
    const std::string folder = workDir_.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // No case may raise a question: picking a destination creates no file, so none of these
        // names exists in the folder yet.
        EXPECT_EQ(pickDestination(folder, c.typed, c.filter), std::vector<std::string>{});
        EXPECT_EQ(runState().outputFile, folder + "/" + c.stored);
        auto* picker = wxDynamicCast(control(ID_FILECTRL), wxFilePickerCtrl);
        // The field must show the completed name as well, or the organiser would see "sorted"
        // while the run state holds "sorted.csv".
        EXPECT_EQ(picker->GetPath().utf8_string(), folder + "/" + c.stored);
    }
}

// Reopened on the CSV filter, the dialog would hide the workbook picked
// before.
TEST_F(FileDialogsTest, OutputDialogReopensOnTheFilterOfTheDestination) {
    struct Case {
        const char* destination;
        int filter;
    } cases[] = {{"results.xlsx", 1}, {"RESULTS.XLSX", 1}, {"sorted.csv", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        // An empty destination is passed on as it is. With the folder put in front it would become
        // a path ending in a slash, and the case without any destination would go untested.
        choose(ID_FILECTRL, *c.destination ? workDir_.path() + "/" + c.destination : "");
        std::unique_ptr<wxFileDialog> dialog = dialogOf(ID_FILECTRL);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetFilterIndex(), c.filter);
        // Preselecting one filter must leave the other on offer.
        EXPECT_EQ(filtersOf(*dialog).size(), 2u);
    }
}

// The dialog asks only about the name as typed, not about the file its
// extension then makes of it.
TEST_F(FileDialogsTest, BareNameOfAnExistingFileIsReplacedOnlyWhenTheOrganiserSaysSo) {
    const std::string folder = workDir_.path();
    const std::string existing = folder + "/sorted.csv";
    // Only the completed name exists on disk. The dialog sees "sorted", finds no such file and
    // stays quiet, so the question expected below has to come from the window once it has added
    // ".csv".
    std::ofstream(existing) << "kept\n";
    const std::string question =
        "A file named \"sorted.csv\" already exists. Do you want to replace it?";

    // Sets a destination that differs from the one about to be refused, so the test can tell that
    // answering No leaves the earlier choice in place.
    EXPECT_EQ(pickDestination(folder, "first.csv", 0), std::vector<std::string>{});
    EXPECT_EQ(pickDestination(folder, "sorted", 0, wxID_NO), std::vector<std::string>{question});
    EXPECT_EQ(runState().outputFile, folder + "/first.csv");

    EXPECT_EQ(pickDestination(folder, "sorted", 0, wxID_YES), std::vector<std::string>{question});
    EXPECT_EQ(runState().outputFile, existing);
    EXPECT_EQ(readFile(existing), "kept\n");  // replaced only when a sort writes it
}

TEST_F(FileDialogsTest, DestinationTypedIntoTheFieldIsACsvGrid) {
    const std::string folder = workDir_.path();
    struct Case {
        std::string typed, stored;
    };
    // No filter is involved in typing, so a name without an extension becomes a CSV grid, while
    // one that already ends in .xlsx keeps it. Emptying the field stores an empty path, not a bare
    // ".csv".
    const Case cases[] = {
        {folder + "/sorted", folder + "/sorted.csv"},
        {folder + "/results.xlsx", folder + "/results.xlsx"},
        {"", ""},
    };
    for (const Case& c : cases) {
        typeIntoPicker(ID_FILECTRL, wxString::FromUTF8(c.typed));
        EXPECT_EQ(runState().outputFile, c.stored) << c.typed;
    }
}

// A new start is a new settings object over the same settings file.
TEST_F(FileDialogsTest, EveryDialogStartsInTheLastGridsFolderAcrossRuns) {
    // A folder apart from workDir_, which is the window's working folder, so a dialog that merely
    // opened in the working folder would fail the test.
    TempDir campFolder;
    const std::string grid =
        campFolder.write("PARTICIPANTS.CSV", readFile(appFixture("participants.csv")));
    choose(ID_PARTICIPANTFILEBUTTON, grid);
    // One grid chosen in one picker moves the starting folder of all four dialogs, the output
    // dialog included.
    for (int id : kAllPickers) {
        EXPECT_EQ(dialogOf(id)->GetDirectory().utf8_string(), campFolder.path()) << id;
    }

    // The settings are replaced first, so the reopened window can know the folder only from the
    // file.
    restartSettings();
    reopenIn(workDir_.path());
    for (int id : kAllPickers) {
        EXPECT_EQ(dialogOf(id)->GetDirectory().utf8_string(), campFolder.path()) << id;
    }

    // A destination picked elsewhere moves it too; a bare typed name does not.
    TempDir outFolder;
    // The first path names a folder and moves the starting point to outFolder; "bare" names none
    // and must leave it there. Another picker's dialog is asked, as the folder is shared between
    // them.
    choose(ID_FILECTRL, outFolder.path() + "/sorted.csv");
    typeIntoPicker(ID_FILECTRL, "bare");
    EXPECT_EQ(dialogOf(ID_TRACKAFILEBUTTON)->GetDirectory().utf8_string(), outFolder.path());
}
