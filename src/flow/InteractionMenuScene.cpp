/*
 * Builds the interaction menu's canvas: an overlay carrying the InteractionMenu, a frame with the
 * group the menu fades, and a panel whose grid stacks the buttons in the order they are created.
 * The caller owns the returned canvas, while menuBackground is only borrowed. The handlers keep a
 * bare pointer to the menu, which lives on the same canvas as the buttons.
 */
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

    engine::SceneObject* frame = canvas->CreateChild("InteractionMenuFrame");
    frame->Transform().Stretch();
    menu->interactionMenuGroup = flowscene::AddGroup(*frame, 0);

    // The panel hangs from a fixed top edge and grows down to the buttons the game uses: one
    // column, where unused customization buttons fold away.
    constexpr float WIDTH = 620, TOP = 330;
    constexpr engine::Vec2 BUTTON{460, 100};
    SlicedImage* panel = flowscene::MakePanel(*frame, "InteractionMenuPanel", {0, TOP}, {WIDTH, 600});
    panel->Transform().pivot = {0.5f, 1};
    auto* grid = panel->Owner()->AddComponent<engine::GridLayout>();
    grid->cellSize = BUTTON;
    grid->spacing = {0, 22};
    // The sides fill the panel's width exactly: 80 + 460 + 80 = 620. With only the three fixed
    // buttons the height is 170 + 3 * 100 + 2 * 22 + 64 = 578; with all six it is 944.
    grid->padding = {80, 80, 170, 64};
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->fitHeightToContent = true;

    // Title, rule and close button are children of the frame, not the panel, so the grid does not
    // place them as cells.
    flowscene::MakeTitle(*frame, "InteractionMenuTitle", "Paused", {0, TOP - 114}, 400);
    flowscene::MakeImage(*frame, "InteractionMenuRule", {0, TOP - 132}, {120, 4}, flowscene::RULE_COLOR)
        ->raycastTarget = false;
    flowscene::MakeCloseButton(*frame, "InteractionMenuDismissButton", {WIDTH / 2 - 64, TOP - 64},
                               [menu] { menu->BackButton(); });

    using flowscene::ButtonStyle;
    engine::SceneObject& column = *panel->Owner();
    flowscene::MakeButton(column, "InteractionMenuBackButton", "Keep playing", {}, BUTTON,
                          [menu] { menu->BackButton(); });
    flowscene::MakeButton(
        column, "InteractionMenuTutorialButton", "How does this work?", {}, BUTTON, [menu] { menu->ShowTutorial(); },
        ButtonStyle::Secondary);
    // Created in index order, because SetCustomization finds a button by its position in the
    // vector and ShowCustomization reports the same number. They stay hidden until a mini-game
    // labels them.
    for (int i = 0; i < 3; ++i) {
        engine::Button* button = flowscene::MakeButton(
            column, "InteractionMenuCustomization" + std::to_string(i), "", {}, BUTTON,
            [menu, i] { menu->ShowCustomization(i); }, ButtonStyle::Secondary);
        button->Owner()->SetActive(false);
        menu->customizationButtons.push_back(button->Owner());
    }
    flowscene::MakeButton(
        column, "InteractionMenuCloseButton", "Back to the room", {}, BUTTON, [menu] { menu->CloseInteraction(); },
        ButtonStyle::Secondary);
    grid->LayoutNow();
    return canvas;
}

}  // namespace wenlo
