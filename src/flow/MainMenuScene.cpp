/*
 * Builds the main menu: one panel with a title, a close button, a column of page buttons and a
 * quit button. The MainMenu component sits on the canvas and is given the shared dimmer and the
 * panel's group, which it fades together. Page and quit buttons look up the flow when clicked, so
 * none has to exist while the menu is being built.
 */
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

    constexpr engine::Vec2 PANEL{600, 1080};
    engine::SceneObject* panel = flowscene::MakePanel(*canvas, "MainMenuPanel", {0, 0}, PANEL)->Owner();
    menu->mainMenuGroup = flowscene::AddGroup(*panel, 0);
    flowscene::MakeTitle(*panel, "MainMenuTitle", "Menu", {0, PANEL.y / 2 - 130}, 400);
    flowscene::MakeImage(*panel, "MainMenuRule", {0, PANEL.y / 2 - 146}, {120, 4}, flowscene::RULE_COLOR)
        ->raycastTarget = false;
    flowscene::MakeCloseButton(*panel, "MainMenuCloseButton", {PANEL.x / 2 - 64, PANEL.y / 2 - 64},
                               [menu] { menu->CloseMainMenu(); });

    struct Page {
        const char* name;
        const char* label;
        void (GameFlowManager::*open)();
    };
    const Page pages[] = {{"MainMenuSkinButton", "Skin colour", &GameFlowManager::StartSkinOptions},
                          {"MainMenuRoomButton", "Your room", &GameFlowManager::StartRoomOptions},
                          {"MainMenuOtherButton", "Sound and music", &GameFlowManager::StartOtherOptions},
                          {"MainMenuPrivacyButton", "Privacy", &GameFlowManager::StartPrivacyOptions},
                          {"MainMenuCreditsButton", "About", &GameFlowManager::StartCredits}};
    float y = 250;
    for (const Page& page : pages) {
        // The handler keeps its own copy of the method pointer, since the table is gone once this
        // function returns.
        auto open = page.open;
        flowscene::MakeButton(*panel, page.name, page.label, {0, y}, {440, 100}, [open] {
            if (auto* flow = GameFlowManager::Instance()) (flow->*open)();
        });
        // Five pages run from 250 down to -246 and leave y at -370. The quit button's extra 30
        // puts it at -400, set apart from the column, and it moves down with each page added.
        y -= 124;
    }
    engine::Button* exit = flowscene::MakeButton(
        *panel, "MainMenuExitButton", "Save and quit", {0, y - 30}, {440, 100},
        [] {
            if (auto* flow = GameFlowManager::Instance()) flow->ExitApplication();
        },
        flowscene::ButtonStyle::Secondary);
    // MainMenu switches this object on at every opening.
    menu->exitButton = exit->Owner();
    return canvas;
}

}  // namespace wenlo
