#pragma once
#include <string>
#include <vector>

namespace wenlo {

namespace engine {
class SceneObject;
}

class DefinitionManager;

// What appears in the bedroom, and when. Care objects are named by their definition IDs;
// mess objects by their scene names.
struct BedroomProgressionPlan {
    struct Collection {
        std::string id;
        int uses = 0;
        // Care objects whose uses count.
        std::vector<std::string> members;
        // Care objects (by ID) or decoration (by scene name) revealed, one per `uses` counted uses
        // of a member.
        std::vector<std::string> items;
    };
    struct Mess {
        std::string id;
        // The care object the mess belongs to; empty for mess of the room itself.
        std::string owner;
        std::vector<std::string> items;
    };

    // On from the start: the welcome tutorial's first group.
    std::vector<std::string> startingObjects;
    std::string day1;
    std::string day2;
    // One of these on each later date, at random, after a day of rest.
    std::vector<std::string> pool;
    std::vector<Collection> collections;
    // Appears with the first found thing.
    std::string altar;
    std::vector<Mess> mess;
};

// The bedroom's plan.
const BedroomProgressionPlan& BedroomProgression();

// Adds each care object of the plan that the bedroom root does not hold yet (as a direct child
// whose controller has its ID), as a plain shape in the rows along the top and bottom of the
// room. A stand-in until the room is laid out object by object.
void AddMissingCareObjects(engine::SceneObject& bedroomRoot);

// The care objects of the plan's starting set among the direct children of the root: the
// welcome tutorial's first group.
std::vector<engine::SceneObject*> StartingCareObjects(engine::SceneObject& bedroomRoot);

// Adds the mess objects (pictures lying about the room) as direct children of the bedroom
// root, switched off.
void AddBedroomMess(engine::SceneObject& bedroomRoot);

// Fills the progression definition from the bedroom: each care object is the direct child
// of the root whose controller has that definition ID (or, failing that, the child of that
// name). Every object that progression reveals is switched off; the starting objects are left
// as they are. Installs the progression rules. Call before the bedroom starts.
void BuildProgressionDefinition(DefinitionManager& definitions, engine::SceneObject& bedroomRoot);

}  // namespace wenlo
