/*
 * Moves planning requests from the main thread to the planners and brings the results back. Plan
 * reads the agent and queues a request, a planner searches it and ends in FinishPlan, and a later
 * Update delivers the result. Two locks split the shared lists: works->mutex guards the queue and
 * the agents being planned, finishedMutex guards the results. The delivering list has no lock,
 * because only the main thread uses it.
 */
#include "planner/CompanionPlanManager.h"

#include <algorithm>

#include "planner/CompanionGoalState.h"
#include "planner/CompanionPlannerNode.h"
#include "platform/Scene.h"

namespace wenlo {

CompanionPlanManager::~CompanionPlanManager() { Shutdown(); }

CompanionPlanManager* CompanionPlanManager::Instance() { return engine::FindSceneInstance<CompanionPlanManager>(); }

void CompanionPlanManager::Awake() {
    CompanionPlannerNode::Warmup(nodeWarmupCount);
    CompanionGoalState::Warmup(statesWarmupCount);
    works = std::make_unique<CompanionWorkQueue>();
    preparer = std::make_unique<CompanionPlanner>(plannerSettings);
    int32_t count = std::max<int32_t>(1, threadsCount);
    auto finished = [this](CompanionPlannerThread& thread, CompanionPlanWork& work, CompanionPlanResult& result) {
        FinishPlan(thread, work, result);
    };
    if (!multiThread) {
        planners.push_back(std::make_unique<CompanionPlannerThread>(plannerSettings, *works, finished));
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        planners.push_back(std::make_unique<CompanionPlannerThread>(plannerSettings, *works, finished));
        // The thread keeps a raw pointer, which stays valid when planners grows because only the
        // unique_ptr moves. Shutdown joins the threads before planners is destroyed.
        threads.emplace_back([worker = planners.back().get()] { worker->MainLoop(); });
    }
}

void CompanionPlanManager::Update(float /*dt*/) {
    // Delivery comes first, so a result found by CheckWorks below waits for the next frame, while
    // a request made in a callback can still be searched in this one.
    Deliver();
    if (!multiThread && !planners.empty()) planners[0]->CheckWorks();
}

void CompanionPlanManager::OnDestroy() { Shutdown(); }

CompanionPlanWork CompanionPlanManager::Plan(ICompanionAgent* agent, ICompanionGoal* blacklistGoal,
                                             const CompanionPlan* currentPlan,
                                             std::function<void(ICompanionGoal*)> callback) {
    CompanionPlanWork work(agent, blacklistGoal, currentPlan, std::move(callback));
    if (!works || stopped) return work;
    // The agent is read before the lock is taken, so workers are not held up meanwhile. The
    // returned request is a separate copy whose newGoal and plan stay empty.
    work.inputs = std::make_shared<const CompanionPlanInputs>(preparer->PrepareInputs(agent, blacklistGoal));
    {
        std::scoped_lock lock(works->mutex);
        works->works.push_back(work);
    }
    works->changed.notify_one();
    return work;
}

void CompanionPlanManager::FinishPlan(CompanionPlannerThread& /*plannerThread*/, CompanionPlanWork& work,
                                      CompanionPlanResult& result) {
    work.newGoal = result.goal;
    work.plan = std::make_shared<CompanionPlan>(std::move(result.plan));
    // The inputs hold state records; they go back to the pool now rather than at delivery.
    work.inputs.reset();
    std::scoped_lock lock(finishedMutex);
    worksFinished.push_back(std::move(work));
}

void CompanionPlanManager::Deliver() {
    {
        std::scoped_lock lock(finishedMutex);
        if (worksFinished.empty()) return;
        delivering.swap(worksFinished);
    }
    // Outside the lock: a callback may ask for a new plan, and workers need not wait.
    // By index: a callback may make ForgetAgent drop a later entry of this list.
    for (size_t i = 0; i < delivering.size(); i++) {
        CompanionPlanWork& work = delivering[i];
        // ForgetAgent blanks both fields of a dropped entry; its newGoal must not be used after
        // that.
        if (!work.agent && !work.Callback) continue;
        CompanionPlanResult result{work.newGoal, work.plan ? std::move(*work.plan) : CompanionPlan{}};
        // Moved to a local, because the callback may call ForgetAgent for its own agent, which
        // would otherwise destroy the function while it runs.
        auto callback = std::move(work.Callback);
        CompanionPlanner::Deliver(result, callback);
    }
    delivering.clear();
}

void CompanionPlanManager::ForgetAgent(ICompanionAgent* agent) {
    if (!works) return;
    {
        std::unique_lock lock(works->mutex);
        auto& queued = works->works;
        queued.erase(std::remove_if(queued.begin(), queued.end(), [&](const auto& w) { return w.agent == agent; }),
                     queued.end());
        works->changed.wait(lock, [&] {
            return std::find(works->planning.begin(), works->planning.end(), agent) == works->planning.end();
        });
    }
    // Blanked rather than erased, because Deliver may be walking this list further up the call
    // stack.
    for (CompanionPlanWork& work : delivering)
        if (work.agent == agent) {
            work.agent = nullptr;
            work.Callback = nullptr;
        }
    // Purged after the wait, since the search waited for may have pushed its result here in the
    // meantime.
    std::scoped_lock lock(finishedMutex);
    worksFinished.erase(std::remove_if(worksFinished.begin(), worksFinished.end(),
                                       [&](const auto& w) { return w.agent == agent; }),
                        worksFinished.end());
}

size_t CompanionPlanManager::PendingCount() {
    size_t count = 0;
    if (works) {
        std::scoped_lock lock(works->mutex);
        count += works->works.size() + works->planning.size();
    }
    std::scoped_lock lock(finishedMutex);
    return count + worksFinished.size();
}

size_t CompanionPlanManager::FinishedCount() {
    std::scoped_lock lock(finishedMutex);
    return worksFinished.size();
}

void CompanionPlanManager::Shutdown() {
    // Both OnDestroy and the destructor come here; the second call ends at once.
    if (stopped) return;
    stopped = true;
    if (works) {
        {
            std::scoped_lock lock(works->mutex);
            works->stopping = true;
        }
        for (auto& planner : planners) planner->Stop();
        works->changed.notify_all();
    }
    // Joined before the results are cleared, since a worker can still push one until it ends.
    for (std::thread& thread : threads)
        if (thread.joinable()) thread.join();
    threads.clear();
    // Nothing planned before the end is delivered.
    std::scoped_lock lock(finishedMutex);
    worksFinished.clear();
}

}  // namespace wenlo
