#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace wenlo::engine {

namespace {

// Where something stands in drawing order: the sorting order of its canvas, the canvas's
// place in the tree, its own place, and which of its graphics it is.
using OrderKey = std::tuple<int, int, int, int>;

void Number(SceneObject* o, std::unordered_map<const SceneObject*, int>& out) {
    out.emplace(o, static_cast<int>(out.size()));
    for (size_t i = 0; i < o->ChildCount(); ++i) Number(o->Child(i), out);
}

OrderKey KeyOf(const SceneObject* o, int sub, const std::unordered_map<const SceneObject*, int>& index) {
    const Canvas* canvas = Canvas::SortingCanvasOf(o);
    int canvasIndex = canvas ? index.at(canvas->Owner()) : -1;
    return {canvas ? canvas->sortingOrder : 0, canvasIndex, index.at(o), sub};
}

// Drawn at all: what the UI's list would leave out is left out here too.
bool ParticlesVisible(const ParticleSystem& ps) {
    if (!ps.IsActiveAndEnabled() || ps.ParticleCount() == 0) return false;
    for (const SceneObject* o = ps.Owner(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && !c->Enabled()) return false;
    return true;
}

std::optional<Rect> ClipOf(const SceneObject* o) {
    std::optional<Rect> clip;
    for (; o; o = o->Parent()) {
        auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->Enabled()) continue;
        Rect r = mask->ClipRect();
        if (!clip) {
            clip = r;
            continue;
        }
        float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
        float x1 = std::min(clip->x + clip->width, r.x + r.width), y1 = std::min(clip->y + clip->height, r.y + r.height);
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clip;
}

}  // namespace

std::vector<Drawable> DrawOrder::Build(Scene& scene, const std::vector<UIDrawItem>& items) {
    std::unordered_map<const SceneObject*, int> index;
    Number(&scene.Root(), index);

    std::vector<std::pair<OrderKey, Drawable>> keyed;
    keyed.reserve(items.size());
    std::unordered_map<const SceneObject*, int> perObject;
    for (const UIDrawItem& item : items) {
        const SceneObject* o = item.graphic->Owner();
        keyed.push_back({KeyOf(o, perObject[o]++, index), {&item, nullptr, item.clip}});
    }
    for (ParticleSystem* ps : scene.FindComponents<ParticleSystem>())
        if (ParticlesVisible(*ps)) keyed.push_back({KeyOf(ps->Owner(), 1 << 20, index), {nullptr, ps, ClipOf(ps->Owner())}});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Drawable> order;
    order.reserve(keyed.size());
    for (auto& [key, d] : keyed) order.push_back(d);
    return order;
}

}  // namespace wenlo::engine
