#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// "VoiceCanvas", switched off: the tappable bubble "VoiceBubble" with the line "VoiceText" and
// the pulsing hint "VoiceHint". `menuBackground` is the shared dimmer the bubble fades.
std::unique_ptr<engine::SceneObject> BuildVoiceCanvas(engine::CanvasGroup* menuBackground, int sortingOrder);

}  // namespace wenlo
