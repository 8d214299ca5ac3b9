#include "care/WenloManagerScene.h"

#include "care/CareRules.h"
#include "care/WenloManager.h"
#include "platform/SceneObject.h"

namespace wenlo {

WenloManager* AddWenloManager(engine::SceneObject& owner) {
    // Before the save is loaded: the time away is applied while loading.
    CareRules::Install();
    return owner.AddComponent<WenloManager>();
}

}  // namespace wenlo
