#include "flow/GameFlowManager.h"

#include <algorithm>

#include "analytics/WenloAnalytics.h"
#include "care/MoodManager.h"
#include "care/WenloObjectController.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "flow/FoundThingController.h"
#include "flow/InteractionMenu.h"
#include "flow/MainMenu.h"
#include "flow/Menu.h"
#include "flow/TextInputMenu.h"
#include "flow/ToggleOptionsMenu.h"
#include "minigame/WenloMiniGame.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "voice/TextTrim.h"
#include "voice/TutorialController.h"
#include "voice/TutorialUtil.h"
#include "voice/VoiceController.h"

namespace wenlo {

namespace {

void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

template <class T>
T* ComponentOn(engine::SceneObject* o) {
    return o ? o->GetComponentInChildren<T>(true) : nullptr;
}

std::string S(const char* text) { return text; }

Tutorial PopFront(std::vector<Tutorial>& queue) {
    Tutorial t = std::move(queue.front());
    queue.erase(queue.begin());
    return t;
}

WenloObjectState* CareStateOf(const WenloMiniGame* miniGame) {
    return miniGame ? GameState::Instance().FindWenloObjectState(StringHash(miniGame->definitionID)) : nullptr;
}

}  // namespace

GameFlowManager* GameFlowManager::Instance() { return engine::FindSceneInstance<GameFlowManager>(); }

// ---------------------------------------------------------------------------------------------
// Lifecycle

void GameFlowManager::Awake() {
    TutorialState::onTutorialDone = [](const std::string& id) { WenloAnalytics::TutorialDone(id); };
    GameStateManager::isRoomFree = [] {
        GameFlowManager* flow = Instance();
        return flow && flow->state == GameFlowState::Room && flow->roomState == RoomState::Base;
    };
    auto& services = engine::Services::Current();
    if (services.random && services.clock)
        services.random->Seed(static_cast<uint32_t>(static_cast<uint64_t>(services.clock->UtcNowTicks()) & 0xffffffffu));
    if (hooks.createPrivacyDialog) privacyDialog = hooks.createPrivacyDialog(*this);
}

void GameFlowManager::Start() {
    state = GameFlowState::Room;
    roomState = RoomState::Base;
}

void GameFlowManager::Update(float dt) {
    if (hooks.privacyDialogIsOpen && hooks.privacyDialogIsOpen()) return;

    if (state == GameFlowState::Interaction && interactionState == InteractionState::Base) {
        TryInteractionTutorials();
    } else if (state == GameFlowState::Room && roomState == RoomState::Base) {
        ProcessProgressionFeedback();
        TryRoomTutorials();
    }

    if (state == GameFlowState::Room) {
        if (roomState != RoomState::Tutorial)
            if (auto* mood = MoodManager::Instance()) mood->SetPause(false);
        bedroomPlayTimer += dt;
    }

    // Pressed in this frame, not held: holding Escape must not reopen a menu once it closes.
    engine::Scene* scene = Owner() ? Owner()->GetScene() : nullptr;
    if (scene && scene->Input().BackKeyPressed() && BackButtonIsEnabled()) StartMainOrInteractionMenu();
}

// ---------------------------------------------------------------------------------------------
// Queries

engine::Color GameFlowManager::GetWallColor() const { return walls ? walls->color : engine::Color::White(); }

bool GameFlowManager::BackButtonIsEnabled() const {
    return (state == GameFlowState::Room && roomState == RoomState::Base) ||
           (state == GameFlowState::Interaction && interactionState == InteractionState::Base);
}

WenloMiniGame* GameFlowManager::CurrentMiniGame() const {
    if (!currentInteraction) return nullptr;
    if (auto* mg = currentInteraction->GetComponentInParent<WenloMiniGame>()) return mg;
    return currentInteraction->GetComponentInChildren<WenloMiniGame>(true);
}

bool GameFlowManager::TutorialIsShowing() const {
    return (state == GameFlowState::Room && roomState == RoomState::Tutorial) ||
           (state == GameFlowState::Interaction && interactionState == InteractionState::Tutorial);
}

bool GameFlowManager::VoiceIsShowing() const {
    return (state == GameFlowState::Room && roomState == RoomState::Voice) ||
           (state == GameFlowState::Interaction && interactionState == InteractionState::Voice);
}

bool GameFlowManager::FoundThingIsShowing() const {
    return (state == GameFlowState::Room && roomState == RoomState::FoundThing) ||
           (state == GameFlowState::Interaction && interactionState == InteractionState::FoundThing);
}

bool GameFlowManager::InteractionMenuIsOpen() const {
    return state == GameFlowState::Interaction && interactionState == InteractionState::Menu && interactionMenuCanvas &&
           interactionMenuCanvas->ActiveSelf();
}

// ---------------------------------------------------------------------------------------------
// Small helpers

void GameFlowManager::SetMiniGamePaused(bool paused) {
    if (auto* mg = CurrentMiniGame()) mg->_pauseMiniGame = paused;
}

void GameFlowManager::RestartRound() {
    WenloMiniGame* mg = CurrentMiniGame();
    SetActive(currentInteraction, false);
    if (auto* careState = CareStateOf(mg)) careState->OnRestartMiniGame();
    SetActive(currentInteraction, true);
}

float GameFlowManager::MenuFadeTime() const {
    auto* menu = ComponentOn<MainMenu>(mainMenuCanvas);
    return menu ? menu->FADE_TIME : 0.33f;
}

void GameFlowManager::FadeMenuButton(float to) {
    if (menuButton) WenloUtil::FadeCanvas(*this, menuButton, menuButton->alpha, to, MenuFadeTime(), false);
}

void GameFlowManager::SetMoodBarTappable(bool tappable) {
    if (moodBarButton) moodBarButton->raycastTarget = tappable;
}

void GameFlowManager::SetMenuButtonInteractable(bool interactable) {
    if (menuButton) menuButton->interactable = interactable;
}

void GameFlowManager::SetTopLevel(bool on) { SetActive(topLevelUserInterfaceCanvas, on); }

void GameFlowManager::SetMainCanvasInteractable(bool interactable) {
    if (auto* group = mainCanvas ? mainCanvas->GetComponent<engine::CanvasGroup>() : nullptr)
        group->interactable = interactable;
}

void GameFlowManager::HideBackground() {
    if (!menuBackgroundCanvas) return;
    if (auto* group = menuBackgroundCanvas->GetComponent<engine::CanvasGroup>()) {
        engine::Fades::StopFor(group);
        group->alpha = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Queues

bool GameFlowManager::TryInteractionTutorials() {
    if (!interactionTutorialQueue.empty()) {
        StartTutorial(PopFront(interactionTutorialQueue));
        return true;
    }
    WenloMiniGame* mg = CurrentMiniGame();
    if (!midInteractionTutorialQueue.empty() && mg && mg->_midInteraction) {
        TryStartTutorial(PopFront(midInteractionTutorialQueue));
        return true;
    }
    return false;
}

void GameFlowManager::TryRoomTutorials() {
    std::vector<Tutorial>* queue = nullptr;
    if (!tutorialQueue.empty()) queue = &tutorialQueue;
    else if (!postInteractionTutorialQueue.empty()) queue = &postInteractionTutorialQueue;
    else if (!pauseIntroductionTutorials && !introductionTutorialQueue.empty()) queue = &introductionTutorialQueue;
    if (queue) {
        TryStartTutorial(PopFront(*queue));
        return;
    }
    if (!voiceQueue.empty()) {
        std::string text = voiceQueue.front();
        voiceQueue.erase(voiceQueue.begin());
        StartVoice(text);
    }
}

namespace {

// The saved progression record at this address, or null: the queue must never reach a record
// that a new game state has replaced.
ProgressionItemState* SavedProgressionItem(const ProgressionItemState* item) {
    ProgressionState& p = GameState::Instance().progressionState;
    if (item == &p.altarState) return &p.altarState;
    if (item == &p.calendarState) return &p.calendarState;
    for (auto& s : p.objectCollectionStates)
        if (item == &s) return &s;
    for (auto& s : p.objectMessStates)
        if (item == &s) return &s;
    return nullptr;
}

}  // namespace

void GameFlowManager::ProcessProgressionFeedback() {
    if (progressionFeedbackQueue.empty()) return;
    engine::Scene* scene = Owner() ? Owner()->GetScene() : nullptr;
    auto* definitions = DefinitionManager::Instance();
    for (const ProgressionItemState* queued : progressionFeedbackQueue) {
        ProgressionItemState* item = SavedProgressionItem(queued);
        if (!item) continue;
        for (ProgressionObjectState& object : item->wenloObjects) {
            if (!object.needsFeedback) continue;
            engine::SceneObject* sceneObject = scene ? scene->FindObject(object.wenloObject) : nullptr;
            auto* controller = sceneObject ? sceneObject->GetComponent<WenloObjectController>() : nullptr;
            const WenloObjectDefinition* definition =
                controller && definitions ? definitions->FindWenloObjectDefinition(StringHash(controller->definitionID))
                                          : nullptr;
            if (!definition || definition->configValues.introductionTutorial.tutorialTexts.empty()) continue;
            const Tutorial& introduction = definition->configValues.introductionTutorial;
            if (!TutorialUtil::ContainsMatchingTutorial(introductionTutorialQueue, introduction))
                introductionTutorialQueue.push_back(introduction);
            object.needsFeedback = false;
        }
    }
    progressionFeedbackQueue.clear();
}

void GameFlowManager::QueueProgressionFeedback(const ProgressionItemState& itemState) {
    progressionFeedbackQueue.push_back(&itemState);
}

void GameFlowManager::TryCancelProgressionFeedback(const ProgressionItemState& itemState) {
    std::erase(progressionFeedbackQueue, &itemState);
}

void GameFlowManager::ClearProgressionFeedbackQueue() { progressionFeedbackQueue.clear(); }

// ---------------------------------------------------------------------------------------------
// Room and interaction

void GameFlowManager::StartInteraction(engine::SceneObject* interactionObject, const Tutorial& interactionTutorial,
                                       const Tutorial& midInteractionTutorial,
                                       const Tutorial& postInteractionTutorial) {
    if (!DebugUI::Assert(state == GameFlowState::Room,
                         S("GameFlowManager.StartInteraction: In state ") + ToString(state) + ". Should be in Room."))
        return;
    auto* mg = interactionObject ? interactionObject->GetComponentInChildren<WenloMiniGame>(true) : nullptr;
    if (!mg) {
        DebugUI::LogError("GameFlowManager.StartInteraction: no mini-game under " +
                          (interactionObject ? interactionObject->Name() : std::string("(none)")) + ".");
        return;
    }
    currentInteraction = mg->interactionCanvas ? mg->interactionCanvas->Owner() : mg->Owner();

    SetMoodBarTappable(false);
    if (mg->hideTopLevelUserInterface) SetTopLevel(false);
    SetMenuButtonInteractable(false);

    SetActive(currentInteraction, true);
    SetMainCanvasInteractable(false);

    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    auto refill = [&](std::vector<Tutorial>& queue, const Tutorial& tutorial) {
        queue.clear();
        if (tutorial.playAlways || !TutorialUtil::ContainsMatchingTutorial(done, tutorial)) queue.push_back(tutorial);
    };
    refill(interactionTutorialQueue, interactionTutorial);
    refill(midInteractionTutorialQueue, midInteractionTutorial);
    refill(postInteractionTutorialQueue, postInteractionTutorial);

    WenloAnalytics::Parameters settings;
    settings["bedroomDuvet"] = hooks.chosenItemName ? hooks.chosenItemName(CustomizationItemType::BedroomDuvet) : "";
    settings["bedroomRug"] = hooks.chosenItemName ? hooks.chosenItemName(CustomizationItemType::BedroomRug) : "";
    WenloAnalytics::BedroomEnd(bedroomPlayTimer, settings);
    bedroomPlayTimer = 0;

    state = GameFlowState::Interaction;
    roomState = RoomState::Undefined;
    interactionState = InteractionState::Base;
}

void GameFlowManager::OnInteractionFadeIn() {
    SetActive(mainCanvas, false);
    SetMenuButtonInteractable(true);
}

void GameFlowManager::OnInteractionFadeOut() {
    SetMenuButtonInteractable(false);
    SetActive(mainCanvas, true);
    if (hooks.onReturnToRoom) hooks.onReturnToRoom();
}

void GameFlowManager::RestartInteraction() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.RestartInteraction: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    RestartRound();
    state = GameFlowState::Interaction;
    roomState = RoomState::Undefined;
    interactionState = InteractionState::Base;
}

void GameFlowManager::CloseInteraction() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.CloseInteraction: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    SetMoodBarTappable(true);
    SetTopLevel(true);
    SetMenuButtonInteractable(true);
    interactionState = InteractionState::Undefined;
    state = GameFlowState::Room;
    roomState = RoomState::Base;
    SetActive(mainCanvas, true);
    SetMainCanvasInteractable(true);
    if (auto* mood = MoodManager::Instance()) mood->UpdatePose();
    SetActive(currentInteraction, false);
    currentInteraction = nullptr;
    if (!tutorialQueue.empty()) {
        Tutorial first = tutorialQueue.front();
        StartTutorial(first);
        if (!tutorialQueue.empty()) tutorialQueue.erase(tutorialQueue.begin());
    }
}

void GameFlowManager::CloseCurrentInteraction() {
    if (OnCloseInteraction.ListenerCount() > 0) OnCloseInteraction.Raise();
}

void GameFlowManager::ClearCurrentInteraction() { OnCloseInteraction.Clear(); }

// ---------------------------------------------------------------------------------------------
// Main and interaction menus

void GameFlowManager::StartMainOrInteractionMenu() {
    // The menu button opens a menu only where the back key could, so no overlay is stranded.
    if (!BackButtonIsEnabled()) return;
    if (state == GameFlowState::Room) StartMainMenu();
    else if (state == GameFlowState::Interaction) StartInteractionMenu();
}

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

void GameFlowManager::TryCloseMainMenu() {
    if (state != GameFlowState::Menu || menuState != MenuState::Base) return;
    // Through the menu's own fade when it is there, so the dimmer and the button fade with it.
    auto* menu = ComponentOn<MainMenu>(mainMenuCanvas);
    if (menu && menu->IsActiveAndEnabled() && menu->state == MainMenu::State::Active) {
        menu->CloseMainMenu();
        return;
    }
    HideBackground();
    PreCloseMainMenu();
    CloseMainMenu();
}

void GameFlowManager::PreCloseMainMenu() { FadeMenuButton(1); }

void GameFlowManager::CloseMainMenu() {
    if (state == GameFlowState::Menu && menuState == MenuState::Base) {
        SetMenuButtonInteractable(true);
        SetMoodBarTappable(true);
    }
    CloseMainMenu(GameFlowState::Room);
}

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

void GameFlowManager::StartInteractionMenu() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.StartInteractionMenu: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    WenloMiniGame* mg = CurrentMiniGame();
    if (!mg || !mg->CanStartMenu()) {
        DebugUI::LogWarning("GameFlowManager.StartInteractionMenu: WenloMiniGame in invalid state, ignoring action.");
        return;
    }
    // The breathing plant's menu press is also the moment its mid-game tutorial may show.
    if (mg->gameId == WenloMiniGameId::PlantBreathe) {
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

void GameFlowManager::TryCloseInteractionMenu() {
    if (state != GameFlowState::Interaction || interactionState != InteractionState::Menu) return;
    auto* menu = ComponentOn<InteractionMenu>(interactionMenuCanvas);
    if (menu && menu->IsActiveAndEnabled() && menu->state == InteractionMenu::State::Active) {
        menu->CloseInteractionMenu(true);
        return;
    }
    if (!InteractionMenuIsOpen()) return;
    HideBackground();
    PreCloseInteractionMenu(true);
    CloseInteractionMenu();
}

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
    if (unpauseInteractionOnMenuClose) SetMiniGamePaused(false);
    SetActive(interactionMenuCanvas, false);
    SetMenuButtonInteractable(true);
    interactionState = InteractionState::Base;
}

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
// Voice

void GameFlowManager::StartVoice(const std::string& text) {
    if (!DebugUI::Assert(state == GameFlowState::Room || state == GameFlowState::Interaction ||
                             state == GameFlowState::Menu,
                         S("GameFlowManager.StartVoice: In state ") + ToString(state) +
                             ". Should be in Room or Interaction or Menu."))
        return;
    // An empty line is no line: outside an interaction nothing happens at all, inside one the
    // round restarts or the interaction closes.
    if (TrimBlanks(text).empty()) {
        if (state == GameFlowState::Interaction) {
            WenloMiniGame* mg = CurrentMiniGame();
            if (mg && mg->_shouldRestart) RestartInteraction();
            else CloseInteraction();
        }
        return;
    }
    SetActive(menuBackgroundCanvas, true);
    SetMenuButtonInteractable(false);
    if (state == GameFlowState::Menu)
        if (auto* menu = ComponentOn<MainMenu>(mainMenuCanvas)) menu->FadeMainMenu();
    SetMoodBarTappable(false);
    if (auto* voice = ComponentOn<VoiceController>(voiceCanvas)) voice->SetVoice(text);
    SetActive(voiceCanvas, true);
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Voice;
    else if (state == GameFlowState::Room) roomState = RoomState::Voice;
}

void GameFlowManager::PostStartVoice() {
    if (state != GameFlowState::Menu || menuState != MenuState::Base) return;
    PreCloseMainMenu();
    CloseMainMenu();
    state = GameFlowState::Room;
    roomState = RoomState::Voice;
    // Closing the menu gave the room its controls back; the voice still covers it.
    SetMenuButtonInteractable(false);
    SetMoodBarTappable(false);
}

void GameFlowManager::TryCloseVoice() {
    if (!VoiceIsShowing()) return;
    // No fade-out runs, so the dimming goes with the bubble.
    HideBackground();
    CloseVoice();
}

void GameFlowManager::PreCloseVoice() {
    if (state == GameFlowState::Interaction) {
        WenloMiniGame* mg = CurrentMiniGame();
        if (currentInteraction && mg && mg->_shouldRestart) RestartRound();
    } else if (state == GameFlowState::Room) {
        if (auto* mood = MoodManager::Instance()) mood->UpdatePose();
    }
}

void GameFlowManager::CloseVoice() {
    if (!DebugUI::Assert(VoiceIsShowing(), S("GameFlowManager.CloseVoice: In state ") + ToString(state) + "(" +
                                               ToString(roomState) + ") (" + ToString(interactionState) +
                                               "). Should be in Room or Interaction."))
        return;
    SetActive(voiceCanvas, false);
    SetMenuButtonInteractable(true);
    if (state == GameFlowState::Interaction) {
        interactionState = InteractionState::Base;
        WenloMiniGame* mg = CurrentMiniGame();
        if (mg && mg->_shouldExit) CloseInteraction();
    } else {
        SetMoodBarTappable(true);
        roomState = RoomState::Base;
    }
}

// ---------------------------------------------------------------------------------------------
// Tutorials

void GameFlowManager::TryQueueTutorial(const Tutorial& tutorial) {
    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    if ((tutorial.playAlways || !TutorialUtil::ContainsMatchingTutorial(done, tutorial)) &&
        !tutorial.tutorialTexts.empty())
        QueueTutorial(tutorial);
}

void GameFlowManager::QueueTutorial(const Tutorial& tutorial) {
    if (TutorialIsShowing()) {
        if (auto* bubble = ComponentOn<TutorialController>(tutorialCanvas)) {
            bubble->QueueTutorialText(tutorial.tutorialTexts);
            return;
        }
    }
    if (!TutorialUtil::ContainsMatchingTutorial(tutorialQueue, tutorial)) tutorialQueue.push_back(tutorial);
}

void GameFlowManager::TryQueueStory(engine::SceneObject* wenloObject, const Tutorial& tutorial) {
    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    if (!(tutorial.playAlways || !TutorialUtil::ContainsMatchingTutorial(done, tutorial)) ||
        tutorial.tutorialTexts.empty())
        return;
    storyObject = wenloObject;
    QueueTutorial(tutorial);
}

void GameFlowManager::FinishStory() {
    // The use's line or find opens only once the bubble has closed, so it never meets the
    // tutorial's own close.
    if (TutorialIsShowing()) {
        finishStoryPending_ = true;
        return;
    }
    FinishStoryNow();
}

void GameFlowManager::FinishStoryNow() {
    finishStoryPending_ = false;
    engine::SceneObject* object = storyObject;
    storyObject = nullptr;
    if (!object) return;
    auto* controller = object->GetComponent<WenloObjectController>();
    if (!controller) return;
    if (auto* careState = GameState::Instance().FindWenloObjectState(StringHash(controller->definitionID)))
        careState->FinishWenlo(object, false, 1.0f);
}

void GameFlowManager::TryStartTutorial(const Tutorial& tutorial) {
    if (!DebugUI::Assert(state == GameFlowState::Room || state == GameFlowState::Interaction,
                         S("GameFlowManager.TryStartTutorial: In state ") + ToString(state) +
                             ". Should be in Room or Interaction."))
        return;
    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    if (!tutorial.playAlways && TutorialUtil::ContainsMatchingTutorial(done, tutorial)) return;
    WenloMiniGame* mg = state == GameFlowState::Interaction ? CurrentMiniGame() : nullptr;
    if (TutorialUtil::CheckConditions(tutorial, mg)) StartTutorial(tutorial);
}

void GameFlowManager::StartTutorial(const Tutorial& tutorial) {
    if (!DebugUI::Assert(state == GameFlowState::Room || state == GameFlowState::Interaction,
                         S("GameFlowManager.StartTutorial: In state ") + ToString(state) +
                             ". Should be in Room or Interaction."))
        return;
    if (tutorial.tutorialTexts.empty()) return;
    SetMoodBarTappable(false);
    if (state == GameFlowState::Interaction) SetMiniGamePaused(true);
    GameState::Instance().tutorialState.AddToDoneList(tutorial.tutorialID);

    showShareAfterTutorialFinish = false;
    int shareCount = hooks.shareDisplayCount ? hooks.shareDisplayCount() : 0;
    if (tutorial.shareable) {
        if (hooks.showShareButtonWith)
            hooks.showShareButtonWith(tutorial.shareTitle, tutorial.shareDescription, tutorial.shareType);
    } else if (shareCount > 0) {
        if (hooks.hideShareButton) hooks.hideShareButton();
        showShareAfterTutorialFinish = true;
    }

    // The canvas goes on first, so the bubble fades in and the first text starts on a live bubble.
    SetActive(tutorialCanvas, true);
    if (auto* bubble = ComponentOn<TutorialController>(tutorialCanvas)) {
        bubble->isShareable = tutorial.shareable;
        bubble->showShareAfterTutorialFinishes = showShareAfterTutorialFinish;
        bubble->SetTutorialText(tutorial.tutorialTexts);
    }
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Tutorial;
    else roomState = RoomState::Tutorial;
}

const std::vector<TutorialText>* GameFlowManager::StepNextTutorial() {
    if (tutorialQueue.empty()) return nullptr;
    Tutorial next = PopFront(tutorialQueue);
    GameState::Instance().tutorialState.AddToDoneList(next.tutorialID);
    steppedTexts_ = std::move(next.tutorialTexts);
    return &steppedTexts_;
}

void GameFlowManager::CloseTutorial() {
    if (!DebugUI::Assert(TutorialIsShowing(), S("GameFlowManager.CloseTutorial: In state ") + ToString(state) + "(" +
                                                  ToString(roomState) + ") (" + ToString(interactionState) +
                                                  "). Should be in Room or Interaction."))
        return;
    SetActive(tutorialCanvas, false);
    if (state == GameFlowState::Interaction) {
        WenloMiniGame* mg = CurrentMiniGame();
        if (!mg || !mg->hideTopLevelUserInterface) SetTopLevel(true);
        SetMiniGamePaused(false);
        interactionState = InteractionState::Base;
    } else {
        SetMoodBarTappable(true);
        roomState = RoomState::Base;
    }
    if (finishStoryPending_) FinishStoryNow();
}

void GameFlowManager::ForceStartInteractionTuturial(const Tutorial& interactionTutorial) {
    interactionTutorialQueue.clear();
    interactionTutorialQueue.push_back(interactionTutorial);
}

// ---------------------------------------------------------------------------------------------
// Found things

void GameFlowManager::StartFoundSpecificThing(engine::SceneObject* wenloObject, const std::string& specificThingId,
                                              bool allowDuplicate, bool suppressPopup, bool flip) {
    bool alreadyFound = false;
    if (hooks.findUniqueThing) {
        alreadyFound = hooks.findUniqueThing(specificThingId);
    } else {
        const auto& things = GameState::Instance().state.altarState.altarThings;
        alreadyFound = std::any_of(things.begin(), things.end(),
                                   [&](const AltarState::AltarThing& t) { return t.definitionID == specificThingId; });
    }
    if (allowDuplicate || !alreadyFound) StartFoundThing(wenloObject, specificThingId, suppressPopup, flip);
}

void GameFlowManager::StartFoundRandomThing(engine::SceneObject* wenloObject) {
    StartFoundThing(wenloObject, "", false, false);
}

void GameFlowManager::StartFoundThing(engine::SceneObject* wenloObject, const std::string& specificThingId,
                                      bool suppressPopup, bool flip) {
    if (!DebugUI::Assert(state == GameFlowState::Room || state == GameFlowState::Interaction,
                         S("GameFlowManager.StartFound: In state ") + ToString(state) +
                             ". Should be in Room or Interaction."))
        return;
    AltarState::AltarThing* thing = hooks.instantiateThing ? hooks.instantiateThing(wenloObject, specificThingId) : nullptr;
    MoodText foundMoodText;
    engine::Sprite image;
    bool described = thing && !suppressPopup &&
                     (!hooks.describeThing || hooks.describeThing(*thing, foundMoodText, image));
    if (thing && flip) thing->isFlipped = !thing->isFlipped;
    if (thing && suppressPopup) return;
    if (!thing || !described) {
        // The find took the place of the round's line: without it, go on as after an empty line.
        if (state == GameFlowState::Interaction && !suppressPopup) StartVoice("");
        return;
    }
    SetMoodBarTappable(false);
    SetActive(foundThingCanvas, true);
    if (auto* popup = ComponentOn<FoundThingController>(foundThingCanvas)) popup->SetFoundThing(foundMoodText, image);
    if (state == GameFlowState::Interaction) interactionState = InteractionState::FoundThing;
    else roomState = RoomState::FoundThing;
}

void GameFlowManager::TryCloseFoundThing() {
    if (!FoundThingIsShowing()) return;
    if (auto* popup = ComponentOn<FoundThingController>(foundThingCanvas)) {
        popup->TryCloseFoundThing();
        return;
    }
    PreCloseFoundThing();
    CloseFoundThing();
}

void GameFlowManager::PreCloseFoundThing() { PreCloseVoice(); }

void GameFlowManager::CloseFoundThing() {
    if (!DebugUI::Assert(FoundThingIsShowing(), S("GameFlowManager.CloseFoundThing: In state ") + ToString(state) +
                                                    "(" + ToString(roomState) + ") (" + ToString(interactionState) +
                                                    "). Should be in Room or Interaction."))
        return;
    SetActive(foundThingCanvas, false);
    if (state == GameFlowState::Interaction) {
        interactionState = InteractionState::Base;
        WenloMiniGame* mg = CurrentMiniGame();
        if (mg && mg->_shouldExit) CloseInteraction();
    } else {
        SetMoodBarTappable(true);
        roomState = RoomState::Base;
    }
}

// ---------------------------------------------------------------------------------------------
// Main-menu pages

void GameFlowManager::StartMainMenuPage(engine::SceneObject* canvas) {
    SetActive(menuBackgroundCanvas, false);
    SetActive(canvas, true);
    SetMenuButtonInteractable(false);
}

void GameFlowManager::PostStartMainMenuPage(MenuState ms) {
    if (state == GameFlowState::Menu && menuState == MenuState::Base) {
        PreCloseMainMenu();
        CloseMainMenu(GameFlowState::Menu);
    }
    SetTopLevel(false);
    menuState = ms;
    state = GameFlowState::Menu;
}

void GameFlowManager::PreCloseMainMenuPage(MenuState ms) {
    std::string prefix = S("GameManager.PreCloseMainMenuPage(") + ToString(ms) + "): ";
    if (!DebugUI::Assert(state == GameFlowState::Menu, prefix + "In state " + ToString(state) + ". Should be in Menu."))
        return;
    if (!DebugUI::Assert(menuState == ms, prefix + "In menu state " + ToString(menuState) + ". Should be in " +
                                              ToString(ms) + "."))
        return;
    SetTopLevel(true);
    if (auto* mood = MoodManager::Instance()) mood->UpdatePose();
}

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
    state = GameFlowState::Room;
    roomState = RoomState::Base;
    menuState = MenuState::Undefined;
}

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
    if (state == GameFlowState::Menu && menuState == MenuState::RoomOptions) {
        PreCloseMainMenuPage(MenuState::RoomOptions);
        CloseMainMenuPage(roomOptionsCanvas, MenuState::RoomOptions);
        // Closing the page handed the room its controls back; the list still covers it.
        SetMenuButtonInteractable(false);
        SetMoodBarTappable(false);
    }
    SetTopLevel(false);
    roomCustomizationOptionsState = RoomCustomizationOptionsState::Base;
    state = GameFlowState::Menu;
    menuState = MenuState::RoomCustomizationOptions;
}

bool GameFlowManager::RoomCustomizationOptionsGuards(const char* prefix) {
    if (!DebugUI::Assert(state == GameFlowState::Menu,
                         S(prefix) + "In state " + ToString(state) + ". Should be in Menu."))
        return false;
    return DebugUI::Assert(menuState == MenuState::RoomCustomizationOptions,
                           S(prefix) + "In menu state " + ToString(menuState) + ". Should be in RoomCustomizationOptions.");
}

void GameFlowManager::PreCloseRoomCustomizationOptions() {
    if (!RoomCustomizationOptionsGuards("GameManager.PreCloseRoomCustomizationOptions: ")) return;
    SetActive(roomOptionsBackgroundCanvas, false);
    SetTopLevel(true);
    if (auto* mood = MoodManager::Instance()) mood->UpdatePose();
}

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
    roomCustomizationOptionsState = RoomCustomizationOptionsState::Base;
}

// ---------------------------------------------------------------------------------------------
// Interaction sub-menus

void GameFlowManager::PrepareInteractionSubMenu(engine::SceneObject* canvas, bool dimBackgroundOff) {
    if (dimBackgroundOff) SetActive(menuBackgroundCanvas, false);
    SetActive(canvas, true);
    SetMenuButtonInteractable(false);
    // Opened straight from the game: the game waits and the back key stays away until it closes.
    if (state == GameFlowState::Interaction && interactionState == InteractionState::Base) {
        interactionState = InteractionState::Menu;
        SetMiniGamePaused(true);
    }
}

void GameFlowManager::PostStartInteractionSubMenu(InteractionMenuState subState) {
    if (InteractionMenuIsOpen()) {
        PreCloseInteractionMenu(false);
        CloseInteractionMenu();
    }
    SetTopLevel(false);
    state = GameFlowState::Interaction;
    interactionState = InteractionState::Menu;
    interactionMenuState = subState;
}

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

void GameFlowManager::PreCloseInteractionSubMenu() {
    WenloMiniGame* mg = CurrentMiniGame();
    if (!mg || !mg->hideTopLevelUserInterface) SetTopLevel(true);
    SetMiniGamePaused(false);
    // The round starts again so that the new choice takes effect.
    RestartRound();
}

void GameFlowManager::CloseInteractionSubMenu(engine::SceneObject* canvas) {
    SetMenuButtonInteractable(true);
    SetActive(canvas, false);
    state = GameFlowState::Interaction;
    interactionState = InteractionState::Base;
    interactionMenuState = InteractionMenuState::Undefined;
}

void GameFlowManager::StartInteractionCustomizationOptions(CustomizationItemType customizationItemType,
                                                           const std::string& title) {
    if (hooks.prepareCustomizationOptions)
        hooks.prepareCustomizationOptions(interactionCustomizationOptionsCanvas, customizationItemType, title);
    PrepareInteractionSubMenu(interactionCustomizationOptionsCanvas, true);
}

void GameFlowManager::PostStartInteractionCustomizationOptions() {
    PostStartInteractionSubMenu(InteractionMenuState::CustomizationOptions);
    if (currentInteraction) SetMiniGamePaused(true);
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Base;
}

void GameFlowManager::PreCloseInteractionCustomizationOptions() {
    if (!InteractionSubMenuGuards("GameManager.PreCloseInteractionCustomizationOptions: ",
                                  InteractionMenuState::CustomizationOptions, ". Should be in Customization Options."))
        return;
    PreCloseInteractionSubMenu();
}

void GameFlowManager::CloseInteractionCustomizationOptions() {
    if (!InteractionSubMenuGuards("GameManager.CloseInteractionOptions: ", InteractionMenuState::CustomizationOptions,
                                  ". Should be in Customization Options."))
        return;
    CloseInteractionSubMenu(interactionCustomizationOptionsCanvas);
    SetActive(interactionCustomizationOptionsInfoCanvas, false);
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Undefined;
}

bool GameFlowManager::InteractionCustomizationInfoIs(InteractionMenuCustomizationOptionsState sub) const {
    return state == GameFlowState::Interaction && interactionState == InteractionState::Menu &&
           interactionMenuState == InteractionMenuState::CustomizationOptions &&
           interactionMenuCustomizationOptionsState == sub;
}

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
    interactionMenuCustomizationOptionsState = InteractionMenuCustomizationOptionsState::Base;
}

void GameFlowManager::StartToggleOptions(OptionsItemType optionsType, const std::string& title,
                                         const std::vector<std::string>& items, const std::string& currentItem) {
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
    if (!InteractionSubMenuGuards("GameManager.PreCloseToggleOptions: ", InteractionMenuState::ToggleOptions,
                                  ". Should be in Toggle Options."))
        return;
    PreCloseInteractionSubMenu();
}

void GameFlowManager::CloseToggleOptions() {
    if (!InteractionSubMenuGuards("GameManager.CloseToggleOptions: ", InteractionMenuState::ToggleOptions,
                                  ". Should be in Toggle Options."))
        return;
    CloseInteractionSubMenu(toggleOptionsCanvas);
}

void GameFlowManager::StartTextInputMenu(const std::string& title, int characterLimit,
                                         std::function<void(const std::string&)> onSubmitText,
                                         std::function<void()> onTextCancel, const std::string& submitButtonText) {
    if (auto* menu = ComponentOn<TextInputMenu>(textInputCanvas))
        menu->Initialize(title, submitButtonText, std::move(onSubmitText), std::move(onTextCancel), characterLimit);
    PrepareInteractionSubMenu(textInputCanvas, false);
}

void GameFlowManager::PostStartTextInputMenu() { PostStartInteractionSubMenu(InteractionMenuState::TextInput); }

void GameFlowManager::PreCloseTextInputMenu() {
    if (!InteractionSubMenuGuards("GameManager.PreCloseTextInputMenu: ", InteractionMenuState::TextInput,
                                  ". Should be in Text Input."))
        return;
    PreCloseInteractionSubMenu();
}

void GameFlowManager::CloseTextInputMenu() {
    if (!InteractionSubMenuGuards("GameManager.CloseTextInputMenu: ", InteractionMenuState::TextInput,
                                  ". Should be in Text Input."))
        return;
    CloseInteractionSubMenu(textInputCanvas);
}

// ---------------------------------------------------------------------------------------------
// Nested menus

void GameFlowManager::StartNestedMenu(engine::SceneObject* menu) {
    SetActive(menuBackgroundCanvas, false);
    SetActive(menu, true);
    if (auto* group = menu ? menu->GetComponent<engine::CanvasGroup>() : nullptr)
        WenloUtil::FadeCanvas(*this, group, group->alpha, 1, Menu::FADE_TIME, false);
    // With the interaction menu still up, post-start closes it first and then takes over.
    if (!InteractionMenuIsOpen()) interactionState = InteractionState::Nested;
    if (menuButton) SetActive(menuButton->Owner(), false);
}

void GameFlowManager::PostStartNestedMenu() {
    if (InteractionMenuIsOpen()) {
        PreCloseInteractionMenu(true);
        CloseInteractionMenu();
    }
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Nested;
    SetTopLevel(false);
    SetMiniGamePaused(true);
}

void GameFlowManager::PreCloseNestedMenu(bool showTopLevelUI) {
    SetTopLevel(showTopLevelUI);
    SetMiniGamePaused(false);
}

void GameFlowManager::CloseNestedMenu(engine::SceneObject* menu) {
    SetActive(menuBackgroundCanvas, true);
    if (auto* group = menu ? menu->GetComponent<engine::CanvasGroup>() : nullptr)
        WenloUtil::FadeCanvas(*this, group, group->alpha, 0, Menu::FADE_TIME, true);
    else
        SetActive(menu, false);
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Base;
    if (menuButton) SetActive(menuButton->Owner(), true);
}

// ---------------------------------------------------------------------------------------------
// Other

void GameFlowManager::ExitApplication() {
    if (auto* manager = GameStateManager::Instance()) manager->SaveGame();
    if (auto* app = engine::Services::Current().app) app->Quit();
}

void GameFlowManager::OnSocialMediaButtonClick(const std::string& url) {
    if (auto* browser = engine::Services::Current().browser) browser->OpenURL(url);
}

void GameFlowManager::TakeScreenshot(const std::string& title, const std::string& text, bool instagramButton) {
    if (hooks.takeScreenshot) hooks.takeScreenshot(title, text, instagramButton);
}

}  // namespace wenlo
