// Runs on their own thread: the window takes no input while one works, shows
// each flush as it comes, and a best-assignment search shows its progress
// and can be stopped.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/search_progress_dialog.h"
#include "bench/camp_generator.h"
#include "gui_support.h"

namespace {

// Lets the toolkit handle what has come in meanwhile (input, timers, the
// runs' hand-overs), for about `milliseconds`.
void pumpEvents(long milliseconds) {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    wxStopWatch clock;
    do {
        while (loop.Pending()) loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(10);
    } while (clock.Time() < milliseconds);
}

// A real click, through the display server, as the organiser's mouse makes it.
void clickWithTheMouse(wxWindow* control) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(control->GetScreenRect().GetPosition() + control->GetSize() / 2);
    pumpEvents(100);
    mouse.MouseClick();
    pumpEvents(300);
}

// Hands the grid to a run that waits for it at the FIFO's other end.
bool feedFifo(const std::string& fifo, const std::string& bytes) {
    wxStopWatch clock;
    int fd = -1;
    while ((fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
           clock.Time() < 10000) {
        wxMilliSleep(10);
    }
    if (fd < 0) return false;
    ::fcntl(fd, F_SETFL, 0);
    bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ::close(fd);
    return written;
}

SearchProgressDialog* shownProgressDialog() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<SearchProgressDialog*>(window);
        if (dialog && dialog->IsShown()) return dialog;
    }
    return nullptr;
}

using BusyRunTest = WindowTest;

}  // namespace

// The participant grid is a FIFO, so the check waits for it while the test
// clicks: the run is sure to be working when the click comes.
TEST_F(BusyRunTest, AClickDuringARunHasNoEffect) {
    const std::string fifo = workDir_.path() + "/participants.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    choose(ID_TRACKAFILEBUTTON, appFixture("track_a.csv"));
    choose(ID_TRACKBFILEBUTTON, appFixture("track_b.csv"));
    choose(ID_PARTICIPANTFILEBUTTON, fifo);
    idle();

    bool sawTheRunBusy = false;
    frame().CallAfter([&] {
        sawTheRunBusy = !frame().IsEnabled() && wxIsBusy();
        clickWithTheMouse(control(ID_CHECKDATA));
        EXPECT_TRUE(feedFifo(fifo, readFile(appFixture("participants.csv"))));
    });
    click(ID_CHECKDATA);
    EXPECT_TRUE(sawTheRunBusy);
    EXPECT_TRUE(runState().checkSuccess()) << shownText();
    EXPECT_TRUE(frame().IsEnabled());
    EXPECT_FALSE(wxIsBusy());

    // A click queued behind the run would check this failing grid now and
    // ring the bell.
    const std::string report = shownText();
    choose(ID_PARTICIPANTFILEBUTTON, appFixture("participants_unknown_choice.csv"));
    pumpEvents(300);
    EXPECT_EQ(bells(), 0);
    EXPECT_EQ(shownText(), report);

    // The same click once the run is over does check.
    idle();
    clickWithTheMouse(control(ID_CHECKDATA));
    EXPECT_EQ(bells(), 1);
    EXPECT_NE(shownText(), report);
}

// Many tracks offered in one track time only leave the exact search a lot
// to prove.
TEST_F(BusyRunTest, ABestSearchShowsItsProgressAndStopKeepsTheBestFound) {
    CampShape shape;
    shape.participants = 20000;
    shape.tracksPerSlot = 400;
    shape.slotOnlyTracks = 200;
    const CampFiles camp = writeCamp(shape, workDir_.path());
    const std::string output = workDir_.path() + "/best.csv";
    choose(ID_TRACKAFILEBUTTON, camp.trackA);
    choose(ID_TRACKBFILEBUTTON, camp.trackB);
    choose(ID_PARTICIPANTFILEBUTTON, camp.participants);
    choose(ID_FILECTRL, output);
    click(ID_CHECKDATA);
    ASSERT_TRUE(runState().checkSuccess()) << shownText();
    idle();
    setBestAssignment(true);

    std::string reportWhileSearching;
    frame().CallAfter([&] {
        wxStopWatch clock;
        SearchProgressDialog* progress = nullptr;
        while (!(progress = shownProgressDialog()) && clock.Time() < 20000) pumpEvents(50);
        ASSERT_NE(progress, nullptr);
        // Stopped at once: the flows' answer alone is not proven here, and a
        // search left to run would prove the camp within a second or two.
        EXPECT_EQ(progress->GetTitle(), "Finding the best assignment");
        EXPECT_TRUE(progress->timeSpentText().StartsWith("Time spent: 0:0"))
            << progress->timeSpentText();
        EXPECT_EQ(progress->stopButton()->GetLabel(), "Stop");
        EXPECT_TRUE(progress->stopButton()->IsEnabled());
        EXPECT_FALSE(frame().IsEnabled());
        reportWhileSearching = shownText();

        wxCommandEvent stop(wxEVT_BUTTON, progress->stopButton()->GetId());
        stop.SetEventObject(progress->stopButton());
        progress->stopButton()->GetEventHandler()->ProcessEvent(stop);
        EXPECT_TRUE(runState().stopSearch);
    });
    click(ID_SORTDATA);

    // The flushes made before the search reached the pane while it ran.
    EXPECT_NE(reportWhileSearching.find("Finding the best assignment ...\n"), std::string::npos);
    EXPECT_EQ(shownText().rfind(reportWhileSearching, 0), 0u);
    EXPECT_NE(shownText().find("not proven optimal"), std::string::npos) << shownText();
    EXPECT_NE(shownText().find("\nDone writing.\n"), std::string::npos);
    EXPECT_EQ(shownText(), runState().terminalOutput);
    EXPECT_EQ(shownProgressDialog(), nullptr);
    EXPECT_TRUE(frame().IsEnabled());
    EXPECT_FALSE(runState().checkSuccess());
}

// The dialog's clock runs on its own, whatever the search does, and the
// dialog appears only once the search has taken a moment.
TEST_F(BusyRunTest, TheProgressDialogShowsItselfAndCountsTheTimeSpent) {
    std::atomic<bool> stop{false};
    auto* progress = new SearchProgressDialog(&frame(), stop);
    EXPECT_FALSE(progress->IsShown());
    EXPECT_EQ(progress->timeSpentText(), "Time spent: 0:00");
    pumpEvents(1500);
    EXPECT_TRUE(progress->IsShown());
    EXPECT_TRUE(progress->timeSpentText().StartsWith("Time spent: 0:0"))
        << progress->timeSpentText();
    EXPECT_NE(progress->timeSpentText(), "Time spent: 0:00");
    EXPECT_FALSE(stop);
    progress->Destroy();
}
