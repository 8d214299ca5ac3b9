/*
 * Places pictures and ready-made objects under the room's root and notes a sort number for each.
 * The numbers change nothing by themselves: ApplyDrawingOrder turns them into sibling positions,
 * so it has to run after the children and their numbers are in. Children added to the root by
 * other code may go without a number.
 */
#include "bedroom/BedroomBuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "bedroom/BedroomSprites.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void BedroomBuilder::PlaceAt(engine::SceneObject& object, engine::Vec2 centre) {
    engine::RectTransform& t = object.Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    // With the pivot in the middle, the anchored position is the object's centre whatever its
    // size.
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = centre;
}

engine::Image* BedroomBuilder::AddPicture(const std::string& name, const std::string& sprite, engine::Vec2 centre,
                                          int sort) {
    engine::SceneObject* object = root_.CreateChild(name);
    PlaceAt(*object, centre);
    object->Transform().SetSize(BedroomSpriteSize(sprite));
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    // Scenery never takes a tap: a drag on it scrolls the room.
    image->raycastTarget = false;
    SetSort(object, sort);
    return image;
}

engine::SceneObject* BedroomBuilder::Add(std::unique_ptr<engine::SceneObject> object, engine::Vec2 centre, int sort) {
    PlaceAt(*object, centre);
    // The root owns the object from here on, so the position is set before the move and the sort
    // number goes to the returned pointer.
    engine::SceneObject* added = root_.AddChild(std::move(object));
    SetSort(added, sort);
    return added;
}

void BedroomBuilder::SetSort(engine::SceneObject* object, int sort) {
    // A second call for the same object replaces its number.
    if (object) sorts_[object] = sort;
}

void BedroomBuilder::ApplyDrawingOrder() {
    struct Entry {
        engine::SceneObject* object;
        int sort;
    };
    std::vector<Entry> entries;
    // Unnumbered children ahead of the first numbered one keep this lowest value and end up at the
    // very back.
    int previous = INT_MIN;
    for (size_t i = 0; i < root_.ChildCount(); ++i) {
        engine::SceneObject* child = root_.Child(i);
        auto it = sorts_.find(child);
        // With children A (5), B (none) and C (2), B takes over 5 from A, and the sorted order is
        // C, A, B.
        if (it != sorts_.end()) previous = it->second;
        entries.push_back({child, previous});
    }
    // The sort must be stable, or a child could lose its place behind the one whose number it took
    // over.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sort < b.sort; });
    // The children are moved only after all have been listed, since a move changes the indices the
    // first loop reads. Going upwards settles each position behind those already filled.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].object->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace wenlo
