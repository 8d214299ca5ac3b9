#pragma once
#include "planner/CompanionGoalState.h"

namespace wenlo {

// What the companion knows of the world.
class ICompanionMemory {
public:
    virtual ~ICompanionMemory() = default;
    virtual const CompanionGoalState& GetWorldState() = 0;
};

}  // namespace wenlo
