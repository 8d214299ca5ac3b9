/*
 * Opens and closes the main menu, its pages and the room's customization lists by moving state,
 * menuState and roomState in step with the canvases. A page or list goes through four steps: Start
 * switches its canvas on, PostStart closes what it was opened from and claims the states, PreClose
 * brings the top-level interface back, and Close hides the canvas and returns to Room. The closing
 * steps assert the states they expect and return early on a mismatch, so a PreClose that comes
 * after its Close is refused. The info popup over a list has a smaller state of its own.
 */
#include "flow/GameFlowManager.h"


#include "care/MoodManager.h"
#include "config/DefinitionManager.h"
#include "debug/DebugUI.h"
#include "flow/FoundThingController.h"
#include "flow/GameFlowManagerHelpers.h"
#include "flow/InteractionMenu.h"
#include "flow/MainMenu.h"
#include "flow/Menu.h"
#include "flow/TextInputMenu.h"
#include "flow/ToggleOptionsMenu.h"
#include "minigame/WenloMiniGame.h"
#include "platform/ui/CanvasGroup.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "voice/TutorialController.h"
#include "voice/VoiceController.h"

// The main menu, its pages and the room's customization lists.

namespace wenlo {

using namespace gameflow;

// ---------------------------------------------------------------------------------------------
// Main and interaction menus

void GameFlowManager::StartMainOrInteractionMenu() {
    // The menu button opens a menu only where the back key could, so no overlay is stranded.
    if (!BackButtonIsEnabled()) return;
    // Other states match neither branch, so the press does nothing there.
    if (state == GameFlowState::Room) StartMainMenu();
    else if (state == GameFlowState::Interaction) StartInteractionMenu();
}

// Goes from Room to Menu with Base. The mood bar's taps and the menu button are taken away here,
// and CloseMainMenu() gives both back.
void GameFlowManager::StartMainMenu() {
    if (!DebugUI::Assert(state == GameFlowState::Room,
                         S("GameFlowManager.StartMainMenu: In state ") + ToString(state) + ". Should be in Normal."))
        return;
    SetMoodBarTappable(false);
    SetActive(menuBackgroundCanvas, true);
    SetActive(mainMenuCanvas, true);
    SetMenuButtonInteractable(false);
    FadeMenuButton(0);
    state = GameFlowState::Menu;
    roomState = RoomState::Undefined;
    menuState = MenuState::Base;
}

// Acts only while the main menu itself is current. Once a page has taken over, menuState is no
// longer Base and the call leaves that page alone.
void GameFlowManager::TryCloseMainMenu() {
    if (state != GameFlowState::Menu || menuState != MenuState::Base) return;
    // Through the menu's own fade when it is there, so the dimmer and the button fade with it.
    auto* menu = ComponentOn<MainMenu>(mainMenuCanvas);
    if (menu && menu->IsActiveAndEnabled() && menu->state == MainMenu::State::Active) {
        menu->CloseMainMenu();
        return;
    }
    // With no active menu component to run a fade, the same close happens at once: the dimmer, the
    // button's fade, then the canvas and the states.
    HideBackground();
    PreCloseMainMenu();
    CloseMainMenu();
}

// Only fades the button back in. It stays non-interactable until CloseMainMenu() runs.
void GameFlowManager::PreCloseMainMenu() { FadeMenuButton(1); }

void GameFlowManager::CloseMainMenu() {
    // These are the conditions the overload below asserts, tested first so that the controls don't
    // come back on when that close is going to be refused.
    if (state == GameFlowState::Menu && menuState == MenuState::Base) {
        SetMenuButtonInteractable(true);
        SetMoodBarTappable(true);
    }
    CloseMainMenu(GameFlowState::Room);
}

// nextState tells a real close from a hand-over. With Room, the room and menu states are reset.
// With Menu, as PostStartMainMenuPage passes it, only the canvas goes off and the states stay at
// Menu and Base until the caller overwrites them.
void GameFlowManager::CloseMainMenu(GameFlowState nextState) {
    if (!DebugUI::Assert(state == GameFlowState::Menu,
                         S("GameFlowManager.CloseMainMenu: In state ") + ToString(state) + ". Should be in Menu."))
        return;
    if (!DebugUI::Assert(menuState == MenuState::Base, S("GameFlowManager.CloseMainMenu: In menu state ") +
                                                           ToString(menuState) + ". Should be in Base."))
        return;
    SetActive(mainMenuCanvas, false);
    state = nextState;
    if (nextState == GameFlowState::Room) {
        roomState = RoomState::Base;
        menuState = MenuState::Undefined;
    }
}

// Fading alone would leave an invisible button that still takes input, so the group's two input
// flags go off as well.
void GameFlowManager::HideMenuButton() {
    if (!menuButton) return;
    menuButton->interactable = false;
    menuButton->blocksRaycasts = false;
    FadeMenuButton(0);
}

void GameFlowManager::ShowMenuButton() {
    if (!menuButton) return;
    menuButton->interactable = true;
    menuButton->blocksRaycasts = true;
    FadeMenuButton(1);
}

// ---------------------------------------------------------------------------------------------
// Main-menu pages

void GameFlowManager::StartMainMenuPage(engine::SceneObject* canvas) {
    // A scene without the page keeps the main menu open rather than leaving nothing to close.
    if (!canvas) {
        DebugUI::LogError("GameFlowManager.StartMainMenuPage: this scene has no such page.");
        return;
    }
    // The states still say Menu and Base here. They name the page only after
    // PostStartMainMenuPage, so a page closed before that step fails its guards.
    SetActive(menuBackgroundCanvas, false);
    SetActive(canvas, true);
    SetMenuButtonInteractable(false);
}

// The main menu has to be closed while menuState is still Base, because CloseMainMenu asserts it.
// For Credits, the close hides the main menu and leaves Menu with Base, then the assignments below
// make it Menu with Credits. From any other state the close is skipped and the page simply takes
// over.
void GameFlowManager::PostStartMainMenuPage(MenuState ms) {
    if (state == GameFlowState::Menu && menuState == MenuState::Base) {
        PreCloseMainMenu();
        CloseMainMenu(GameFlowState::Menu);
    }
    SetTopLevel(false);
    menuState = ms;
    state = GameFlowState::Menu;
}

// Leaves state and menuState as they are, because CloseMainMenuPage asserts the same pair
// afterwards.
void GameFlowManager::PreCloseMainMenuPage(MenuState ms) {
    std::string prefix = S("GameManager.PreCloseMainMenuPage(") + ToString(ms) + "): ";
    if (!DebugUI::Assert(state == GameFlowState::Menu, prefix + "In state " + ToString(state) + ". Should be in Menu."))
        return;
    if (!DebugUI::Assert(menuState == ms, prefix + "In menu state " + ToString(menuState) + ". Should be in " +
                                              ToString(ms) + "."))
        return;
    SetTopLevel(true);
    // There may be no mood manager, in which case the pose is left alone.
    if (auto* mood = MoodManager::Instance()) mood->UpdatePose();
}

// A null canvas is tolerated: the message prints it as "null", SetActive ignores it, and the
// states still return to Room.
void GameFlowManager::CloseMainMenuPage(engine::SceneObject* canvas, MenuState ms) {
    if (!DebugUI::Assert(state == GameFlowState::Menu, S("GameManager.CloseMainMenuPage(") + ToString(ms) +
                                                           "): In state " + ToString(state) + ". Should be in Menu."))
        return;
    if (!DebugUI::Assert(menuState == ms, S("GameManager.CloseMainMenuPage(") + (canvas ? canvas->Name() : "null") +
                                              "): In menu state " + ToString(menuState) + ". Should be in " +
                                              ToString(ms) + "."))
        return;
    SetMenuButtonInteractable(true);
    // The main menu took the mood bar's taps; the room gets them back.
    SetMoodBarTappable(true);
    SetActive(canvas, false);
    // From here on a second close fails the first guard, so the controls are handed back once per
    // page.
    state = GameFlowState::Room;
    roomState = RoomState::Base;
    menuState = MenuState::Undefined;
}

// These wrappers bind the four shared steps to one canvas and one MenuState per page. Keep each
// pair together: a Close that names a MenuState other than the one its PostStart set fails the
// guard, and the page stays up.
void GameFlowManager::StartSkinOptions() { StartMainMenuPage(skinOptionsCanvas); }
void GameFlowManager::PostStartSkinOptions() { PostStartMainMenuPage(MenuState::SkinOptions); }
void GameFlowManager::PreCloseSkinOptions() { PreCloseMainMenuPage(MenuState::SkinOptions); }
void GameFlowManager::CloseSkinOptions() { CloseMainMenuPage(skinOptionsCanvas, MenuState::SkinOptions); }
void GameFlowManager::StartRoomOptions() { StartMainMenuPage(roomOptionsCanvas); }
void GameFlowManager::PostStartRoomOptions() { PostStartMainMenuPage(MenuState::RoomOptions); }
void GameFlowManager::PreCloseRoomOptions() { PreCloseMainMenuPage(MenuState::RoomOptions); }
void GameFlowManager::CloseRoomOptions() { CloseMainMenuPage(roomOptionsCanvas, MenuState::RoomOptions); }
void GameFlowManager::StartOtherOptions() { StartMainMenuPage(otherOptionsCanvas); }
void GameFlowManager::PostStartOtherOptions() { PostStartMainMenuPage(MenuState::OtherOptions); }
void GameFlowManager::PreCloseOtherOptions() { PreCloseMainMenuPage(MenuState::OtherOptions); }
void GameFlowManager::CloseOtherOptions() { CloseMainMenuPage(otherOptionsCanvas, MenuState::OtherOptions); }
void GameFlowManager::StartPrivacyOptions() { StartMainMenuPage(privacyOptionsCanvas); }
void GameFlowManager::PostStartPrivacyOptions() { PostStartMainMenuPage(MenuState::PrivacyOptions); }
void GameFlowManager::PreClosePrivacyOptions() { PreCloseMainMenuPage(MenuState::PrivacyOptions); }
void GameFlowManager::ClosePrivacyOptions() { CloseMainMenuPage(privacyOptionsCanvas, MenuState::PrivacyOptions); }
void GameFlowManager::StartCredits() { StartMainMenuPage(creditsCanvas); }
void GameFlowManager::PostStartCredits() { PostStartMainMenuPage(MenuState::Credits); }
void GameFlowManager::PreCloseCredits() { PreCloseMainMenuPage(MenuState::Credits); }
void GameFlowManager::CloseCredits() { CloseMainMenuPage(creditsCanvas, MenuState::Credits); }

// ---------------------------------------------------------------------------------------------
// Room customization lists

void GameFlowManager::StartDuvetCustomizationOptions() {
    StartRoomCustomizationOptions(CustomizationItemType::BedroomDuvet, "Duvet");
}
void GameFlowManager::StartRugCustomizationOptions() {
    StartRoomCustomizationOptions(CustomizationItemType::BedroomRug, "Rug");
}
void GameFlowManager::StartWallsCustomizationOptions() {
    StartRoomCustomizationOptions(CustomizationItemType::BedroomWalls, "Walls");
}
void GameFlowManager::StartFootwareCustomizationOptions() {
    StartRoomCustomizationOptions(CustomizationItemType::BedroomFootware, "Footwear");
}

// All the lists share one canvas, so the hook prepares it for the item type before it is switched
// on. Without a hook the canvas is shown as it stands. The states don't change yet, since
// PostStartRoomCustomizationOptions reads them to learn whether the room options page still has to
// be closed.
void GameFlowManager::StartRoomCustomizationOptions(CustomizationItemType customizationItemType,
                                                    const std::string& title) {
    SetActive(roomOptionsBackgroundCanvas, true);
    SetActive(menuBackgroundCanvas, false);
    if (hooks.prepareCustomizationOptions)
        hooks.prepareCustomizationOptions(roomCustomizationOptionsCanvas, customizationItemType, title);
    SetActive(roomCustomizationOptionsCanvas, true);
    SetMenuButtonInteractable(false);
}

void GameFlowManager::PostStartRoomCustomizationOptions() {
    // RoomOptions means the list was opened from that page, which is now closed for good. The
    // close takes Menu with RoomOptions to Room with Undefined, and the assignments further down
    // then make it Menu with RoomCustomizationOptions.
    if (state == GameFlowState::Menu && menuState == MenuState::RoomOptions) {
        PreCloseMainMenuPage(MenuState::RoomOptions);
        CloseMainMenuPage(roomOptionsCanvas, MenuState::RoomOptions);
        // Closing the page handed the room its controls back; the list still covers it.
        SetMenuButtonInteractable(false);
        SetMoodBarTappable(false);
    }
    // Has to follow the page's PreClose step, which has just asked for the top-level interface to
    // be shown.
    SetTopLevel(false);
    roomCustomizationOptionsState = RoomCustomizationOptionsState::Base;
    state = GameFlowState::Menu;
    menuState = MenuState::RoomCustomizationOptions;
}

// Both closing steps use these checks, so the first must not change the states or the second would
// be refused. menuState is looked at only when state has passed.
bool GameFlowManager::RoomCustomizationOptionsGuards(const char* prefix) {
    if (!DebugUI::Assert(state == GameFlowState::Menu,
                         S(prefix) + "In state " + ToString(state) + ". Should be in Menu."))
        return false;
    return DebugUI::Assert(menuState == MenuState::RoomCustomizationOptions,
                           S(prefix) + "In menu state " + ToString(menuState) + ". Should be in RoomCustomizationOptions.");
}

void GameFlowManager::PreCloseRoomCustomizationOptions() {
    if (!RoomCustomizationOptionsGuards("GameManager.PreCloseRoomCustomizationOptions: ")) return;
    // Only the backdrop goes in this step. The list's own canvas stays until
    // CloseRoomCustomizationOptions.
    SetActive(roomOptionsBackgroundCanvas, false);
    SetTopLevel(true);
    if (auto* mood = MoodManager::Instance()) mood->UpdatePose();
}

// Returns straight to the room and not to the room options page, because that page was closed when
// the list took over.
void GameFlowManager::CloseRoomCustomizationOptions() {
    if (!RoomCustomizationOptionsGuards("GameManager.CloseRoomCustomizationOptions: ")) return;
    SetMenuButtonInteractable(true);
    SetMoodBarTappable(true);
    SetActive(roomCustomizationOptionsCanvas, false);
    state = GameFlowState::Room;
    roomState = RoomState::Base;
    menuState = MenuState::Undefined;
    roomCustomizationOptionsState = RoomCustomizationOptionsState::Undefined;
}

// The popup opens only over a list in Base. The switch to Info at the end makes a second request
// fail this check until the first popup is closed.
void GameFlowManager::StartRoomCustomizationInfo(const std::string& itemID) {
    if (!DebugUI::Assert(state == GameFlowState::Menu && menuState == MenuState::RoomCustomizationOptions &&
                             roomCustomizationOptionsState == RoomCustomizationOptionsState::Base,
                         S("GameFlowManager.StartRoomCustomizationInfo: In state ") + ToString(state) + " (" +
                             ToString(menuState) + ", " + ToString(roomCustomizationOptionsState) +
                             "). Should be in Menu (RoomCustomizationOptions, Base)."))
        return;
    if (hooks.prepareCustomizationInfo) hooks.prepareCustomizationInfo(roomCustomizationInfoCanvas, itemID);
    SetActive(roomCustomizationInfoCanvas, true);
    roomCustomizationOptionsState = RoomCustomizationOptionsState::Info;
}

// Tests the three states itself, so a call with no popup open does nothing and trips no assertion.
void GameFlowManager::TryCloseRoomCustomizationInfo() {
    if (state == GameFlowState::Menu && menuState == MenuState::RoomCustomizationOptions &&
        roomCustomizationOptionsState == RoomCustomizationOptionsState::Info)
        CloseRoomCustomizationInfo();
}

void GameFlowManager::CloseRoomCustomizationInfo() {
    if (!DebugUI::Assert(state == GameFlowState::Menu && menuState == MenuState::RoomCustomizationOptions &&
                             roomCustomizationOptionsState == RoomCustomizationOptionsState::Info,
                         S("GameFlowManager.CloseRoomCustomizationInfo: In state ") + ToString(state) + " (" +
                             ToString(menuState) + ", " + ToString(roomCustomizationOptionsState) +
                             "). Should be in Menu (RoomCustomizationOptions, Info)."))
        return;
    SetActive(roomCustomizationInfoCanvas, false);
    // Only the innermost state steps back. state and menuState keep their values, so the list
    // underneath is current again.
    roomCustomizationOptionsState = RoomCustomizationOptionsState::Base;
}

}  // namespace wenlo
