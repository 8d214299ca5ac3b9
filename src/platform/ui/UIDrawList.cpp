/*
 * Turns the scene tree into the ordered list the renderer draws. Collect walks the tree with
 * Visit, which carries alpha and clip downwards and puts each graphic into the batch of its
 * nearest sorting canvas, then sorts the batches. Items runs Fill on each entry, slips in a
 * contrast plate where one is needed, and only then moves the mesh into canvas space and applies
 * the colour. Graphics stops after Collect, so its list still has the fully transparent ones.
 */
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

// Without a clip so far, b is the clip. Rectangles that do not meet give an empty clip, not a
// missing one: x 0..10 against 20..30 gives x0 = 20 and x1 = 10, so the width is 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Fills `item` for one graphic in its rectangle's space, and the colour its mesh is to be
// multiplied by; false when there is nothing to draw.
bool Fill(const UIGraphicEntry& e, UIDrawItem& item, Color& modulate) {
    const Graphic* g = e.graphic;
    modulate = g->TintColor();
    modulate.a *= g->CrossFadeAlphaValue() * e.groupAlpha;
    // The graphic's own alpha counts in this test but stays out of modulate, which carries only
    // tint, fade and group alpha.
    if (modulate.a * g->color.a <= 0) return false;
    item.graphic = g;
    item.clip = e.clip;
    // The slot may still hold another graphic from an earlier call, so each field is reset; font
    // is set in both branches below.
    item.mesh.Clear();
    item.glyphs.clear();
    item.sprite = nullptr;
    item.material = nullptr;
    item.fontSize = 0;
    item.fontStyle = 0;
    if (auto* text = dynamic_cast<const Text*>(g)) {
        // In the corner order of GlyphQuad, with v = 0 at the top.
        static const Vec2 UV[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        const Color ink = Contrast::TextColor(text->color);
        for (const GlyphQuad& q : text->Glyphs()) {
            Vec2 c[4] = {q.corners[0], q.corners[1], q.corners[2], q.corners[3]};
            item.mesh.AddQuad(c, ink, UV);
            item.glyphs += q.codePoint;
        }
        item.font = text->font;
        item.fontSize = text->DrawnSize();
        item.fontStyle = static_cast<int>(text->fontStyle);
    } else {
        item.font.clear();
        g->PopulateMesh(item.mesh);
        item.sprite = g->MainSprite();
        item.material = g->material;
    }
    return !item.mesh.Empty();
}

// A bubble, button or panel drawn in its contrast form under the text.
bool OnContrastPlate(const Graphic& text) {
    // Starts at the text's own object and climbs to the root; an image on a sibling does not
    // count.
    for (SceneObject* o = text.Owner(); o; o = o->Parent())
        for (const auto& component : o->Components()) {
            auto* image = dynamic_cast<const Image*>(component.get());
            if (image && image->contrastSprite.Valid() && image->IsActiveAndEnabled()) return true;
        }
    return false;
}

// The plate behind a text's lines under higher contrast, made from the glyphs in the text's
// rectangle space.
void AddPlate(const Text& text, const Mesh2D& glyphs, const std::optional<Rect>& clip, Color modulate,
              UIDrawItem& plate) {
    // Reads vertex 0, so the mesh must not be empty; Items gets here only after Fill returned
    // true.
    Vec2 lo = glyphs.vertices[0].position, hi = lo;
    for (const Vertex2D& v : glyphs.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    const float margin = text.DrawnSize() * Contrast::PLATE_MARGIN;
    plate.graphic = &text;
    plate.clip = clip;
    plate.mesh.Clear();
    plate.glyphs.clear();
    plate.font.clear();
    plate.sprite = nullptr;
    plate.material = nullptr;
    plate.fontSize = 0;
    plate.fontStyle = 0;
    plate.mesh.AddRect({lo.x - margin, lo.y - margin, hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin},
                       Contrast::PlateColor(text.color));
    // The box was measured in the text's own space, so the plate turns and scales with the text.
    plate.mesh.Transform(text.Transform().LocalToWorld());
    plate.mesh.MultiplyColor(modulate);
}

}  // namespace

// The batch, alpha and clip are passed by value: changes made here reach the children but not the
// siblings.
void UIDrawList::Visit(SceneObject* o, size_t batch, float alpha, std::optional<Rect> clip) {
    if (!o->ActiveSelf()) return;
    if (auto* canvas = o->GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (canvas->IsSortingRoot()) {
            if (batchCount_ == batches_.size()) batches_.emplace_back();
            batches_[batchCount_].order = canvas->sortingOrder;
            batches_[batchCount_].entries.clear();
            // Handed on as an index, because emplace_back may move the batches.
            batch = batchCount_++;
        }
    }
    float own = 1;
    bool ignoreParents = false;
    o->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
        if (!g.Enabled()) return;
        own *= g.alpha;
        ignoreParents = ignoreParents || g.ignoreParentGroups;
    });
    // A group of 0.5 below one of 0.8 gives 0.4, or 0.5 when it ignores its parents.
    alpha = ignoreParents ? own : alpha * own;
    // Done before the graphics are gathered, so a mask also clips those on its own object.
    if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->Enabled()) clip = Intersect(clip, mask->ClipRect());
    o->ForEachComponent<Graphic>([&](Graphic& g) {
        if (g.IsActiveAndEnabled()) batches_[batch].entries.push_back({&g, batches_[batch].order, alpha, clip});
    });
    for (size_t i = 0; i < o->ChildCount(); ++i) Visit(o->Child(i), batch, alpha, clip);
}

void UIDrawList::Collect(SceneObject& root) {
    // Batch 0 takes the graphics that have no sorting canvas above them.
    if (batches_.empty()) batches_.emplace_back();
    batches_[0].order = 0;
    batches_[0].entries.clear();
    batchCount_ = 1;
    Visit(&root, 0, 1, std::nullopt);
    sorted_.clear();
    for (size_t i = 0; i < batchCount_; ++i) sorted_.push_back({batches_[i].order, i});
    // Pairs compare by order, then by index, which grows in tree order: orders 0, 5, 0 come out as
    // batches 0, 2, 1.
    std::sort(sorted_.begin(), sorted_.end());
}

std::vector<UIGraphicEntry> UIDrawList::Graphics(SceneObject& root) {
    UIDrawList list;
    list.Collect(root);
    std::vector<UIGraphicEntry> out;
    for (auto [order, i] : list.sorted_)
        out.insert(out.end(), list.batches_[i].entries.begin(), list.batches_[i].entries.end());
    return out;
}

std::vector<UIDrawItem> UIDrawList::Build(SceneObject& root) {
    UIDrawList list;
    return list.Items(root);
}

const std::vector<UIDrawItem>& UIDrawList::Items(SceneObject& root) {
    Collect(root);
    size_t count = 0;
    for (auto [order, i] : sorted_)
        for (const UIGraphicEntry& e : batches_[i].entries) {
            if (count == items_.size()) items_.emplace_back();
            Color modulate;
            // The count does not advance, so the next graphic reuses this slot.
            if (!Fill(e, items_[count], modulate)) continue;
            const Graphic* g = e.graphic;
            if (Contrast::High() && !items_[count].glyphs.empty() && !OnContrastPlate(*g)) {
                // The plate goes under the text: the text moves up a slot.
                if (count + 1 == items_.size()) items_.emplace_back();
                std::swap(items_[count], items_[count + 1]);
                AddPlate(*static_cast<const Text*>(g), items_[count + 1].mesh, e.clip, modulate, items_[count]);
                // Back to the text, which still has to be transformed below; AddPlate has already
                // done so for the plate.
                ++count;
            }
            UIDrawItem& item = items_[count++];
            item.mesh.Transform(g->Transform().LocalToWorld());
            item.mesh.MultiplyColor(modulate);
        }
    // Drops slots left over from a longer list.
    items_.resize(count);
    return items_;
}

// Shortens the side edges from the top by the spacing, which must not be 0. With spacing 2, a top
// at y = 100 and a bottom at 40, the new bottom is 100 - 60 / 2 = 70.
void GlyphCellCorners(const Vertex2D* q, float spacing, Vec2 (&corners)[4]) {
    Vec2 ul = q[1].position, ur = q[2].position;
    corners[0] = ul + (q[0].position - ul) * (1.0f / spacing);
    corners[1] = ul;
    corners[2] = ur;
    corners[3] = ur + (q[3].position - ur) * (1.0f / spacing);
}

}  // namespace wenlo::engine
