#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "planner/CompanionPlanWork.h"
#include "planner/CompanionPlanner.h"
#include "planner/CompanionPlannerThread.h"
#include "planner/CompanionWorkQueue.h"
#include "platform/Component.h"

namespace wenlo {

// Takes the agents' planning requests and hands each result back on the main thread in a later
// frame. With multiThread the searches run on worker threads; without, one request per frame
// runs on the main thread. The single instance of the scene.
class CompanionPlanManager : public engine::Component {
public:
    ~CompanionPlanManager() override;

    static CompanionPlanManager* Instance();

    // Main thread. Reads the agent's goals, actions and world state now; the result comes in a
    // later frame. Returns the request as queued.
    CompanionPlanWork Plan(ICompanionAgent* agent, ICompanionGoal* blacklistGoal, const CompanionPlan* currentPlan,
                           std::function<void(ICompanionGoal*)> callback);
    // On the planning thread: the result waits for the next frame.
    void FinishPlan(CompanionPlannerThread& plannerThread, CompanionPlanWork& work, CompanionPlanResult& result);
    // Main thread: the agent is going away. Its queued requests are dropped, a search of its
    // request is waited for, and its undelivered results are dropped.
    void ForgetAgent(ICompanionAgent* agent);

    // Awake and not shut down: requests are taken.
    bool IsRunning() const { return works && !stopped; }
    // Workers started (0 in single-threaded mode).
    size_t ThreadCount() const { return threads.size(); }
    // Requests queued, being planned or waiting for delivery.
    size_t PendingCount();
    // Results waiting for delivery.
    size_t FinishedCount();

    bool multiThread = false;
    // Below 1 counts as 1.
    int32_t threadsCount = 1;
    // None: every planner uses its own defaults.
    std::shared_ptr<const CompanionPlannerSettings> plannerSettings;
    // Spares made at start so planning seldom allocates. The companion's few actions give
    // searches of a handful of nodes; a longer search makes what it lacks. Ten thousand spare
    // states were 10 MB and a tenth of the start-up.
    int32_t nodeWarmupCount = 64;
    int32_t statesWarmupCount = 256;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Shutdown();
    void Deliver();

    std::unique_ptr<CompanionWorkQueue> works;
    // Only the main thread uses it, to read the agents' inputs.
    std::unique_ptr<CompanionPlanner> preparer;
    std::vector<std::unique_ptr<CompanionPlannerThread>> planners;
    std::vector<std::thread> threads;
    std::mutex finishedMutex;
    std::vector<CompanionPlanWork> worksFinished;
    // Swapped with worksFinished for delivery, so delivery allocates nothing.
    std::vector<CompanionPlanWork> delivering;
    bool stopped = false;
};

}  // namespace wenlo
