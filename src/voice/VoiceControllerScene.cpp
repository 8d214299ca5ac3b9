#include "voice/VoiceControllerScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/FollowAlpha.h"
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
    voice->textColor = flowscene::HINT_COLOR;
    voice->endTextText = "Tap to continue";

    // Above the bed, its tail pointing down at the companion.
    engine::Image* bubble = flowscene::MakeSprite(*canvas, "VoiceBubble", "ui/voice_bubble", {0, 133}, {640, 300});
    bubble->raycastTarget = true;
    engine::SceneObject* bubbleObject = bubble->Owner();
    voice->voiceGroup = flowscene::AddGroup(*bubbleObject, 0);
    bubbleObject->AddComponent<engine::Button>()->onClick.Subscribe([voice] { voice->TryCloseVoice(); }).Detach();

    // The bubble's body is the upper 220 units of the picture; the hint takes its last line.
    voice->voiceText =
        flowscene::MakeText(*bubbleObject, "VoiceText", "", {0, 46}, {560, 140}, flowscene::BODY_SIZE);

    engine::Text* hint = flowscene::MakeText(*bubbleObject, "VoiceHint", "", {36, -52}, {300, 40},
                                             flowscene::HINT_SIZE);
    hint->alignment = engine::TextAnchor::MiddleRight;
    hint->color = engine::Color::Clear();
    voice->endText = hint->Owner();
    auto* hintFader = voice->endText->AddComponent<TextFader>();
    hintFader->text = hint;
    hintFader->fadeTime = 0.6f;
    voice->endFader = hintFader;

    engine::Image* icon = flowscene::MakeSprite(*bubbleObject, "VoiceHintIcon", "ui/hint_tap", {216, -52}, {56, 56});
    auto* follow = icon->Owner()->AddComponent<FollowAlpha>();
    follow->source = hint;
    follow->target = icon;
    return canvas;
}

}  // namespace wenlo
