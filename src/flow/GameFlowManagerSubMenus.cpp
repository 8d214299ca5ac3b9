/*
 * Runs the overlays that cover a mini-game: the interaction menu, the sub-menus a game opens and
 * the nested menus. It moves interactionState and interactionMenuState in step with the canvases
 * and keeps the game paused while an overlay is up. For a sub-menu, PostStart closes the
 * interaction menu without resuming the game, PreClose resumes it and restarts the round, and
 * Close returns to Base. PreClose has to come before Close, because both assert states that Close
 * resets. Nested menus have their own Nested state and make no such assertions.
 */
#include "flow/GameFlowManager.h"


#include "care/WenloUtil.h"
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
#include "platform/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "voice/TutorialController.h"
#include "voice/VoiceController.h"

// The interaction menu, the sub-menus a mini-game opens and the nested menus.

namespace wenlo {

using namespace gameflow;

// ---------------------------------------------------------------------------------------------
// Interaction menu

void GameFlowManager::StartInteractionMenu() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.StartInteractionMenu: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    WenloMiniGame* mg = CurrentMiniGame();
    // A missing mini-game, or one that can't take a menu right now, only drops the press with a
    // warning. Nothing has been changed at this point.
    if (!mg || !mg->CanStartMenu()) {
        DebugUI::LogWarning("GameFlowManager.StartInteractionMenu: WenloMiniGame in invalid state, ignoring action.");
        return;
    }
    // The breathing plant's menu press is also the moment its mid-game tutorial may show.
    if (mg->gameId == WenloMiniGameId::PlantBreathe) {
        // The flag stays set whether or not a tutorial starts. If one does, the menu isn't opened
        // and this method doesn't pause the game.
        mg->_midInteraction = true;
        if (TryInteractionTutorials()) return;
    }
    mg->_pauseMiniGame = true;
    SetActive(menuBackgroundCanvas, true);
    SetActive(interactionMenuCanvas, true);
    SetMenuButtonInteractable(false);
    FadeMenuButton(0);
    interactionState = InteractionState::Menu;
}

// Gives null when the canvas or its menu component is missing, so callers have to test the result.
// The pointer refers to a member of the menu and is valid only as long as the menu lives.
engine::Event<>* GameFlowManager::InteractionTutorialEvent() {
    auto* menu = ComponentOn<InteractionMenu>(interactionMenuCanvas);
    return menu ? &menu->OnInteractionTutorial : nullptr;
}

void GameFlowManager::ClearInteractionMenu() {
    if (auto* menu = ComponentOn<InteractionMenu>(interactionMenuCanvas)) menu->Clear();
}

void GameFlowManager::TryCloseInteractionMenu() {
    if (state != GameFlowState::Interaction || interactionState != InteractionState::Menu) return;
    auto* menu = ComponentOn<InteractionMenu>(interactionMenuCanvas);
    if (menu && menu->IsActiveAndEnabled() && menu->state == InteractionMenu::State::Active) {
        menu->CloseInteractionMenu(true);
        return;
    }
    // InteractionState::Menu is also set while a sub-menu is up, so the state tested above doesn't
    // prove that the interaction menu is the one showing.
    if (!InteractionMenuIsOpen()) return;
    HideBackground();
    PreCloseInteractionMenu(true);
    CloseInteractionMenu();
}

// The choice is stored because the pause is lifted only later, in CloseInteractionMenu. With true
// the game resumes then. With false, as when a sub-menu takes over, it stays paused.
void GameFlowManager::PreCloseInteractionMenu(bool unpauseInteraction) {
    unpauseInteractionOnMenuClose = unpauseInteraction;
    FadeMenuButton(1);
}

void GameFlowManager::CloseInteractionMenu() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.CloseInteractionMenu: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    if (!DebugUI::Assert(interactionState == InteractionState::Menu,
                         S("GameFlowManager.CloseInteractionMenu: In interaction state ") + ToString(interactionState) +
                             ". Should be in Menu."))
        return;
    // Uses the choice left by the latest PreCloseInteractionMenu, so that call has to come first
    // or an older choice applies.
    if (unpauseInteractionOnMenuClose) SetMiniGamePaused(false);
    SetActive(interactionMenuCanvas, false);
    SetMenuButtonInteractable(true);
    interactionState = InteractionState::Base;
}

// ---------------------------------------------------------------------------------------------
// Interaction sub-menus

void GameFlowManager::PrepareInteractionSubMenu(engine::SceneObject* canvas, bool dimBackgroundOff) {
    if (dimBackgroundOff) SetActive(menuBackgroundCanvas, false);
    SetActive(canvas, true);
    SetMenuButtonInteractable(false);
    // Opened straight from the game: the game waits and the back key stays away until it closes.
    if (state == GameFlowState::Interaction && interactionState == InteractionState::Base) {
        // Coming from the interaction menu, the state is Menu already and StartInteractionMenu has
        // paused the game, so this block is skipped.
        interactionState = InteractionState::Menu;
        SetMiniGamePaused(true);
    }
}

// Example for text input opened from the interaction menu: the close takes Menu to Base, with
// false keeping the game paused, and the assignments then give Interaction, Menu, TextInput. If
// the interaction menu isn't open, the close is skipped and only the takeover remains.
void GameFlowManager::PostStartInteractionSubMenu(InteractionMenuState subState) {
    if (InteractionMenuIsOpen()) {
        PreCloseInteractionMenu(false);
        CloseInteractionMenu();
    }
    // Comes after the close above, whose first step fades the menu button back in.
    SetTopLevel(false);
    state = GameFlowState::Interaction;
    interactionState = InteractionState::Menu;
    interactionMenuState = subState;
}

// Checks from the outermost state inwards and stops at the first mismatch. The last argument is
// the tail of the final message, which names the expected sub-menu in words.
bool GameFlowManager::InteractionSubMenuGuards(const char* prefix, InteractionMenuState expected, const char* ending) {
    if (!DebugUI::Assert(state == GameFlowState::Interaction,
                         S(prefix) + "In state " + ToString(state) + ". Should be in Interaction."))
        return false;
    if (!DebugUI::Assert(interactionState == InteractionState::Menu,
                         S(prefix) + "In interaction state " + ToString(interactionState) + ". Should be in Menu."))
        return false;
    return DebugUI::Assert(interactionMenuState == expected,
                           S(prefix) + "In interaction menu state " + ToString(interactionMenuState) + ending);
}

// The three states stay as they are, so that CloseInteractionSubMenu can pass the same guards
// afterwards.
void GameFlowManager::PreCloseInteractionSubMenu(const char* prefix, InteractionMenuState expected,
                                                 const char* ending) {
    if (!InteractionSubMenuGuards(prefix, expected, ending)) return;
    WenloMiniGame* mg = CurrentMiniGame();
    // A mini-game that hides the top-level interface keeps it hidden after the sub-menu. Without a
    // current mini-game it is shown.
    if (!mg || !mg->hideTopLevelUserInterface) SetTopLevel(true);
    SetMiniGamePaused(false);
    // The round starts again so that the new choice takes effect.
    RestartRound();
}

// Returns false when a guard fails, with canvas, button and states untouched, so a caller with
// more to tidy up knows to stop.
bool GameFlowManager::CloseInteractionSubMenu(engine::SceneObject* canvas, const char* prefix,
                                              InteractionMenuState expected, const char* ending) {
    if (!InteractionSubMenuGuards(prefix, expected, ending)) return false;
    SetMenuButtonInteractable(true);
    SetActive(canvas, false);
    state = GameFlowState::Interaction;
    interactionState = InteractionState::Base;
    interactionMenuState = InteractionMenuState::Undefined;
    return true;
}

void GameFlowManager::StartInteractionCustomizationOptions(CustomizationItemType customizationItemType,
                                                           const std::string& title) {
    // The hook prepares the canvas before it is switched on. With no hook set, the canvas is still
    // shown and the states move on as usual.
    if (hooks.prepareCustomizationOptions)
        hooks.prepareCustomizationOptions(interactionCustomizationOptionsCanvas, customizationItemType, title);
    PrepareInteractionSubMenu(interactionCustomizationOptionsCanvas, true);
}

void GameFlowManager::PostStartInteractionCustomizationOptions() {
    PostStartInteractionSubMenu(InteractionMenuState::CustomizationOptions);
    // PrepareInteractionSubMenu pauses only when it finds Interaction with Base, so this covers
    // the other ways in.
    if (currentInteraction) SetMiniGamePaused(true);
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Base;
}

void GameFlowManager::PreCloseInteractionCustomizationOptions() {
    PreCloseInteractionSubMenu("GameManager.PreCloseInteractionCustomizationOptions: ",
                               InteractionMenuState::CustomizationOptions, ". Should be in Customization Options.");
}

void GameFlowManager::CloseInteractionCustomizationOptions() {
    if (!CloseInteractionSubMenu(interactionCustomizationOptionsCanvas, "GameManager.CloseInteractionOptions: ",
                                 InteractionMenuState::CustomizationOptions, ". Should be in Customization Options."))
        return;
    // The guards don't look at the innermost state, so the list can be closed with its info popup
    // still up. The popup is therefore hidden here too, and has no close of its own to wait for.
    SetActive(interactionCustomizationOptionsInfoCanvas, false);
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Undefined;
}

// All four levels have to match, because the innermost state has a meaning only while the
// customization list is open. Base is the list alone, and Info is the popup over it.
bool GameFlowManager::InteractionCustomizationInfoIs(InteractionMenuCustomizationOptionsState sub) const {
    return state == GameFlowState::Interaction && interactionState == InteractionState::Menu &&
           interactionMenuState == InteractionMenuState::CustomizationOptions &&
           interactionMenuCustomizationOptionsState == sub;
}

// Goes from Base to Info, so a second request is refused until the first popup has been closed.
void GameFlowManager::StartInteractionCustomizationInfo(const std::string& itemID) {
    if (!DebugUI::Assert(InteractionCustomizationInfoIs(InteractionMenuCustomizationOptionsState::Base),
                         S("GameFlowManager.StartInteractionCustomizationInfo: In state ") + ToString(state) + " (" +
                             ToString(interactionState) + ", " + ToString(interactionMenuState) + ", " +
                             ToString(interactionMenuCustomizationOptionsState) +
                             "). Should be in Interaction (Menu, CustomizationOptions, Base)."))
        return;
    if (hooks.prepareCustomizationInfo) hooks.prepareCustomizationInfo(interactionCustomizationOptionsInfoCanvas, itemID);
    SetActive(interactionCustomizationOptionsInfoCanvas, true);
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Info;
}

// Checks before it calls, so nothing is asserted when no popup is open.
void GameFlowManager::TryCloseInteractionCustomizationInfo() {
    if (InteractionCustomizationInfoIs(InteractionMenuCustomizationOptionsState::Info)) CloseInteractionCustomizationInfo();
}

void GameFlowManager::CloseInteractionCustomizationInfo() {
    if (!DebugUI::Assert(InteractionCustomizationInfoIs(InteractionMenuCustomizationOptionsState::Info),
                         S("GameFlowManager.CloseInteractionCustomizationInfo: In state ") + ToString(state) + " (" +
                             ToString(interactionState) + ", " + ToString(interactionMenuState) + ", " +
                             ToString(interactionMenuCustomizationOptionsState) +
                             "). Should be in Interaction (Menu, CustomizationOptions, Info)."))
        return;
    SetActive(interactionCustomizationOptionsInfoCanvas, false);
    // Just the popup ends. The list stays current and the game stays paused until the list itself
    // closes.
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Base;
}

void GameFlowManager::StartToggleOptions(OptionsItemType optionsType, const std::string& title,
                                         const std::vector<std::string>& items, const std::string& currentItem) {
    // The menu is filled in before its canvas is switched on, so it doesn't come up with the items
    // of its previous use. If the component is missing, the canvas is shown all the same.
    if (auto* menu = ComponentOn<ToggleOptionsMenu>(toggleOptionsCanvas)) {
        menu->type = optionsType;
        if (menu->title) menu->title->text = title;
        menu->toggleItems = items;
        menu->currentToggleItem = currentItem;
    }
    PrepareInteractionSubMenu(toggleOptionsCanvas, true);
}

void GameFlowManager::PostStartToggleOptions() { PostStartInteractionSubMenu(InteractionMenuState::ToggleOptions); }

void GameFlowManager::PreCloseToggleOptions() {
    PreCloseInteractionSubMenu("GameManager.PreCloseToggleOptions: ", InteractionMenuState::ToggleOptions,
                               ". Should be in Toggle Options.");
}

void GameFlowManager::CloseToggleOptions() {
    // The result can be ignored, because this sub-menu has nothing left to tidy after the shared
    // close.
    CloseInteractionSubMenu(toggleOptionsCanvas,
                            "GameManager.CloseToggleOptions: ", InteractionMenuState::ToggleOptions,
                            ". Should be in Toggle Options.");
}

void GameFlowManager::StartTextInputMenu(const std::string& title, int characterLimit,
                                         std::function<void(const std::string&)> onSubmitText,
                                         std::function<void()> onTextCancel, const std::string& submitButtonText) {
    // The menu takes over both callbacks. If the component is missing they are dropped when this
    // method returns, and neither is called.
    if (auto* menu = ComponentOn<TextInputMenu>(textInputCanvas))
        menu->Initialize(title, submitButtonText, std::move(onSubmitText), std::move(onTextCancel), characterLimit);
    // Passing false leaves the dimmer as it is, unlike the toggle and customization lists, which
    // switch it off.
    PrepareInteractionSubMenu(textInputCanvas, false);
}

void GameFlowManager::PostStartTextInputMenu() { PostStartInteractionSubMenu(InteractionMenuState::TextInput); }

void GameFlowManager::PreCloseTextInputMenu() {
    PreCloseInteractionSubMenu("GameManager.PreCloseTextInputMenu: ", InteractionMenuState::TextInput,
                               ". Should be in Text Input.");
}

void GameFlowManager::CloseTextInputMenu() {
    CloseInteractionSubMenu(textInputCanvas, "GameManager.CloseTextInputMenu: ", InteractionMenuState::TextInput,
                            ". Should be in Text Input.");
}

// ---------------------------------------------------------------------------------------------
// Nested menus

void GameFlowManager::StartNestedMenu(engine::SceneObject* menu) {
    SetActive(menuBackgroundCanvas, false);
    SetActive(menu, true);
    // Starts from the current alpha and not from 0, so a menu reopened halfway through a fade
    // doesn't jump: at 0.4 it goes on from 0.4 to 1. A menu without a canvas group simply appears.
    if (auto* group = menu ? menu->GetComponent<engine::CanvasGroup>() : nullptr)
        WenloUtil::FadeCanvas(*this, group, group->alpha, 1, Menu::FADE_TIME, false);
    // With the interaction menu still up, post-start closes it first and then takes over.
    if (!InteractionMenuIsOpen()) interactionState = InteractionState::Nested;
    // Switches off the whole button object, not just its group. CloseNestedMenu has to switch it
    // on again.
    if (menuButton) SetActive(menuButton->Owner(), false);
}

// Passing true makes the interaction menu's close lift the pause, so the pause on the last line
// has to come after it. During an interaction the state goes from Menu to Base and then to Nested.
void GameFlowManager::PostStartNestedMenu() {
    if (InteractionMenuIsOpen()) {
        PreCloseInteractionMenu(true);
        CloseInteractionMenu();
    }
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Nested;
    SetTopLevel(false);
    SetMiniGamePaused(true);
}

// The caller decides whether the top-level interface returns. Unlike a sub-menu's PreClose, this
// step resumes the game without restarting the round.
void GameFlowManager::PreCloseNestedMenu(bool showTopLevelUI) {
    SetTopLevel(showTopLevelUI);
    SetMiniGamePaused(false);
}

void GameFlowManager::CloseNestedMenu(engine::SceneObject* menu) {
    SetActive(menuBackgroundCanvas, true);
    // Fades out from wherever the alpha stands. Without a canvas group there is nothing to fade,
    // so the menu goes off at once, and a null menu is ignored by SetActive.
    if (auto* group = menu ? menu->GetComponent<engine::CanvasGroup>() : nullptr)
        WenloUtil::FadeCanvas(*this, group, group->alpha, 0, Menu::FADE_TIME, true);
    else
        SetActive(menu, false);
    // Outside an interaction the state is left for others to manage.
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Base;
    if (menuButton) SetActive(menuButton->Owner(), true);
}

}  // namespace wenlo
