/*
 * Moves the player between the room and an interaction and decides when queued tutorials and voice
 * lines may show. Update reads the queues only in a Base sub-state, so nothing new is taken from
 * them while an overlay holds another sub-state. StartInteraction refills the interaction queues
 * and leaves the room, the two fade callbacks switch the main canvas off and on around the
 * interaction, and CloseInteraction restores the room. These transitions set the sub-state of the
 * side being left to Undefined, so state and the two sub-states must change together.
 */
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
#include "flow/GameFlowManagerHelpers.h"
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
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "voice/TutorialController.h"
#include "voice/TutorialUtil.h"
#include "voice/VoiceController.h"

// The flow's life, its queries and small helpers, the queues, and the room and interaction states.

namespace wenlo {

using namespace gameflow;

// Looked up on each call and not cached; callers must test the result for null.
GameFlowManager* GameFlowManager::Instance() { return engine::FindSceneInstance<GameFlowManager>(); }

// ---------------------------------------------------------------------------------------------
// Lifecycle

void GameFlowManager::Awake() {
    TutorialState::onTutorialDone = [](const std::string& id) { WenloAnalytics::TutorialDone(id); };
    // The callback finds the manager anew each time instead of capturing this one, so it holds no
    // pointer that could outlive the scene, and answers false when there is no manager.
    GameStateManager::isRoomFree = [] {
        GameFlowManager* flow = Instance();
        return flow && flow->state == GameFlowState::Room && flow->roomState == RoomState::Base;
    };
    auto& services = engine::Services::Current();
    // The seed is the low 32 bits of the clock's ticks, so runs differ; without a clock the
    // generator is left as it was.
    if (services.random && services.clock)
        services.random->Seed(static_cast<uint32_t>(static_cast<uint64_t>(services.clock->UtcNowTicks()) & 0xffffffffu));
    // Read once, here: the hook must be installed before Awake for it to create the dialog.
    if (hooks.createPrivacyDialog) privacyDialog = hooks.createPrivacyDialog(*this);
}

void GameFlowManager::Start() {
    state = GameFlowState::Room;
    roomState = RoomState::Base;
}

void GameFlowManager::Update(float dt) {
    // While the dialog is up no queue is read, the room timer stands still and the back key is
    // ignored.
    if (hooks.privacyDialogIsOpen && hooks.privacyDialogIsOpen()) return;

    if (state == GameFlowState::Interaction && interactionState == InteractionState::Base) {
        TryInteractionTutorials();
    } else if (state == GameFlowState::Room && roomState == RoomState::Base) {
        // Feedback goes first because it fills the introduction queue, which the next call can
        // then read in the same frame.
        ProcessProgressionFeedback();
        TryRoomTutorials();
    }

    if (state == GameFlowState::Room) {
        // The sub-state is read afresh, since the calls above may have started a tutorial; in that
        // case the mood's pause is left as it is.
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
    // StartInteraction may have stored the mini-game's canvas object instead of its own, so the
    // mini-game can sit above or below currentInteraction. Both directions are searched, parents
    // first.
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
    // Told between the two switches, so that whatever starts when the interaction comes back on
    // finds the next round prepared.
    if (auto* careState = CareStateOf(mg)) careState->OnRestartMiniGame();
    SetActive(currentInteraction, true);
}

float GameFlowManager::MenuFadeTime() const {
    // Uses the main menu's own fade time so that the button keeps pace with it; 0.33 seconds
    // serves when the canvas or its MainMenu is absent.
    auto* menu = ComponentOn<MainMenu>(mainMenuCanvas);
    return menu ? menu->FADE_TIME : 0.33f;
}

void GameFlowManager::FadeMenuButton(float to) {
    // Starts from the button's present alpha, so a fade to 1 that interrupts another at 0.4 goes
    // on from 0.4 without a jump.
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
        // Stopped first, or a running fade would go on writing its own alpha over the 0 set below.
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
    // These wait until the mini-game reports that it is mid-interaction, and come after the
    // interaction's opening tutorials. The result says that an entry was taken from a queue.
    if (!midInteractionTutorialQueue.empty() && mg && mg->_midInteraction) {
        TryStartTutorial(PopFront(midInteractionTutorialQueue));
        return true;
    }
    return false;
}

void GameFlowManager::TryRoomTutorials() {
    // Serves one entry a call, by fixed priority: general tutorials, those kept for after an
    // interaction, then introductions unless they are paused. Voice lines wait until none of these
    // can be served, so one tutorial and two lines take three calls. Paused introductions do not
    // hold the lines back.
    std::vector<Tutorial>* queue = nullptr;
    if (!tutorialQueue.empty()) queue = &tutorialQueue;
    else if (!postInteractionTutorialQueue.empty()) queue = &postInteractionTutorialQueue;
    else if (!pauseIntroductionTutorials && !introductionTutorialQueue.empty()) queue = &introductionTutorialQueue;
    if (queue) {
        TryStartTutorial(PopFront(*queue));
        return;
    }
    if (!voiceQueue.empty()) {
        // Copied because the erase destroys the queued string, and removed before the start so
        // that StartVoice finds the queue without it.
        std::string text = voiceQueue.front();
        voiceQueue.erase(voiceQueue.begin());
        StartVoice(text);
    }
}

namespace {

// The saved progression record at this address, or null: the queue must never reach a record
// that a new game state has replaced.
ProgressionItemState* SavedProgressionItem(const ProgressionItemState* item) {
    // Only addresses are compared; the queued pointer is not read through, as its record may be
    // gone. A record kept outside the places searched here would be dropped from the queue without
    // a message.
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
            // An object that is not in the scene, or has no introduction, keeps needsFeedback. The
            // queue is still emptied at the end, so such an object is looked at again only when
            // its record is queued anew.
            if (!definition || definition->configValues.introductionTutorial.tutorialTexts.empty()) continue;
            const Tutorial& introduction = definition->configValues.introductionTutorial;
            // Objects sharing an introduction queue it once: for three of them one tutorial is
            // added, and all three flags are cleared.
            if (!TutorialUtil::ContainsMatchingTutorial(introductionTutorialQueue, introduction))
                introductionTutorialQueue.push_back(introduction);
            object.needsFeedback = false;
        }
    }
    progressionFeedbackQueue.clear();
}

void GameFlowManager::QueueProgressionFeedback(const ProgressionItemState& itemState) {
    // Stores the address without looking for duplicates. A record queued twice adds nothing on its
    // second pass, since the first has cleared the flags of the objects it introduced.
    progressionFeedbackQueue.push_back(&itemState);
}

void GameFlowManager::TryCancelProgressionFeedback(const ProgressionItemState& itemState) {
    // Matches by address and removes every entry for this record, not just the first.
    std::erase(progressionFeedbackQueue, &itemState);
}

void GameFlowManager::ClearProgressionFeedbackQueue() { progressionFeedbackQueue.clear(); }

// ---------------------------------------------------------------------------------------------
// Room and interaction

void GameFlowManager::StartInteraction(engine::SceneObject* interactionObject, const Tutorial& interactionTutorial,
                                       const Tutorial& midInteractionTutorial,
                                       const Tutorial& postInteractionTutorial) {
    // Both refusals come before the first change, so a refused call leaves the room as it was.
    if (!DebugUI::Assert(state == GameFlowState::Room,
                         S("GameFlowManager.StartInteraction: In state ") + ToString(state) + ". Should be in Room."))
        return;
    auto* mg = interactionObject ? interactionObject->GetComponentInChildren<WenloMiniGame>(true) : nullptr;
    if (!mg) {
        DebugUI::LogError("GameFlowManager.StartInteraction: no mini-game under " +
                          (interactionObject ? interactionObject->Name() : std::string("(none)")) + ".");
        return;
    }
    // The object switched on and off is the owner of the mini-game's canvas if it has one, else
    // the mini-game's own; it need not be the object passed in.
    currentInteraction = mg->interactionCanvas ? mg->interactionCanvas->Owner() : mg->Owner();

    SetMoodBarTappable(false);
    if (mg->hideTopLevelUserInterface) SetTopLevel(false);
    // Stays off until OnInteractionFadeIn, so the button cannot be used during the change.
    SetMenuButtonInteractable(false);

    SetActive(currentInteraction, true);
    SetMainCanvasInteractable(false);

    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    // Clearing first keeps leftovers of an earlier interaction from showing in this one. A
    // tutorial already done is queued again only if it is marked playAlways.
    auto refill = [&](std::vector<Tutorial>& queue, const Tutorial& tutorial) {
        queue.clear();
        if (tutorial.playAlways || !TutorialUtil::ContainsMatchingTutorial(done, tutorial)) queue.push_back(tutorial);
    };
    refill(interactionTutorialQueue, interactionTutorial);
    refill(midInteractionTutorialQueue, midInteractionTutorial);
    // Whether it was already done is judged now, but the entry is read by TryRoomTutorials once
    // the room is back.
    refill(postInteractionTutorialQueue, postInteractionTutorial);

    WenloAnalytics::Parameters settings;
    // An unset hook gives an empty name, so both settings are in the report either way.
    settings["bedroomDuvet"] = hooks.chosenItemName ? hooks.chosenItemName(CustomizationItemType::BedroomDuvet) : "";
    settings["bedroomRug"] = hooks.chosenItemName ? hooks.chosenItemName(CustomizationItemType::BedroomRug) : "";
    WenloAnalytics::BedroomEnd(bedroomPlayTimer, settings);
    // The timer grows only in the Room state: 40 seconds in the room, an interaction and 25 more
    // seconds are reported as 40 and then 25.
    bedroomPlayTimer = 0;

    state = GameFlowState::Interaction;
    roomState = RoomState::Undefined;
    interactionState = InteractionState::Base;
}

void GameFlowManager::OnInteractionFadeIn() {
    // StartInteraction only made the main canvas non-interactable; here it goes off altogether.
    SetActive(mainCanvas, false);
    SetMenuButtonInteractable(true);
}

void GameFlowManager::OnInteractionFadeOut() {
    SetMenuButtonInteractable(false);
    // Shows the room again but leaves it non-interactable and the state unchanged;
    // CloseInteraction sees to both.
    SetActive(mainCanvas, true);
    if (hooks.onReturnToRoom) hooks.onReturnToRoom();
}

void GameFlowManager::RestartInteraction() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.RestartInteraction: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    // The tutorial queues are not refilled as in StartInteraction, so a restarted round shows only
    // what is still queued.
    RestartRound();
    state = GameFlowState::Interaction;
    roomState = RoomState::Undefined;
    interactionState = InteractionState::Base;
}

void GameFlowManager::CloseInteraction() {
    if (!DebugUI::Assert(state == GameFlowState::Interaction, S("GameFlowManager.CloseInteraction: In state ") +
                                                                  ToString(state) + ". Should be in Interaction."))
        return;
    // Restores everything StartInteraction may have changed, without asking what it did: the
    // top-level interface is switched on even if this mini-game had not hidden it.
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
        // The entry stays queued while StartTutorial runs, and the copy keeps its argument valid
        // if that call changes the queue. The queue is tested again afterwards because erasing
        // from an empty vector is undefined.
        Tutorial first = tutorialQueue.front();
        StartTutorial(first);
        if (!tutorialQueue.empty()) tutorialQueue.erase(tutorialQueue.begin());
    }
}

void GameFlowManager::CloseCurrentInteraction() {
    // Only raises the event and changes no state itself; the closing is up to the listeners, and
    // without one nothing happens.
    if (OnCloseInteraction.ListenerCount() > 0) OnCloseInteraction.Raise();
}

// Drops all listeners, so CloseCurrentInteraction has no effect until something subscribes again.
void GameFlowManager::ClearCurrentInteraction() { OnCloseInteraction.Clear(); }

// ---------------------------------------------------------------------------------------------
// Other

void GameFlowManager::ExitApplication() {
    // Saved first, as nothing after Quit can be relied on to run.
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
