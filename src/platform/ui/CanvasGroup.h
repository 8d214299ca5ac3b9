#pragma once
#include "platform/Component.h"

namespace wenlo::engine {

class SceneObject;

// Settings for everything below an object: alpha multiplies the drawn alpha of every graphic
// below; interactable=false makes the controls below ignore the player; blocksRaycasts=false
// lets taps pass through the graphics below. Groups further up count too unless
// ignoreParentGroups is set.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Products and conjunctions over the enabled groups on this object and above it.
    static float EffectiveAlpha(const SceneObject* o);
    static bool AllowsInteraction(const SceneObject* o);
    static bool AllowsRaycasts(const SceneObject* o);

protected:
    void OnDestroy() override;
};

}  // namespace wenlo::engine
