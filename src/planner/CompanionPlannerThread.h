#pragma once
#include <atomic>
#include <functional>
#include <memory>

#include "planner/CompanionPlanner.h"
#include "planner/CompanionWorkQueue.h"

namespace wenlo {

// One worker with its own planner. In single-threaded mode the manager calls CheckWorks on the
// main thread instead of starting MainLoop.
class CompanionPlannerThread {
public:
    using OnPlanFinished = std::function<void(CompanionPlannerThread&, CompanionPlanWork&, CompanionPlanResult&)>;

    CompanionPlannerThread(std::shared_ptr<const CompanionPlannerSettings> settings, CompanionWorkQueue& works,
                           OnPlanFinished onPlanFinished);

    // Waits for requests and plans them until stopped.
    void MainLoop();
    // Plans the oldest request, if any; true when there was one.
    bool CheckWorks();
    // Cooperative: the loop ends, and a search in progress ends at its next expansion.
    void Stop();

    bool IsRunning() const { return isRunning.load(); }

    CompanionPlanner planner;

private:
    void PlanWork(CompanionPlanWork& work);

    CompanionWorkQueue& works;
    OnPlanFinished onPlanFinished;
    std::atomic<bool> isRunning{true};
    std::atomic<bool> cancelSearch{false};
};

}  // namespace wenlo
