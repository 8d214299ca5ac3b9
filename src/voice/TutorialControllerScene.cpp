#include "voice/TutorialControllerScene.h"

#include <iterator>
#include <string>

#include "flow/FlowSceneParts.h"
#include "flow/FollowAlpha.h"
#include "flow/SlicedImage.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "voice/TextFader.h"
#include "voice/TextTyper.h"
#include "voice/TutorialArrowLook.h"
#include "voice/TutorialController.h"

namespace wenlo {

namespace {

// The arrow picture points down; its tip is 8 of its 120 units above its lower edge.
constexpr engine::Vec2 ARROW_SIZE{100, 120};
constexpr engine::Vec2 ARROW_TIP{0.5f, 8.0f / 120};

// Degrees counter-clockwise from pointing down: arrows 0 down, 1 up, 2 left, 3 right.
constexpr float ARROW_ROTATIONS[] = {0, 180, -90, 90};

inline constexpr flowscene::SliceArt TUTORIAL_BUBBLE_ART{"ui/tutorial_bubble_slice", {180, 180}, 60, 60, 60, 60,
                                                     "ui/tutorial_bubble_slice_contrast"};

// The bubble cross-fades its own graphics; its decorations follow it.
void FadeWithBox(engine::Graphic* decoration, engine::Graphic* box) {
    auto* follow = decoration->Owner()->AddComponent<FollowAlpha>();
    follow->source = box;
    follow->target = decoration;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildTutorialCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("TutorialCanvas", sortingOrder);
    auto* bubble = canvas->AddComponent<TutorialController>();
    bubble->textColor = flowscene::TEXT_COLOR;
    bubble->endTextText = "Tap to continue";
    auto next = [bubble] { bubble->NextStep(); };

    // Covers the room, so a tap anywhere moves the bubble on and nothing below is touched. It
    // dims the room only lightly: tutorials show the room's objects.
    bubble->backgroundImage = flowscene::MakeSprite(*canvas, "TutorialBackground", "overlay/dim", {0, 0}, {0, 0});
    bubble->backgroundImage->color = engine::Color::White().WithAlpha(0.5f);
    bubble->backgroundImage->raycastTarget = true;
    bubble->backgroundImage->Owner()->Transform().Stretch();
    auto* cover = bubble->backgroundImage->Owner()->AddComponent<engine::Button>();
    cover->onClick.Subscribe(next).Detach();
    // Return and Space move the bubble on; the keyboard focus never rings the whole room.
    cover->isDefault = true;
    cover->navigable = false;

    // Between the mood bar and the companion's head, so both stay in sight. Cut in nine, so four
    // lines of text and the hint fit; its sprig of leaves sits on the upper-left corner.
    constexpr engine::Vec2 BUBBLE{620, 316};
    bubble->voiceBox = flowscene::MakeSliced(*canvas, "TutorialBubble", TUTORIAL_BUBBLE_ART, {0, 128}, BUBBLE);
    bubble->voiceBox->raycastTarget = true;
    engine::SceneObject* box = bubble->voiceBox->Owner();
    auto* boxButton = box->AddComponent<engine::Button>();
    boxButton->onClick.Subscribe(next).Detach();
    boxButton->isDefault = true;
    engine::Image* leaf = flowscene::MakeSprite(*box, "TutorialLeaf", "ui/tutorial_leaf",
                                                {-BUBBLE.x / 2 + 60, BUBBLE.y / 2 - 25}, {60, 50});
    FadeWithBox(leaf, bubble->voiceBox);

    bubble->voiceText = flowscene::MakeText(*box, "TutorialText", "", {0, 26}, {540, 200}, flowscene::BODY_SIZE);
    engine::SceneObject* textObject = bubble->voiceText->Owner();
    bubble->typer = textObject->AddComponent<TextTyper>();
    bubble->typer->text = bubble->voiceText;
    bubble->typer->letterTime = 0.03f;
    bubble->fader = textObject->AddComponent<TextFader>();
    bubble->fader->text = bubble->voiceText;

    // The hint pulses, always readable, and leaves with the bubble.
    engine::Text* hint = flowscene::MakeText(*box, "TutorialHint", "", {32, -106}, {300, 40}, flowscene::HINT_SIZE);
    hint->alignment = engine::TextAnchor::MiddleRight;
    hint->color = engine::Color::Clear();
    FadeWithBox(hint, bubble->voiceBox);
    bubble->endText = hint->Owner();
    bubble->endFader = bubble->endText->AddComponent<TextFader>();
    bubble->endFader->text = hint;
    bubble->endFader->fadeTime = 0.6f;
    bubble->endFader->lowestAlpha = flowscene::TAP_HINT_LOWEST_ALPHA;
    bubble->hintColor = flowscene::TAP_HINT_COLOR;

    engine::Image* icon = flowscene::MakeSprite(*box, "TutorialHintIcon", "ui/hint_tap", {212, -106}, {56, 56});
    auto* pulse = icon->Owner()->AddComponent<FollowAlpha>();
    pulse->source = hint;
    pulse->target = icon;

    for (size_t i = 0; i < std::size(ARROW_ROTATIONS); ++i) {
        engine::Image* arrow = flowscene::MakeSprite(*canvas, "TutorialArrow" + std::to_string(i), "ui/tutorial_arrow",
                                                     {0, 0}, ARROW_SIZE);
        arrow->color = engine::Color::White().WithAlpha(0);
        engine::RectTransform& t = arrow->Owner()->Transform();
        t.pivot = ARROW_TIP;
        t.rotation = ARROW_ROTATIONS[i];
        arrow->Owner()->AddComponent<TutorialArrowLook>()->tipPivot = ARROW_TIP;
        bubble->arrows.push_back(arrow->Owner());
    }
    return canvas;
}

}  // namespace wenlo
