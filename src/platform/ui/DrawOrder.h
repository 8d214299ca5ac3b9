#pragma once
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/UIDrawList.h"

namespace wenlo::engine {

class ParticleSystem;
class Scene;
class SceneObject;

// One thing a renderer draws, in order: a UI item or a particle system.
struct Drawable {
    const UIDrawItem* item = nullptr;
    const ParticleSystem* particles = nullptr;
    // The rectangle masks above it, in canvas units; none when it is not masked.
    std::optional<Rect> clip;
};

// The drawing order shared by every renderer: the UI's items by canvas sorting order and tree
// order, each particle system right after the graphics of its own object.
class DrawOrder {
public:
    // `items` is UIDrawList::Build of the scene's root; it must outlive the result.
    static std::vector<Drawable> Build(Scene& scene, const std::vector<UIDrawItem>& items);
};

}  // namespace wenlo::engine
