#include "flow/InteractionMenuScene.h"

#include <string>

#include "flow/FlowSceneParts.h"
#include "flow/InteractionMenu.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildInteractionMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("InteractionMenuCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<InteractionMenu>();
    menu->menuBackground = menuBackground;

    engine::SceneObject* panel =
        flowscene::MakeImage(*canvas, "InteractionMenuPanel", {0, 0}, {620, 900}, flowscene::PANEL_COLOR)->Owner();
    menu->interactionMenuGroup = flowscene::AddGroup(*panel, 0);
    flowscene::MakeButton(*panel, "InteractionMenuBackButton", "Back", {0, 340}, {460, 96},
                          [menu] { menu->BackButton(); });
    flowscene::MakeButton(*panel, "InteractionMenuCloseButton", "Leave", {0, 220}, {460, 96},
                          [menu] { menu->CloseInteraction(); });
    flowscene::MakeButton(*panel, "InteractionMenuTutorialButton", "How does this work?", {0, 100}, {460, 96},
                          [menu] { menu->ShowTutorial(); });
    for (int i = 0; i < 3; ++i) {
        engine::Button* button =
            flowscene::MakeButton(*panel, "InteractionMenuCustomization" + std::to_string(i), "", {0, -40 - 120.0f * i},
                                  {460, 96}, [menu, i] { menu->ShowCustomization(i); });
        button->Owner()->SetActive(false);
        menu->customizationButtons.push_back(button->Owner());
    }
    return canvas;
}

}  // namespace wenlo
