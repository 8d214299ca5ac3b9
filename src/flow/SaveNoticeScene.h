#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class SaveNotice;

// Builds "SaveNoticeCanvas" under `ui`: a small card near the bottom of the screen that lets
// taps through and shows when a save fails.
SaveNotice* AddSaveNotice(engine::SceneObject& ui);

}  // namespace wenlo
