#pragma once

namespace wenlo::engine {
class SceneObject;
}

namespace wenlo {

class CompanionAgent;

// The plan manager on the managers' object, and the companion's agent with its three actions on
// a child of its own. With no goal in the game the agent asks once and receives no plan.
CompanionAgent* AddCompanionPlanner(engine::SceneObject& managers);

}  // namespace wenlo
