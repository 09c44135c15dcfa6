#ifndef MULVO_APP_SEARCH_PROGRESS_DIALOG_H
#define MULVO_APP_SEARCH_PROGRESS_DIALOG_H

#include <atomic>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

// Shown while the best assignment is being searched for, once the search
// has taken a moment: the time spent so far and a "Stop" button, which asks
// the search to end at once and keep the best assignment it has found.
class SearchProgressDialog : public wxDialog {
public:
    SearchProgressDialog(wxWindow* parent, std::atomic<bool>& stopSearch);

    wxButton* stopButton() const { return stop_; }
    wxString timeSpentText() const { return spent_->GetLabel(); }

private:
    void onTick(wxTimerEvent& event);
    void onStop(wxCommandEvent& event);

    std::atomic<bool>& stopSearch_;
    wxStopWatch clock_;
    wxTimer ticks_;
    wxStaticText* spent_;
    wxButton* stop_;
};

#endif
