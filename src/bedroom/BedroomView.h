#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class ScrollRectPinchAndZoom;

// The bedroom's place on screen: the room itself, twice the screen's width, which the player
// drags sideways and pinches or wheels to zoom, behind a screen-sized viewport with soft edges.
struct BedroomView {
    // "Room": the room, 1500 x 1334 units, with its own canvas and canvas group (the game flow
    // switches them) and the scroll view that moves it. Its direct children are the room's
    // objects.
    engine::SceneObject* room = nullptr;
    // "RoomViewport": the screen's rectangle the room is seen through.
    engine::SceneObject* viewport = nullptr;
    ScrollRectPinchAndZoom* scroller = nullptr;
};

// Builds the view under `parent`, scrolled so that the bed is in the middle of the screen.
BedroomView BuildBedroomView(engine::SceneObject& parent);

}  // namespace wenlo
