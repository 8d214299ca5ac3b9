/*
 * Merges UI items and particle systems into one drawing list by giving each a sortable key. Order
 * first numbers the scene tree, then keys the items and the visible particle systems, sorts them
 * and copies out the drawables. The tree index must be complete and sorted by address before any
 * key is made, because Slot searches it by halves.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "platform/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace wenlo::engine {

namespace {

using TreeIndex = std::vector<std::pair<const SceneObject*, int>>;

void Number(SceneObject* o, TreeIndex& out) {
    // The number is taken before the children are visited, so a parent draws before everything
    // below it and siblings keep their order.
    out.emplace_back(o, static_cast<int>(out.size()));
    for (size_t i = 0; i < o->ChildCount(); ++i) Number(o->Child(i), out);
}

// Where `o` sits in the sorted index.
size_t Slot(const TreeIndex& index, const SceneObject* o) {
    // `o` must be in the index; otherwise this gives another object's slot or the end.
    auto it = std::lower_bound(index.begin(), index.end(), o,
                               [](const auto& e, const SceneObject* k) { return e.first < k; });
    return static_cast<size_t>(it - index.begin());
}

DrawOrder::Key KeyOf(const SceneObject* o, int sub, const TreeIndex& index) {
    const Canvas* canvas = Canvas::SortingCanvasOf(o);
    // Without a canvas the index is -1, so such graphics come before those of a real canvas that
    // also has order 0.
    int canvasIndex = canvas ? index[Slot(index, canvas->Owner())].second : -1;
    return {canvas ? canvas->sortingOrder : 0, canvasIndex, index[Slot(index, o)].second, sub};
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
        // Masks that do not overlap would give a negative size: a left edge of 50 and a right edge
        // of 40 become width 0, which clips everything.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clip;
}

}  // namespace

std::vector<Drawable> DrawOrder::Build(Scene& scene, const std::vector<UIDrawItem>& items) {
    DrawOrder order;
    // Order returns a reference into the local `order`, so the list is copied out by value here.
    return order.Order(scene, items);
}

const std::vector<Drawable>& DrawOrder::Order(Scene& scene, const std::vector<UIDrawItem>& items) {
    treeIndex_.clear();
    Number(&scene.Root(), treeIndex_);
    std::sort(treeIndex_.begin(), treeIndex_.end());
    graphicsSeen_.assign(treeIndex_.size(), 0);

    keyed_.clear();
    for (const UIDrawItem& item : items) {
        const SceneObject* o = item.graphic->Owner();
        // The counter numbers an object's graphics 0, 1, 2 in the order of `items`.
        keyed_.push_back({{KeyOf(o, graphicsSeen_[Slot(treeIndex_, o)]++, treeIndex_), static_cast<int>(keyed_.size())},
                          {&item, nullptr, item.clip}});
    }
    // Particles draw after the graphics of their own object.
    scene.Root().ForEachComponentInChildren<ParticleSystem>([&](ParticleSystem& ps) {
        // 1 << 20 stands in for the graphic's number, far above what the counter reaches, so
        // particles sort last within their object.
        if (ParticlesVisible(ps))
            keyed_.push_back({{KeyOf(ps.Owner(), 1 << 20, treeIndex_), static_cast<int>(keyed_.size())},
                              {nullptr, &ps, ClipOf(ps.Owner())}});
    });
    // A plain sort on (key, place) orders as a stable sort would, without its scratch buffer.
    std::sort(keyed_.begin(), keyed_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    order_.clear();
    for (const auto& entry : keyed_) order_.push_back(entry.second);
    return order_;
}

}  // namespace wenlo::engine
