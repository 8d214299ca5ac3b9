#include "voice/VoiceControllerScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/FollowAlpha.h"
#include "flow/SlicedImage.h"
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

    // Above the bed, its tail pointing down at the companion; the body is cut in nine so that
    // four lines and the hint fit. The whole bubble, tail included, takes the tap and fades.
    constexpr engine::Vec2 BUBBLE{620, 300};
    engine::SceneObject* bubbleObject = canvas->CreateChild("VoiceBubble");
    bubbleObject->Transform().anchoredPosition = {0, 144};
    bubbleObject->Transform().SetSize(BUBBLE);
    voice->voiceGroup = flowscene::AddGroup(*bubbleObject, 0);
    auto* bubbleButton = bubbleObject->AddComponent<engine::Button>();
    bubbleButton->onClick.Subscribe([voice] { voice->TryCloseVoice(); }).Detach();
    // Return and Space move it on too.
    bubbleButton->isDefault = true;

    SlicedImage* body = flowscene::MakeSliced(*bubbleObject, "VoiceBubbleBody", flowscene::BUBBLE_ART, {}, BUBBLE);
    body->Owner()->Transform().Stretch();
    // Over the body's lower edge, where its cream top hides the body's outline: the outline runs
    // 14 units above the body's lower edge and meets the tail's sides 4 units below its top. Its
    // tip is 18 units left of its centre, so it points straight down.
    engine::Image* tail = flowscene::MakeSprite(*bubbleObject, "VoiceBubbleTail", "ui/bubble_tail_over",
                                                {18, -BUBBLE.y / 2 + 18 - 30}, {80, 60});
    tail->raycastTarget = true;
    voice->tail = tail->Owner();
    voice->tailTipOffset = 18;
    engine::SceneObject& box = *body->Owner();

    voice->voiceText = flowscene::MakeText(box, "VoiceText", "", {0, 21}, {560, 198}, flowscene::BODY_SIZE);

    engine::Text* hint = flowscene::MakeText(box, "VoiceHint", "", {32, -100}, {300, 40}, flowscene::HINT_SIZE);
    hint->alignment = engine::TextAnchor::MiddleRight;
    hint->color = engine::Color::Clear();
    voice->endText = hint->Owner();
    auto* hintFader = voice->endText->AddComponent<TextFader>();
    hintFader->text = hint;
    hintFader->fadeTime = 0.6f;
    hintFader->lowestAlpha = flowscene::TAP_HINT_LOWEST_ALPHA;
    voice->hintColor = flowscene::TAP_HINT_COLOR;
    voice->endFader = hintFader;

    engine::Image* icon = flowscene::MakeSprite(box, "VoiceHintIcon", "ui/hint_tap", {212, -100}, {56, 56});
    auto* follow = icon->Owner()->AddComponent<FollowAlpha>();
    follow->source = hint;
    follow->target = icon;
    return canvas;
}

}  // namespace wenlo
