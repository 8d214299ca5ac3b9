#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

class GameFlowManager;

// The main menu's pages, each a canvas switched off: "SkinOptionsCanvas" (swatches
// "SkinSwatch0".., sliders "SkinSliderR", "SkinSliderG", "SkinSliderB", the preview
// "SkinPreview"), "RoomOptionsCanvas" ("RoomDuvetButton", "RoomRugButton", "RoomWallsButton",
// "RoomFootwearButton"), "OtherOptionsCanvas" ("SoundButton", "MusicButton") and
// "CreditsCanvas" (the scrolling "CreditsScroll"), each with its close button
// "<Page>CloseButton"; and the room lists' backdrop "RoomOptionsBackgroundCanvas". All go under
// `ui` and into the flow's fields.
void AddMainMenuPages(GameFlowManager& flow, engine::SceneObject& ui);

}  // namespace wenlo
