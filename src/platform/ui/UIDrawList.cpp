#include "platform/ui/UIDrawList.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace wenlo::engine {

namespace {

struct Batch {
    int order;
    std::vector<UIGraphicEntry> entries;
};

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(SceneObject* o, std::vector<Batch>& batches, size_t batch, float alpha, std::optional<Rect> clip) {
    if (!o->ActiveSelf()) return;
    if (auto* canvas = o->GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (canvas->IsSortingRoot()) {
            batches.push_back({canvas->sortingOrder, {}});
            batch = batches.size() - 1;
        }
    }
    float own = 1;
    bool ignoreParents = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        own *= g->alpha;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
    }
    alpha = ignoreParents ? own : alpha * own;
    if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->Enabled()) clip = Intersect(clip, mask->ClipRect());
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) batches[batch].entries.push_back({g, batches[batch].order, alpha, clip});
    for (size_t i = 0; i < o->ChildCount(); ++i) Visit(o->Child(i), batches, batch, alpha, clip);
}

// A bubble, button or panel drawn in its contrast form under the text.
bool OnContrastPlate(const Graphic& text) {
    for (SceneObject* o = text.Owner(); o; o = o->Parent())
        for (Graphic* g : o->GetComponents<Graphic>()) {
            auto* image = dynamic_cast<const Image*>(g);
            if (image && image->contrastSprite.Valid() && image->IsActiveAndEnabled()) return true;
        }
    return false;
}

// The plate behind a text's lines under higher contrast, in the text's rectangle space.
void AddPlate(const Text& text, const Mesh2D& glyphs, const std::optional<Rect>& clip, Color modulate,
              std::vector<UIDrawItem>& items) {
    if (glyphs.Empty()) return;
    Vec2 lo = glyphs.vertices[0].position, hi = lo;
    for (const Vertex2D& v : glyphs.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    const float margin = text.DrawnSize() * Contrast::PLATE_MARGIN;
    UIDrawItem plate;
    plate.graphic = &text;
    plate.clip = clip;
    plate.mesh.AddRect({lo.x - margin, lo.y - margin, hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin},
                       Contrast::PlateColor(text.color));
    plate.mesh.Transform(text.Transform().LocalToWorld());
    plate.mesh.MultiplyColor(modulate);
    items.push_back(std::move(plate));
}

}  // namespace

std::vector<UIGraphicEntry> UIDrawList::Graphics(SceneObject& root) {
    std::vector<Batch> batches{{0, {}}};
    Visit(&root, batches, 0, 1, std::nullopt);
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
    std::vector<UIGraphicEntry> out;
    for (auto& b : batches) out.insert(out.end(), b.entries.begin(), b.entries.end());
    return out;
}

std::vector<UIDrawItem> UIDrawList::Build(SceneObject& root) {
    std::vector<UIDrawItem> items;
    for (const UIGraphicEntry& e : Graphics(root)) {
        const Graphic* g = e.graphic;
        Color modulate = g->TintColor();
        modulate.a *= g->CrossFadeAlphaValue() * e.groupAlpha;
        if (modulate.a * g->color.a <= 0) continue;
        UIDrawItem item;
        item.graphic = g;
        item.clip = e.clip;
        if (auto* text = dynamic_cast<const Text*>(g)) {
            static const Vec2 UV[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            const Color ink = Contrast::TextColor(text->color);
            for (const GlyphQuad& q : text->BuildGlyphs()) {
                Vec2 c[4] = {q.corners[0], q.corners[1], q.corners[2], q.corners[3]};
                item.mesh.AddQuad(c, ink, UV);
                item.glyphs += q.codePoint;
            }
            item.font = text->font;
            item.fontSize = text->DrawnSize();
            item.fontStyle = static_cast<int>(text->fontStyle);
        } else {
            g->PopulateMesh(item.mesh);
            item.sprite = g->MainSprite();
            item.material = g->material;
        }
        if (item.mesh.Empty()) continue;
        if (Contrast::High() && !item.glyphs.empty() && !OnContrastPlate(*g))
            AddPlate(*static_cast<const Text*>(g), item.mesh, e.clip, modulate, items);
        item.mesh.Transform(g->Transform().LocalToWorld());
        item.mesh.MultiplyColor(modulate);
        items.push_back(std::move(item));
    }
    return items;
}

void GlyphCellCorners(const Vertex2D* q, float spacing, Vec2 (&corners)[4]) {
    Vec2 ul = q[1].position, ur = q[2].position;
    corners[0] = ul + (q[0].position - ul) * (1.0f / spacing);
    corners[1] = ul;
    corners[2] = ur;
    corners[3] = ur + (q[3].position - ur) * (1.0f / spacing);
}

}  // namespace wenlo::engine
