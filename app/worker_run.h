#ifndef MULVO_APP_WORKER_RUN_H
#define MULVO_APP_WORKER_RUN_H

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include <wx/event.h>
#include <wx/window.h>

// One check or sort run on a worker thread, so that the window keeps
// painting (and the search's progress dialog counts) while it works.
class WorkerRun {
public:
    using Task = std::function<void()>;

    // Tasks the worker posts are carried out on `ui`'s thread.
    explicit WorkerRun(wxEvtHandler& ui);

    // Called on the worker: `task` (a flush reaching the pane, the bell)
    // runs on the user-interface thread, in the order posted.
    void post(Task task);

    // Runs `work` on the worker and returns once it has ended and every
    // posted task has run. Meanwhile every window but `stayEnabled` is
    // disabled, so a click made during the run is dropped rather than
    // queued behind it, and the cursor shows that the program is busy.
    void run(const Task& work, wxWindow* stayEnabled);

private:
    struct Queue {
        std::mutex lock;
        std::deque<Task> tasks;
        void deliver();
    };

    wxEvtHandler& ui_;
    // Shared with the wake-ups posted to the toolkit, which may outlive
    // this run by a moment.
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

#endif
