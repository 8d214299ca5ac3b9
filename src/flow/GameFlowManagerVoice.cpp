/*
 * Lays a line of voice, a tutorial or a found thing over the room or a running interaction, and
 * takes it down again. Opening one shows its canvas and records it in roomState or
 * interactionState, whichever state selects; closing asserts that record, hides the canvas and
 * sets the same field back to Base. Voice and found things close in two steps: a PreClose that may
 * restart the round or refresh the pose, then a Close that frees the controls. Tutorials that
 * cannot show yet wait in tutorialQueue, and a story's result waits in storyObject until no
 * tutorial is showing.
 */
#include "flow/GameFlowManager.h"

#include <algorithm>

#include "care/MoodManager.h"
#include "care/WenloObjectController.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "flow/FoundThingController.h"
#include "flow/GameFlowManagerHelpers.h"
#include "flow/InteractionMenu.h"
#include "flow/MainMenu.h"
#include "flow/Menu.h"
#include "minigame/WenloMiniGame.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "voice/TextTrim.h"
#include "voice/TutorialController.h"
#include "voice/TutorialUtil.h"
#include "voice/VoiceController.h"

// The voice bubble, the tutorials and found things.

namespace wenlo {

using namespace gameflow;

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
            // With no current mini-game there is nothing to restart, so the interaction closes.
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
    // A voice opened over the main menu changes neither field here; PostStartVoice records it once
    // the menu has closed.
    if (state == GameFlowState::Interaction) interactionState = InteractionState::Voice;
    else if (state == GameFlowState::Room) roomState = RoomState::Voice;
}

// Second half of a voice begun over the main menu: it closes the menu and turns the state into
// Room with Voice, so that CloseVoice later takes the room's path. In any other state it returns
// untouched, so a second call does nothing.
void GameFlowManager::PostStartVoice() {
    if (state != GameFlowState::Menu || menuState != MenuState::Base) return;
    PreCloseMainMenu();
    CloseMainMenu();
    // Written after both close calls, so these values stand whatever closing the menu left in the
    // two fields.
    state = GameFlowState::Room;
    roomState = RoomState::Voice;
    // Closing the menu gave the room its controls back; the voice still covers it.
    SetMenuButtonInteractable(false);
    SetMoodBarTappable(false);
}

// Closes the bubble at once and stays quiet when no voice is showing, where CloseVoice would
// assert. PreCloseVoice is not part of this path, so no round restarts and no pose is refreshed
// here.
void GameFlowManager::TryCloseVoice() {
    if (!VoiceIsShowing()) return;
    // No fade-out runs, so the dimming goes with the bubble.
    HideBackground();
    CloseVoice();
}

// Runs while the overlay still counts as open, for the voice and, through PreCloseFoundThing, for
// found things. Only _shouldRestart is answered here; _shouldExit waits for
// ReturnToBaseAfterOverlay, after the canvas is hidden.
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
    // Comes before the return to Base, because that step may close the whole interaction, and
    // whatever the closing does to the button must not be overwritten.
    SetMenuButtonInteractable(true);
    ReturnToBaseAfterOverlay();
}

// ---------------------------------------------------------------------------------------------
// Tutorials

void GameFlowManager::TryQueueTutorial(const Tutorial& tutorial) {
    // A tutorial already done passes only with playAlways, and one without texts never passes,
    // playAlways or not.
    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    if ((tutorial.playAlways || !TutorialUtil::ContainsMatchingTutorial(done, tutorial)) &&
        !tutorial.tutorialTexts.empty())
        QueueTutorial(tutorial);
}

// While a tutorial is showing, the new texts go straight to its bubble and tutorialQueue stays as
// it is. Otherwise the tutorial is appended unless a matching one already waits, so queueing the
// same one twice in a row leaves one entry. A canvas without a TutorialController also falls back
// to the queue.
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
    // Set only once the tutorial has passed the checks, so a refused story leaves the earlier
    // object in place. An accepted one replaces it, since a single story can be pending.
    storyObject = wenloObject;
    QueueTutorial(tutorial);
}

// Asks for the result of the story held in storyObject. Under an open tutorial it just raises
// finishStoryPending_, which CloseTutorial reads as its last step.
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
    // Flag and object are cleared before any work, so a call that leads back here finds no object
    // and the story cannot finish twice.
    finishStoryPending_ = false;
    engine::SceneObject* object = storyObject;
    storyObject = nullptr;
    if (!object) return;
    auto* controller = object->GetComponent<WenloObjectController>();
    if (!controller) return;
    if (auto* careState = GameState::Instance().FindWenloObjectState(StringHash(controller->definitionID)))
        careState->FinishWenlo(object, false, 1.0f);
}

// Puts the done list and the tutorial's conditions in front of StartTutorial, which checks neither
// itself. In the room the conditions are evaluated with a null mini-game.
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
    // Leaves before anything has changed: past this point the mini-game is paused, and
    // CloseTutorial is what resumes it.
    if (tutorial.tutorialTexts.empty()) return;
    SetMoodBarTappable(false);
    if (state == GameFlowState::Interaction) SetMiniGamePaused(true);
    // Entered on opening rather than on closing, so a tutorial cut short still counts as done.
    GameState::Instance().tutorialState.AddToDoneList(tutorial.tutorialID);

    // Reset each time so the last tutorial's value does not carry over. A shareable tutorial shows
    // the button with its own title and description. For any other, a share count of 2 hides the
    // button and sets the flag, which the bubble receives below; a count of 0, also used when the
    // hook is missing, leaves both alone.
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

// Takes the front tutorial off the queue, marks it done and hands out its texts, or returns null
// when the queue is empty. The texts move into the member steppedTexts_ because the local tutorial
// dies on return; the pointer's contents are replaced by the next call that finds a tutorial.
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
        // The top level returns unless the mini-game wants it hidden; with no current mini-game it
        // returns too.
        if (!mg || !mg->hideTopLevelUserInterface) SetTopLevel(true);
        SetMiniGamePaused(false);
        interactionState = InteractionState::Base;
    } else {
        SetMoodBarTappable(true);
        roomState = RoomState::Base;
    }
    // Has to be last: the story may open a voice or a find, and the Base written above would then
    // wipe out that overlay's sub-state.
    if (finishStoryPending_) FinishStoryNow();
}

// Replaces everything waiting in interactionTutorialQueue with this one tutorial; nothing is
// opened here.
void GameFlowManager::ForceStartInteractionTuturial(const Tutorial& interactionTutorial) {
    interactionTutorialQueue.clear();
    interactionTutorialQueue.push_back(interactionTutorial);
}

// ---------------------------------------------------------------------------------------------
// Found things

void GameFlowManager::StartFoundSpecificThing(engine::SceneObject* wenloObject, const std::string& specificThingId,
                                              bool allowDuplicate, bool suppressPopup, bool flip) {
    bool alreadyFound = false;
    // The hook's answer takes precedence, and the altar's own list is searched only without it. An
    // already found thing stops here unless allowDuplicate is set.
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
    // The thing is made before the popup is considered, so suppressPopup hides the announcement
    // and not the find.
    AltarState::AltarThing* thing = hooks.instantiateThing ? hooks.instantiateThing(wenloObject, specificThingId) : nullptr;
    MoodText foundMoodText;
    engine::Sprite image;
    // The order of the tests matters: describeThing is never asked about a null thing or one whose
    // popup is suppressed. Without that hook the popup opens with the default text and image.
    bool described = thing && !suppressPopup &&
                     (!hooks.describeThing || hooks.describeThing(*thing, foundMoodText, image));
    // Toggles rather than sets, so a thing made already flipped turns back. It stands before both
    // returns, so a suppressed find is flipped as well.
    if (thing && flip) thing->isFlipped = !thing->isFlipped;
    if (thing && suppressPopup) return;
    // A find that cannot be made shows nothing; the caller goes on to its next line.
    if (!thing || !described) return;
    SetMoodBarTappable(false);
    SetActive(foundThingCanvas, true);
    if (auto* popup = ComponentOn<FoundThingController>(foundThingCanvas)) popup->SetFoundThing(foundMoodText, image);
    if (state == GameFlowState::Interaction) interactionState = InteractionState::FoundThing;
    else roomState = RoomState::FoundThing;
}

// Leaves the closing to the popup's controller when there is one; otherwise both closing steps run
// here at once, in their usual order.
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

// Unlike CloseVoice it leaves the menu button alone, as StartFoundThing never disabled it.
void GameFlowManager::CloseFoundThing() {
    if (!DebugUI::Assert(FoundThingIsShowing(), S("GameFlowManager.CloseFoundThing: In state ") + ToString(state) +
                                                    "(" + ToString(roomState) + ") (" + ToString(interactionState) +
                                                    "). Should be in Room or Interaction."))
        return;
    SetActive(foundThingCanvas, false);
    ReturnToBaseAfterOverlay();
}

// The voice or a found thing has closed: the interaction or the room is free again, and an
// interaction whose game asked to end closes.
void GameFlowManager::ReturnToBaseAfterOverlay() {
    if (state == GameFlowState::Interaction) {
        // Base comes first, so CloseInteraction starts from an interaction with no overlay
        // recorded.
        interactionState = InteractionState::Base;
        WenloMiniGame* mg = CurrentMiniGame();
        if (mg && mg->_shouldExit) CloseInteraction();
    } else {
        SetMoodBarTappable(true);
        roomState = RoomState::Base;
    }
}

}  // namespace wenlo
