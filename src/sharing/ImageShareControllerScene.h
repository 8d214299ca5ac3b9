#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class ImageShareController;

// Builds the share button's overlay "ShareButtonCanvas" under `ui`, above the tutorial bubble
// (a shareable reading shows the button beside it), switched off until a part of the game asks
// for it. The controller sits on the overlay, so the screenshot hides the whole overlay.
ImageShareController* AddImageShareController(engine::SceneObject& ui);

}  // namespace wenlo
