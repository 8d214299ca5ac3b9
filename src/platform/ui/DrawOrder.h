#pragma once
#include <optional>
#include <tuple>
#include <utility>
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
    // The same, into lists kept between frames, so a steady frame allocates nothing; valid until
    // the next call.
    const std::vector<Drawable>& Order(Scene& scene, const std::vector<UIDrawItem>& items);

    // Where something stands: its canvas's sorting order, the canvas's place in the tree, its
    // own place, and which of its graphics it is.
    using Key = std::tuple<int, int, int, int>;

private:
    // Each object's place in tree order, sorted by address for lookups.
    std::vector<std::pair<const SceneObject*, int>> treeIndex_;
    std::vector<int> graphicsSeen_;
    // Each drawable's key and place in the list, the place keeping ties in order.
    std::vector<std::pair<std::pair<Key, int>, Drawable>> keyed_;
    std::vector<Drawable> order_;
};

}  // namespace wenlo::engine
