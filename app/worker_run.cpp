#include "app/worker_run.h"

#include <thread>

#include <wx/evtloop.h>
#include <wx/utils.h>

WorkerRun::WorkerRun(wxEvtHandler& ui) : ui_(ui) {}

void WorkerRun::Queue::deliver() {
    std::deque<Task> due;
    {
        std::lock_guard<std::mutex> hold(lock);
        due.swap(tasks);
    }
    for (Task& task : due) task();
}

void WorkerRun::post(Task task) {
    {
        std::lock_guard<std::mutex> hold(queue_->lock);
        queue_->tasks.push_back(std::move(task));
    }
    std::shared_ptr<Queue> queue = queue_;
    ui_.CallAfter([queue] { queue->deliver(); });
}

void WorkerRun::run(const Task& work, wxWindow* stayEnabled) {
    wxWindowDisabler disabler(stayEnabled);
    wxBusyCursor busy;
    wxGUIEventLoop loop;
    std::shared_ptr<Queue> queue = queue_;
    std::thread worker([&] {
        work();
        ui_.CallAfter([queue, &loop] {
            queue->deliver();
            // Clicks made while the run worked reach the still disabled
            // controls now and are dropped.
            loop.YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
            // Scheduled, not immediate: a loop nested in this one (a dialog's)
            // may be the one that delivers this.
            loop.ScheduleExit();
        });
    });
    loop.Run();
    worker.join();
    queue_->deliver();
}
