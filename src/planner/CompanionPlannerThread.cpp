/*
 * Takes plan requests off the shared queue, searches each one and passes the result to the
 * callback. MainLoop sleeps between requests, while CheckWorks returns at once when the queue is
 * empty. Both move a request out and list its agent as planning under one lock, then PlanWork
 * searches without the lock and takes the agent off the list.
 */
#include "planner/CompanionPlannerThread.h"

#include <algorithm>

namespace wenlo {

CompanionPlannerThread::CompanionPlannerThread(std::shared_ptr<const CompanionPlannerSettings> settings,
                                               CompanionWorkQueue& queue, OnPlanFinished finished)
    : planner(std::move(settings)), works(queue), onPlanFinished(std::move(finished)) {
    planner.SetCancelFlag(&cancelSearch);
}

void CompanionPlannerThread::MainLoop() {
    while (isRunning.load()) {
        CompanionPlanWork work;
        {
            std::unique_lock lock(works.mutex);
            // The condition is tested again after each wake-up, so a worker whose request was
            // taken by another goes back to sleep.
            works.changed.wait(lock, [&] { return works.stopping || !isRunning.load() || !works.works.empty(); });
            if (works.stopping || !isRunning.load()) return;
            work = std::move(works.works.front());
            works.works.pop_front();
            works.planning.push_back(work.agent);
        }
        PlanWork(work);
    }
}

bool CompanionPlannerThread::CheckWorks() {
    CompanionPlanWork work;
    {
        std::scoped_lock lock(works.mutex);
        if (works.works.empty()) return false;
        work = std::move(works.works.front());
        works.works.pop_front();
        works.planning.push_back(work.agent);
    }
    PlanWork(work);
    return true;
}

void CompanionPlannerThread::PlanWork(CompanionPlanWork& work) {
    if (work.inputs) {
        CompanionPlanResult result = planner.Search(*work.inputs);
        // A cancelled search may have ended early, so its result is dropped; the agent still
        // leaves the list below.
        if (!cancelSearch.load()) onPlanFinished(*this, work, result);
    }
    std::scoped_lock lock(works.mutex);
    // Erases a single entry, so an agent with two requests in progress stays listed until both are
    // done.
    auto it = std::find(works.planning.begin(), works.planning.end(), work.agent);
    if (it != works.planning.end()) works.planning.erase(it);
    works.changed.notify_all();
}

void CompanionPlannerThread::Stop() {
    isRunning = false;
    cancelSearch = true;
    {
        // Under the lock, so a worker about to wait cannot miss the wake-up.
        std::scoped_lock lock(works.mutex);
    }
    works.changed.notify_all();
}

}  // namespace wenlo
