#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "planner/CompanionPlanWork.h"

namespace wenlo {

// The requests waiting for a worker, shared by all workers of one plan manager. Workers sleep on
// the condition until a request comes or they are stopped.
struct CompanionWorkQueue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<CompanionPlanWork> works;
    // The agents whose requests workers are planning right now.
    std::vector<ICompanionAgent*> planning;
    bool stopping = false;
};

}  // namespace wenlo
