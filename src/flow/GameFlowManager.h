#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/ImageShare.h"
#include "config/MoodText.h"
#include "config/Tutorial.h"
#include "flow/GameFlowHooks.h"
#include "minigame/MiniGameFlow.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "state/AltarState.h"
#include "config/CustomizationItemType.h"
#include "state/OptionsState.h"
#include "state/ProgressionState.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace engine

class WenloMiniGame;

// Decides what is on screen and who may act: the room, an interaction or the main menu, each
// with its sub-state, the overlays opened over them and the queues of what may show next.
// Every state-changing operation checks its state first; a failed check logs and does nothing.
class GameFlowManager : public engine::Component, public MiniGameFlow {
public:
    // What other subsystems supply to the flow (GameFlowHooks.h); the same object as
    // GameFlowHooks::installed, which installers reach without including the manager.
    using Hooks = GameFlowHooks;
    static inline Hooks& hooks = GameFlowHooks::installed;

    // Scene references, set by the builder; all are switched on and off.
    engine::SceneObject* mainCanvas = nullptr;
    engine::SceneObject* menuBackgroundCanvas = nullptr;
    engine::SceneObject* mainMenuCanvas = nullptr;
    engine::SceneObject* interactionMenuCanvas = nullptr;
    engine::SceneObject* foundThingCanvas = nullptr;
    engine::SceneObject* voiceCanvas = nullptr;
    engine::SceneObject* tutorialCanvas = nullptr;
    engine::SceneObject* skinOptionsCanvas = nullptr;
    engine::SceneObject* roomOptionsBackgroundCanvas = nullptr;
    engine::SceneObject* roomOptionsCanvas = nullptr;
    engine::SceneObject* roomCustomizationOptionsCanvas = nullptr;
    engine::SceneObject* roomCustomizationInfoCanvas = nullptr;
    engine::SceneObject* otherOptionsCanvas = nullptr;
    engine::SceneObject* creditsCanvas = nullptr;
    engine::SceneObject* toggleOptionsCanvas = nullptr;
    engine::SceneObject* textInputCanvas = nullptr;
    engine::SceneObject* interactionCustomizationOptionsCanvas = nullptr;
    engine::SceneObject* interactionCustomizationOptionsInfoCanvas = nullptr;
    // Not set by the scene: created at start (or set by whoever builds the privacy page).
    engine::SceneObject* privacyOptionsCanvas = nullptr;
    engine::SceneObject* privacyDialog = nullptr;
    engine::CanvasGroup* menuButton = nullptr;
    engine::SceneObject* topLevelUserInterfaceCanvas = nullptr;
    engine::Image* moodBarButton = nullptr;
    engine::Image* walls = nullptr;

    GameFlowState state = GameFlowState::Room;
    RoomState roomState = RoomState::Base;
    InteractionState interactionState = InteractionState::Undefined;
    MenuState menuState = MenuState::Undefined;
    RoomCustomizationOptionsState roomCustomizationOptionsState = RoomCustomizationOptionsState::Undefined;
    InteractionMenuState interactionMenuState = InteractionMenuState::Undefined;
    InteractionMenuCustomizationOptionsState interactionMenuCustomizationOptionsState =
        InteractionMenuCustomizationOptionsState::Undefined;

    engine::SceneObject* currentInteraction = nullptr;

    // The saved progression records whose objects wait for their introductions.
    std::vector<const ProgressionItemState*> progressionFeedbackQueue;
    std::vector<std::string> voiceQueue;
    std::vector<Tutorial> tutorialQueue;
    std::vector<Tutorial> introductionTutorialQueue;
    std::vector<Tutorial> interactionTutorialQueue;
    std::vector<Tutorial> midInteractionTutorialQueue;
    std::vector<Tutorial> postInteractionTutorialQueue;
    bool pauseIntroductionTutorials = false;

    engine::Event<> OnCloseInteraction;

    static GameFlowManager* Instance();

    // What the care objects and mini-game hosts read and hear of the flow.
    GameFlowState FlowState() const override { return state; }
    RoomState FlowRoomState() const override { return roomState; }
    InteractionState FlowInteractionState() const override { return interactionState; }
    engine::Event<>& CloseInteractionEvent() override { return OnCloseInteraction; }
    engine::Event<>* InteractionTutorialEvent() override;
    void ClearInteractionMenu() override;

    engine::Color GetWallColor() const;
    // True in (Room, Base) and (Interaction, Base): where the back key and menu button may act.
    bool BackButtonIsEnabled() const;
    // The mini-game of the running interaction, or null.
    WenloMiniGame* CurrentMiniGame() const;
    // Seconds in the room since the last interaction started.
    double BedroomPlayTime() const { return bedroomPlayTimer; }

    // Room and interaction.
    void StartInteraction(engine::SceneObject* interactionObject, const Tutorial& interactionTutorial,
                          const Tutorial& midInteractionTutorial, const Tutorial& postInteractionTutorial) override;
    void OnInteractionFadeIn() override;
    void OnInteractionFadeOut() override;
    void RestartInteraction();
    void CloseInteraction();
    void CloseCurrentInteraction();
    void ClearCurrentInteraction() override;

    // Main and interaction menus.
    void StartMainOrInteractionMenu();
    void StartMainMenu();
    void TryCloseMainMenu();
    void PreCloseMainMenu();
    void CloseMainMenu();
    void CloseMainMenu(GameFlowState nextState);
    void StartInteractionMenu();
    void TryCloseInteractionMenu();
    void PreCloseInteractionMenu(bool unpauseInteraction);
    void CloseInteractionMenu();
    void HideMenuButton();
    void ShowMenuButton();

    // Main-menu pages.
    void StartMainMenuPage(engine::SceneObject* canvas);
    void PostStartMainMenuPage(MenuState ms);
    void PreCloseMainMenuPage(MenuState ms);
    void CloseMainMenuPage(engine::SceneObject* canvas, MenuState ms);
    void StartSkinOptions();
    void PostStartSkinOptions();
    void PreCloseSkinOptions();
    void CloseSkinOptions();
    void StartRoomOptions();
    void PostStartRoomOptions();
    void PreCloseRoomOptions();
    void CloseRoomOptions();
    void StartOtherOptions();
    void PostStartOtherOptions();
    void PreCloseOtherOptions();
    void CloseOtherOptions();
    void StartPrivacyOptions();
    void PostStartPrivacyOptions();
    void PreClosePrivacyOptions();
    void ClosePrivacyOptions();
    void StartCredits();
    void PostStartCredits();
    void PreCloseCredits();
    void CloseCredits();

    // Room customization lists.
    void StartDuvetCustomizationOptions();
    void StartRugCustomizationOptions();
    void StartWallsCustomizationOptions();
    void StartFootwareCustomizationOptions();
    void StartRoomCustomizationOptions(CustomizationItemType customizationItemType, const std::string& title);
    void PostStartRoomCustomizationOptions();
    void PreCloseRoomCustomizationOptions();
    void CloseRoomCustomizationOptions();
    void StartRoomCustomizationInfo(const std::string& itemID);
    void TryCloseRoomCustomizationInfo();
    void CloseRoomCustomizationInfo();

    // Interaction sub-menus.
    void StartInteractionCustomizationOptions(CustomizationItemType customizationItemType, const std::string& title);
    void PostStartInteractionCustomizationOptions();
    void PreCloseInteractionCustomizationOptions();
    void CloseInteractionCustomizationOptions();
    void StartInteractionCustomizationInfo(const std::string& itemID);
    void TryCloseInteractionCustomizationInfo();
    void CloseInteractionCustomizationInfo();
    void StartToggleOptions(OptionsItemType optionsType, const std::string& title, const std::vector<std::string>& items,
                            const std::string& currentItem);
    void PostStartToggleOptions();
    void PreCloseToggleOptions();
    void CloseToggleOptions();
    void StartTextInputMenu(const std::string& title, int characterLimit,
                            std::function<void(const std::string&)> onSubmitText, std::function<void()> onTextCancel,
                            const std::string& submitButtonText);
    void PostStartTextInputMenu();
    void PreCloseTextInputMenu();
    void CloseTextInputMenu();

    // Nested menus of a mini-game.
    void StartNestedMenu(engine::SceneObject* menu);
    void PostStartNestedMenu();
    void PreCloseNestedMenu(bool showTopLevelUI);
    void CloseNestedMenu(engine::SceneObject* menu);

    // Voice.
    void StartVoice(const std::string& text) override;
    void PostStartVoice();
    void TryCloseVoice() override;
    void PreCloseVoice();
    void CloseVoice();

    // Tutorials.
    void TryStartTutorial(const Tutorial& tutorial);
    void StartTutorial(const Tutorial& tutorial);
    void TryQueueTutorial(const Tutorial& tutorial) override;
    void QueueTutorial(const Tutorial& tutorial);
    void TryQueueStory(engine::SceneObject* wenloObject, const Tutorial& tutorial) override;
    void FinishStory();
    // The texts of the next queued tutorial (now marked done), or null when none is queued.
    // The pointer stays valid until the next call.
    const std::vector<TutorialText>* StepNextTutorial();
    void CloseTutorial();
    void ForceStartInteractionTuturial(const Tutorial& interactionTutorial) override;

    // Found things.
    void StartFoundSpecificThing(engine::SceneObject* wenloObject, const std::string& specificThingId,
                                 bool allowDuplicate, bool suppressPopup, bool flip);
    void StartFoundRandomThing(engine::SceneObject* wenloObject) override;
    void StartFoundThing(engine::SceneObject* wenloObject, const std::string& specificThingId, bool suppressPopup,
                         bool flip);
    void TryCloseFoundThing();
    void PreCloseFoundThing();
    void CloseFoundThing();

    // Progression feedback.
    // The item must be one of the saved progression records.
    void QueueProgressionFeedback(const ProgressionItemState& itemState);
    void TryCancelProgressionFeedback(const ProgressionItemState& itemState);
    void ClearProgressionFeedbackQueue();

    // Other.
    void ExitApplication();
    void OnSocialMediaButtonClick(const std::string& url);
    void TakeScreenshot(const std::string& title, const std::string& text, bool instagramButton);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    bool TryInteractionTutorials();
    void TryRoomTutorials();
    void ProcessProgressionFeedback();
    bool TutorialIsShowing() const;
    bool VoiceIsShowing() const;
    bool FoundThingIsShowing() const;
    bool InteractionMenuIsOpen() const;
    // Undimmed at once, with any fade of it stopped.
    void HideBackground();
    void ReturnToBaseAfterOverlay();
    void FinishStoryNow();
    // The pause flag of the running mini-game, when there is one.
    void SetMiniGamePaused(bool paused);
    // Switches the interaction off, lets the care object prepare the next round, and on again.
    void RestartRound();
    void FadeMenuButton(float to);
    float MenuFadeTime() const;
    void SetMoodBarTappable(bool tappable);
    void SetMenuButtonInteractable(bool interactable);
    void SetTopLevel(bool on);
    void SetMainCanvasInteractable(bool interactable);
    bool InteractionSubMenuGuards(const char* prefix, InteractionMenuState expected, const char* ending);
    bool RoomCustomizationOptionsGuards(const char* prefix);
    bool InteractionCustomizationInfoIs(InteractionMenuCustomizationOptionsState sub) const;
    void PrepareInteractionSubMenu(engine::SceneObject* canvas, bool dimBackgroundOff);
    // Each checks the sub-state first (InteractionSubMenuGuards); Close is false when it refused.
    void PreCloseInteractionSubMenu(const char* prefix, InteractionMenuState expected, const char* ending);
    void PostStartInteractionSubMenu(InteractionMenuState subState);
    bool CloseInteractionSubMenu(engine::SceneObject* canvas, const char* prefix, InteractionMenuState expected,
                                 const char* ending);

    bool unpauseInteractionOnMenuClose = false;
    bool showShareAfterTutorialFinish = false;
    engine::SceneObject* storyObject = nullptr;
    double bedroomPlayTimer = 0;
    bool finishStoryPending_ = false;
    std::vector<TutorialText> steppedTexts_;
};

}  // namespace wenlo
