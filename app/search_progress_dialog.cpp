/*
 * Shows the time spent on a search and lets the user end it early. The dialog is built hidden, and
 * a timer refreshes the label and brings the dialog up once the search has lasted long enough.
 * Stop and the window's close both raise the caller's flag and leave the dialog open, so that flag
 * must outlive the dialog.
 */
#include "app/search_progress_dialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

// A quick search ends before the dialog would only flash up.
constexpr long kShowAfterMs = 500;
constexpr int kTickMs = 200;

wxString timeSpent(long milliseconds) {
    // Whole seconds, rounded down: 125900 ms is 125 s and shows as 2:05.
    const long seconds = milliseconds / 1000;
    return wxString::Format(_("Time spent: %ld:%02ld"), seconds / 60, seconds % 60);
}

}  // namespace

SearchProgressDialog::SearchProgressDialog(wxWindow* parent, std::atomic<bool>& stopSearch)
    : wxDialog(parent, wxID_ANY, _("Finding the best assignment"), wxDefaultPosition,
               wxDefaultSize, wxCAPTION),
      stopSearch_(stopSearch),
      ticks_(this) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    spent_ = new wxStaticText(this, wxID_ANY, timeSpent(0));
    column->Add(spent_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    stop_ = new wxButton(this, wxID_ANY, _("Stop"));
    stop_->SetToolTip(_("End the search now and keep the best assignment found so far"));
    column->Add(stop_, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    CentreOnParent();

    Bind(wxEVT_TIMER, &SearchProgressDialog::onTick, this);
    // Closing it from the window manager means the same as Stop; it stays
    // until the search has ended.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto()) event.Veto();
        wxCommandEvent stop;
        onStop(stop);
    });
    stop_->Bind(wxEVT_BUTTON, &SearchProgressDialog::onStop, this);
    ticks_.Start(kTickMs);
}

void SearchProgressDialog::onTick(wxTimerEvent&) {
    const long elapsed = clock_.Time();
    spent_->SetLabel(timeSpent(elapsed));
    // Checked only on a tick: with ticks every 200 ms, the dialog appears about 600 ms in.
    if (!IsShown() && elapsed >= kShowAfterMs) Show();
}

void SearchProgressDialog::onStop(wxCommandEvent&) {
    stopSearch_ = true;
    stop_->Disable();
}
