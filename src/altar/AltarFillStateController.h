#pragma once
#include <vector>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// A little decoration in the room that grows with the altar: one more fill object shows for
// every `altarObjectsPerFillObject` things found, chosen at random each time it is switched on.
class AltarFillStateController : public engine::Component {
public:
    std::vector<engine::SceneObject*> fillObjects;
    // 0 or less shows no fill objects.
    int altarObjectsPerFillObject = 3;

    // How many fill objects `thingCount` found things earn.
    static int FillCount(int thingCount, int perFillObject, int available);

protected:
    void OnEnable() override;
};

}  // namespace wenlo
