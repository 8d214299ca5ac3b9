#include "flow/MainMenuScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "flow/MainMenu.h"
#include "flow/SlicedImage.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildMainMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("MainMenuCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<MainMenu>();
    menu->menuBackground = menuBackground;

    constexpr engine::Vec2 PANEL{600, 520};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "MainMenuPanel", {0, 40}, PANEL)->Owner();
    menu->mainMenuGroup = flowscene::AddGroup(*panel, 0);
    flowscene::MakeTitle(*panel, "MainMenuTitle", "Menu", {0, 136}, 400);
    flowscene::MakeImage(*panel, "MainMenuRule", {0, 118}, {120, 4}, flowscene::RULE_COLOR)->raycastTarget = false;
    flowscene::MakeCloseButton(*panel, "MainMenuCloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->CloseMainMenu(); });

    flowscene::MakeButton(*panel, "MainMenuBackButton", "Back to the room", {0, 4}, {440, 100},
                          [menu] { menu->CloseMainMenu(); });
    engine::Button* exit = flowscene::MakeButton(
        *panel, "MainMenuExitButton", "Save and quit", {0, -130}, {440, 100},
        [] {
            if (auto* flow = GameFlowManager::Instance()) flow->ExitApplication();
        },
        flowscene::ButtonStyle::Secondary);
    menu->exitButton = exit->Owner();
    return canvas;
}

}  // namespace wenlo
