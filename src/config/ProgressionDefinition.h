#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wenlo {

namespace engine {
class SceneObject;
}

// Which bedroom objects appear, and when. Scene data: the objects exist from the start,
// switched off until progression switches them on.
struct ProgressionDefinition {
    struct Item {
        std::string ID;
        engine::SceneObject* wenloObject = nullptr;
    };

    struct AltarProgression {
        std::string ID;
        // Queue an introduction when it appears.
        bool feedback = true;
        engine::SceneObject* altarObject = nullptr;
    };

    struct CalendarProgression {
        std::string ID;
        bool feedback = true;
        Item day1;
        Item day2;
        // The pool for the later days.
        std::vector<Item> items;
    };

    struct ObjectCollectionProgression {
        std::string ID;
        // Every this-many counted uses of one member reveal one item; 0 never does.
        int32_t uses = 0;
        // Kept for the scene data; no rule reads it.
        bool exclusive = false;
        bool feedback = true;
        // The care objects whose uses count.
        std::vector<engine::SceneObject*> wenloObjects;
        std::vector<Item> items;
    };

    struct ObjectMessProgression {
        std::string ID;
        bool feedback = true;
        // The care object this mess belongs to, or null for mess of the room itself.
        engine::SceneObject* wenloObject = nullptr;
        std::vector<Item> items;
    };

    AltarProgression altarProgression;
    CalendarProgression calendarProgression;
    std::vector<ObjectCollectionProgression> objectCollectionProgression;
    std::vector<ObjectMessProgression> objectMessProgression;
};

}  // namespace wenlo
