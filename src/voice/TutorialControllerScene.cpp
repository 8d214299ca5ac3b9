#include "voice/TutorialControllerScene.h"

#include <string>

#include "flow/FlowSceneParts.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "voice/TextFader.h"
#include "voice/TextTyper.h"
#include "voice/TutorialController.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildTutorialCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("TutorialCanvas", sortingOrder);
    auto* bubble = canvas->AddComponent<TutorialController>();
    bubble->textColor = flowscene::TEXT_COLOR;
    bubble->endTextText = "Tap to continue";
    auto next = [bubble] { bubble->NextStep(); };

    // Covers the room, so a tap anywhere moves the bubble on and nothing below is touched.
    bubble->backgroundImage = flowscene::MakeImage(*canvas, "TutorialBackground", {0, 0}, {0, 0},
                                                   engine::Color(0.05f, 0.04f, 0.08f, 0.35f));
    bubble->backgroundImage->Owner()->Transform().Stretch();
    bubble->backgroundImage->Owner()->AddComponent<engine::Button>()->onClick.Subscribe(next).Detach();

    bubble->voiceBox = flowscene::MakeImage(*canvas, "TutorialBubble", {0, -330}, {660, 330}, flowscene::PANEL_COLOR);
    engine::SceneObject* box = bubble->voiceBox->Owner();
    box->AddComponent<engine::Button>()->onClick.Subscribe(next).Detach();

    bubble->voiceText = flowscene::MakeText(*box, "TutorialText", "", {0, 25}, {600, 240}, 32);
    bubble->voiceText->raycastTarget = false;
    engine::SceneObject* textObject = bubble->voiceText->Owner();
    bubble->typer = textObject->AddComponent<TextTyper>();
    bubble->typer->text = bubble->voiceText;
    bubble->typer->letterTime = 0.03f;
    bubble->fader = textObject->AddComponent<TextFader>();
    bubble->fader->text = bubble->voiceText;

    engine::Text* hint = flowscene::MakeText(*box, "TutorialHint", "", {0, -130}, {600, 50}, 24);
    hint->color = engine::Color::Clear();
    bubble->endText = hint->Owner();
    bubble->endFader = bubble->endText->AddComponent<TextFader>();
    bubble->endFader->text = hint;
    bubble->endFader->fadeTime = 0.6f;

    for (int i = 0; i < 3; ++i) {
        engine::Image* arrow = flowscene::MakeImage(*canvas, "TutorialArrow" + std::to_string(i), {0, 0}, {60, 60},
                                                    engine::Color(1, 0.9f, 0.6f, 0));
        arrow->raycastTarget = false;
        bubble->arrows.push_back(arrow->Owner());
    }
    return canvas;
}

}  // namespace wenlo
