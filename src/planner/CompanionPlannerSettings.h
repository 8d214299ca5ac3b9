#pragma once
#include <cstdint>

namespace wenlo {

struct CompanionPlannerSettings {
    // Skips the quick feasibility test, for actions whose effects depend on the search state.
    bool usingDynamicActions = false;
    bool aStarEarlyExit = false;
    // Successors generated per search.
    int32_t aStarMaxIterations = 1000;
    // The frontier's room; a search that needs more ends with no plan.
    int32_t aStarMaxNodesToExpand = 10000;
};

}  // namespace wenlo
