#include "flow/MainMenuScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/GameFlowManager.h"
#include "flow/MainMenu.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

std::unique_ptr<engine::SceneObject> BuildMainMenuCanvas(engine::CanvasGroup* menuBackground, int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("MainMenuCanvas", sortingOrder);
    auto* menu = canvas->AddComponent<MainMenu>();
    menu->menuBackground = menuBackground;

    engine::SceneObject* panel =
        flowscene::MakeImage(*canvas, "MainMenuPanel", {0, 0}, {620, 760}, flowscene::PANEL_COLOR)->Owner();
    menu->mainMenuGroup = flowscene::AddGroup(*panel, 0);
    flowscene::MakeText(*panel, "MainMenuTitle", "Menu", {0, 300}, {500, 80}, 44);
    flowscene::MakeButton(*panel, "MainMenuCloseButton", "Back to the room", {0, 80}, {460, 100},
                          [menu] { menu->CloseMainMenu(); });
    engine::Button* exit = flowscene::MakeButton(*panel, "MainMenuExitButton", "Save and quit", {0, -80}, {460, 100},
                                                 [] {
                                                     if (auto* flow = GameFlowManager::Instance()) flow->ExitApplication();
                                                 });
    menu->exitButton = exit->Owner();
    return canvas;
}

}  // namespace wenlo
