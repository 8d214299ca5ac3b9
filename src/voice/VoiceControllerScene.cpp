#include "voice/VoiceControllerScene.h"

#include "flow/FlowSceneParts.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "voice/TextFader.h"
#include "voice/VoiceController.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildVoiceCanvas(engine::CanvasGroup* menuBackground, int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("VoiceCanvas", sortingOrder);
    auto* voice = canvas->AddComponent<VoiceController>();
    voice->menuBackground = menuBackground;
    voice->textColor = engine::Color(1, 1, 1, 0.7f);
    voice->endTextText = "Tap to continue";

    engine::Image* bubble = flowscene::MakeImage(*canvas, "VoiceBubble", {0, 120}, {640, 360}, flowscene::PANEL_COLOR);
    engine::SceneObject* bubbleObject = bubble->Owner();
    voice->voiceGroup = flowscene::AddGroup(*bubbleObject, 0);
    bubbleObject->AddComponent<engine::Button>()->onClick.Subscribe([voice] { voice->TryCloseVoice(); }).Detach();

    voice->voiceText = flowscene::MakeText(*bubbleObject, "VoiceText", "", {0, 30}, {580, 260}, 34);
    voice->voiceText->raycastTarget = false;

    engine::Text* hint = flowscene::MakeText(*bubbleObject, "VoiceHint", "", {0, -140}, {580, 50}, 24);
    hint->color = engine::Color::Clear();
    voice->endText = hint->Owner();
    auto* hintFader = voice->endText->AddComponent<TextFader>();
    hintFader->text = hint;
    hintFader->fadeTime = 0.6f;
    voice->endFader = hintFader;
    return canvas;
}

}  // namespace wenlo
