#pragma once
#include <functional>
#include <memory>

#include "planner/CompanionPlanInputs.h"

namespace wenlo {

class ICompanionAgent;
class ICompanionGoal;

// One planning request, copied by value between the queue, the worker and the finished list.
struct CompanionPlanWork {
    CompanionPlanWork() = default;
    CompanionPlanWork(ICompanionAgent* agent, ICompanionGoal* blacklistGoal, const CompanionPlan* actions,
                      std::function<void(ICompanionGoal*)> callback)
        : agent(agent), blacklistGoal(blacklistGoal), actions(actions), Callback(std::move(callback)) {}

    ICompanionAgent* agent = nullptr;
    ICompanionGoal* blacklistGoal = nullptr;
    // The agent's current plan; the goal choice does not read it.
    const CompanionPlan* actions = nullptr;
    std::function<void(ICompanionGoal*)> Callback;
    // The result; none until planned.
    ICompanionGoal* newGoal = nullptr;

    // Read from the agent on the main thread when the request was made.
    std::shared_ptr<const CompanionPlanInputs> inputs;
    // The plan for newGoal, handed to it on the main thread.
    std::shared_ptr<CompanionPlan> plan;
};

}  // namespace wenlo
