#include "flow/InteractionMenuScene.h"

#include <string>

#include "flow/FlowSceneParts.h"
#include "flow/InteractionMenu.h"
#include "flow/SlicedImage.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildInteractionMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("InteractionMenuCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<InteractionMenu>();
    menu->menuBackground = menuBackground;

    constexpr engine::Vec2 PANEL{620, 960};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "InteractionMenuPanel", {0, 0}, PANEL)->Owner();
    menu->interactionMenuGroup = flowscene::AddGroup(*panel, 0);
    flowscene::MakeTitle(*panel, "InteractionMenuTitle", "Paused", {0, 386}, 400);
    flowscene::MakeImage(*panel, "InteractionMenuRule", {0, 338}, {120, 4}, flowscene::RULE_COLOR)->raycastTarget =
        false;
    flowscene::MakeCloseButton(*panel, "InteractionMenuDismissButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->BackButton(); });

    // One column; the customization buttons a game does not use fold away.
    constexpr engine::Vec2 BUTTON{460, 100};
    engine::SceneObject* column = panel->CreateChild("InteractionMenuButtons");
    column->Transform().anchoredPosition = {0, -50};
    column->Transform().SetSize({BUTTON.x, 740});
    auto* grid = column->AddComponent<engine::GridLayout>();
    grid->cellSize = BUTTON;
    grid->spacing = {0, 22};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;

    using flowscene::ButtonStyle;
    flowscene::MakeButton(*column, "InteractionMenuBackButton", "Keep playing", {}, BUTTON,
                          [menu] { menu->BackButton(); });
    flowscene::MakeButton(
        *column, "InteractionMenuTutorialButton", "How does this work?", {}, BUTTON, [menu] { menu->ShowTutorial(); },
        ButtonStyle::Secondary);
    for (int i = 0; i < 3; ++i) {
        engine::Button* button = flowscene::MakeButton(
            *column, "InteractionMenuCustomization" + std::to_string(i), "", {}, BUTTON,
            [menu, i] { menu->ShowCustomization(i); }, ButtonStyle::Secondary);
        button->Owner()->SetActive(false);
        menu->customizationButtons.push_back(button->Owner());
    }
    flowscene::MakeButton(
        *column, "InteractionMenuCloseButton", "Back to the room", {}, BUTTON, [menu] { menu->CloseInteraction(); },
        ButtonStyle::Secondary);
    grid->LayoutNow();
    return canvas;
}

}  // namespace wenlo
