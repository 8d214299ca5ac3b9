#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// Lays the bedroom out in room units: 1500 x 1334, origin at the lower-left corner, y up.
// Everything goes in as a direct child of the room's root (progression finds the care objects
// and the mess there), each with a sort number; ApplyDrawingOrder then puts the children in
// that order, back to front.
class BedroomBuilder {
public:
    static constexpr float ROOM_WIDTH = 1500;
    static constexpr float ROOM_HEIGHT = 1334;

    explicit BedroomBuilder(engine::SceneObject& root) : root_(root) {}

    engine::SceneObject& Root() { return root_; }

    // A picture at its drawn size centred at `centre`; taps pass through it.
    engine::Image* AddPicture(const std::string& name, const std::string& sprite, engine::Vec2 centre, int sort);
    // Attaches an object built elsewhere, centred at `centre`, keeping its size.
    engine::SceneObject* Add(std::unique_ptr<engine::SceneObject> object, engine::Vec2 centre, int sort);
    // Gives a direct child of the root its sort number.
    void SetSort(engine::SceneObject* object, int sort);
    // Children without a sort number keep their place behind the child before them.
    void ApplyDrawingOrder();

    // Anchors the object at the lower-left corner of its parent with its centre at `centre`.
    static void PlaceAt(engine::SceneObject& object, engine::Vec2 centre);

private:
    engine::SceneObject& root_;
    std::unordered_map<const engine::SceneObject*, int> sorts_;
};

}  // namespace wenlo
