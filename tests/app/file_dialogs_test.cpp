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
    GtkFileFilter* filter;

    bool shows(const char* fileName) const {
        GtkFileFilterInfo info{};
        info.contains = GtkFileFilterFlags(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
        info.filename = fileName;
        info.display_name = fileName;
        return gtk_file_filter_filter(filter, &info);
    }
};

std::vector<ShownFilter> filtersOf(wxFileDialog& dialog) {
    std::vector<ShownFilter> shown;
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog.GetHandle()));
    for (GSList* item = filters; item; item = item->next) {
        auto* filter = GTK_FILE_FILTER(item->data);
        shown.push_back({gtk_file_filter_get_name(filter), filter});
    }
    g_slist_free(filters);
    return shown;
}

std::vector<std::string> namesOf(const std::vector<ShownFilter>& filters) {
    std::vector<std::string> names;
    for (const ShownFilter& f : filters) names.push_back(f.name);
    return names;
}

// Once a file dialog is shown, fills it in and closes it with OK; a
// question the program asks meanwhile gets `reply`, and is kept.
class DialogAnswer : public wxModalDialogHook {
public:
    DialogAnswer(std::function<void(wxFileDialog&)> answer, int reply)
        : answer_(std::move(answer)), reply_(reply) {
        Register();
    }
    ~DialogAnswer() override { Unregister(); }

    std::vector<std::string> questions;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* question = wxDynamicCast(dialog, wxMessageDialog)) {
            questions.push_back(question->GetMessage().utf8_string());
            return reply_;
        }
        auto* files = wxDynamicCast(dialog, wxFileDialog);
        EXPECT_NE(files, nullptr);
        if (!files) return wxID_CANCEL;
        // The file dialog's ShowModal and the dialog's own both announce it.
        if (files == answered_) return wxID_NONE;
        answered_ = files;
        wxTheApp->CallAfter([this, files] {
            answer_(*files);
            files->EndModal(wxID_OK);
        });
        return wxID_NONE;  // show it
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxFileDialog&)> answer_;
    int reply_;
    wxFileDialog* answered_ = nullptr;
};

class FileDialogsTest : public WindowTest {
protected:
    wxGenericFileButton* buttonOf(int pickerId) {
        auto* picker = wxDynamicCast(control(pickerId), wxFilePickerCtrl);
        return picker ? dynamic_cast<wxGenericFileButton*>(picker->GetPickerCtrl()) : nullptr;
    }

    // The dialog the picker's button would open.
    std::unique_ptr<wxFileDialog> dialogOf(int pickerId) {
        wxGenericFileButton* button = buttonOf(pickerId);
        if (!button) return nullptr;
        return std::unique_ptr<wxFileDialog>(wxDynamicCast(button->CreateDialog(), wxFileDialog));
    }

    // Clicks the picker's button; once its dialog is up, `answer` fills it
    // in and it is closed with OK, as the organiser would. A question asked
    // meanwhile gets `reply`; returns the questions asked.
    std::vector<std::string> pickInDialog(int pickerId, std::function<void(wxFileDialog&)> answer,
                                          int reply = wxID_NO) {
        wxGenericFileButton* button = buttonOf(pickerId);
        EXPECT_NE(button, nullptr);
        if (!button) return {};
        DialogAnswer organiser(std::move(answer), reply);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return organiser.questions;
    }

    // Picks folder/typed in the output dialog under the given filter.
    std::vector<std::string> pickDestination(const std::string& folder, const char* typed,
                                             int filter, int reply = wxID_NO) {
        return pickInDialog(ID_FILECTRL, [&](wxFileDialog& dialog) {
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog.GetHandle()),
                                                folder.c_str());
            dialog.SetFilterIndex(filter);
            gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog.GetHandle()), typed);
        }, reply);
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
        for (const char* other : {"notes.txt", "logo.jpg", "csv", "camp.xls"}) {
            EXPECT_FALSE(filters[0].shows(other)) << other;
            EXPECT_TRUE(filters[1].shows(other)) << other;
        }
    }
}

TEST_F(FileDialogsTest, OutputDialogOffersCsvThenAnExcelWorkbook) {
    std::unique_ptr<wxFileDialog> dialog = dialogOf(ID_FILECTRL);
    ASSERT_NE(dialog, nullptr);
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
    const Case cases[] = {
        {"sorted", 0, "sorted.csv"},
        {"results", 1, "results.xlsx"},
        {"camp 2026.csv", 1, "camp 2026.csv"},  // an extension of its own is kept
        {"rosters.xlsx", 0, "rosters.xlsx"},
    };
    const std::string folder = workDir_.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(pickDestination(folder, c.typed, c.filter), std::vector<std::string>{});
        EXPECT_EQ(runState().outputFile, folder + "/" + c.stored);
        auto* picker = wxDynamicCast(control(ID_FILECTRL), wxFilePickerCtrl);
        EXPECT_EQ(picker->GetPath().utf8_string(), folder + "/" + c.stored);
    }
}

// The dialog asks only about the name as typed, not about the file its
// extension then makes of it.
TEST_F(FileDialogsTest, BareNameOfAnExistingFileIsReplacedOnlyWhenTheOrganiserSaysSo) {
    const std::string folder = workDir_.path();
    const std::string existing = folder + "/sorted.csv";
    std::ofstream(existing) << "kept\n";
    const std::string question =
        "A file named \"sorted.csv\" already exists. Do you want to replace it?";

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
    TempDir campFolder;
    const std::string grid =
        campFolder.write("PARTICIPANTS.CSV", readFile(appFixture("participants.csv")));
    choose(ID_PARTICIPANTFILEBUTTON, grid);
    for (int id : kAllPickers) {
        EXPECT_EQ(dialogOf(id)->GetDirectory().utf8_string(), campFolder.path()) << id;
    }

    restartSettings();
    reopenIn(workDir_.path());
    for (int id : kAllPickers) {
        EXPECT_EQ(dialogOf(id)->GetDirectory().utf8_string(), campFolder.path()) << id;
    }

    // A destination picked elsewhere moves it too; a bare typed name does not.
    TempDir outFolder;
    choose(ID_FILECTRL, outFolder.path() + "/sorted.csv");
    typeIntoPicker(ID_FILECTRL, "bare");
    EXPECT_EQ(dialogOf(ID_TRACKAFILEBUTTON)->GetDirectory().utf8_string(), outFolder.path());
}
