#pragma once
#include <string>

#include "platform/Math.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace engine

// Scene-building pieces the hands-on games share.
class HandsOnScene {
public:
    // Above the bedroom's canvases, below the overlays of the game flow.
    static constexpr int BACKGROUND_SORTING_ORDER = 20;
    static constexpr int INTERACTION_SORTING_ORDER = 21;
    static constexpr int OVERLAY_SORTING_ORDER = 22;

    // A whole-screen layer with its own canvas and the group the host fades.
    static engine::CanvasGroup* AddLayer(engine::SceneObject& object, int sortingOrder);
    // A stretched child with a group of its own: the part of a layer that fades between rounds.
    static engine::CanvasGroup* AddPanel(engine::SceneObject& layer, const std::string& name);
    // An image that takes no taps; an empty sprite name draws plain colour.
    static engine::Image* AddImage(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                                   engine::Vec2 position, engine::Vec2 size,
                                   engine::Color color = engine::Color::White());
};

}  // namespace wenlo
