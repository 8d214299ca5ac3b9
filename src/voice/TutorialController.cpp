/*
 * Plays a list of tutorial texts in the voice box, one per step, together with the arrow, object,
 * pause and scroll changes each text asks for. StartText shows the text at textIndex through the
 * typer or the fader, and their end notices start the pulsing hint. NextStep first completes a
 * text still appearing, then advances, then asks the game flow for another list. When there is
 * none, the box fades out in the Success state and Update closes the tutorial.
 */
#include "voice/TutorialController.h"

#include "analytics/WenloAnalytics.h"
#include "audio/AudioManager.h"
#include "care/MoodManager.h"
#include "care/WenloObjectController.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "voice/TextFader.h"
#include "voice/TextTyper.h"
#include "voice/TutorialManager.h"

namespace wenlo {

void TutorialController::SetTutorialText(const std::vector<TutorialText>& texts) {
    tutorialTexts.clear();
    SetArrowsAlpha(0);
    tutorialTexts = texts;
    textIndex = 0;
    StartText();
}

// Nothing starts here: NextStep reaches the added texts once textIndex has passed those before
// them.
void TutorialController::QueueTutorialText(const std::vector<TutorialText>& texts) {
    tutorialTexts.insert(tutorialTexts.end(), texts.begin(), texts.end());
}

void TutorialController::OnEnable() { StartActive(); }

void TutorialController::OnDisable() {
    ClearText();
    state = State::Wait;
}

void TutorialController::StartActive() {
    // StartText comes here for each text, so the state check keeps the box from fading in again
    // between two lines. A text started during Success does fade it in and ends the countdown,
    // which Update runs only in that state.
    if (FADE_IN_TIME > 0 && state != State::Active) {
        for (engine::Graphic* g : {static_cast<engine::Graphic*>(backgroundImage), static_cast<engine::Graphic*>(voiceBox),
                                   static_cast<engine::Graphic*>(voiceText)}) {
            if (!g) continue;
            g->SetCrossFadeAlpha(0.01f);
            g->CrossFadeAlpha(1, FADE_IN_TIME);
        }
    }
    state = State::Active;
}

void TutorialController::StartText() {
    if (textIndex < 0 || textIndex >= static_cast<int>(tutorialTexts.size())) return;
    // A copy: the flow operations below may queue more texts onto the list.
    const TutorialText text = tutorialTexts[textIndex];
    auto* flow = GameFlowManager::Instance();

    engine::SceneObject* previousArrow = activeArrow;
    // An index outside the list means no arrow: with two arrows, both -1 and 2 give null.
    activeArrow = text.arrowIndex >= 0 && text.arrowIndex < static_cast<int>(arrows.size()) ? arrows[text.arrowIndex]
                                                                                             : nullptr;
    engine::Vec2 arrowPosition{text.arrowPosition.x, text.arrowPosition.y};

    if (text.displayType == TextDisplayType::Type && typer) {
        // An arrow used by both texts is left visible and only moved.
        if (previousArrow && previousArrow != activeArrow) SetArrowAlpha(previousArrow, 0);
        if (activeArrow) {
            activeArrow->Transform().anchoredPosition = arrowPosition;
            SetArrowAlpha(activeArrow, 1);
        }
        typer->StartText(text.tutorialText);
        ClearHint();
    } else if (text.displayType == TextDisplayType::Fade && fader) {
        // The fader gets both arrows and the new position instead of having them set here, so that
        // they change in step with the text.
        fader->arrowOut = previousArrow;
        fader->arrowIn = activeArrow;
        fader->arrowInPosition = arrowPosition;
        fader->StartText(text.tutorialText, textColor);
        ClearHint();
    } else {
        // With no typer or fader at work no end notice will come, so the hint starts at once.
        StartHint();
    }

    if (text.showTopLevel && flow && flow->topLevelUserInterfaceCanvas) {
        auto* top = flow->topLevelUserInterfaceCanvas->GetComponent<engine::Canvas>();
        const engine::Canvas* own = engine::Canvas::SortingCanvasOf(Owner());
        // One above this bubble's own canvas: an own order of 10 gives 11. It stays raised over
        // the following texts until ClearText puts topLevelSort back.
        if (top) top->sortingOrder = (own ? own->sortingOrder : 0) + 1;
    }

    if (flow) {
        // Pausing wins when a text sets both flags; with neither, the flow keeps its current
        // setting.
        if (text.pauseIntroductionTutorials) flow->pauseIntroductionTutorials = true;
        else if (text.unpauseIntroductionTutorials) flow->pauseIntroductionTutorials = false;
    }

    if (auto* manager = TutorialManager::Instance()) {
        if (text.showObjectsA)
            for (auto* o : manager->tutorialObjectsA) ShowObject(o);
        if (text.showObjectsB)
            for (auto* o : manager->tutorialObjectsB) ShowObject(o);
        // Hiding follows showing, so an object in both lists ends hidden when one list is shown
        // and the other hidden.
        if (text.hideObjectsA)
            for (auto* o : manager->tutorialObjectsA)
                if (o) o->SetActive(false);
        if (text.hideObjectsB)
            for (auto* o : manager->tutorialObjectsB)
                if (o) o->SetActive(false);
        // A position of (0, 0) means no scrolling, so a text cannot ask for exactly that point.
        if (text.scrollPosition.x != 0 || text.scrollPosition.y != 0)
            manager->ScrollTo({text.scrollPosition.x, text.scrollPosition.y});
    }

    if (auto* mood = MoodManager::Instance()) {
        if (text.pauseMoodManager) mood->SetPause(true);
        else if (text.unpauseMoodManager) mood->SetPause(false);
    }

    if (text.finishStory && flow) flow->FinishStory();

    StartActive();
}

void TutorialController::NextStep() {
    // Steps are ignored while the box fades out, so the closing cannot be started twice.
    if (state == State::Success) return;
    if (textIndex >= 0 && textIndex < static_cast<int>(tutorialTexts.size())) {
        const TutorialText& current = tutorialTexts[textIndex];
        // A tap while the text is still appearing only completes it.
        bool completed = (current.displayType == TextDisplayType::Type && typer && typer->NextStep()) ||
                         (current.displayType == TextDisplayType::Fade && fader && fader->NextStep());
        // A typer completed by a tap has its sequence stopped and sends no end notice, so the hint
        // has to be started here.
        if (completed) {
            StartHint();
            return;
        }
    }
    ++textIndex;
    if (auto* audio = AudioManager::Instance()) audio->PlayTutorialClick();
    if (textIndex < static_cast<int>(tutorialTexts.size())) {
        ClearHint();
        StartText();
        return;
    }
    auto* flow = GameFlowManager::Instance();
    // The flow is asked only after the last text of the list; without a flow, or with no further
    // list, the tutorial ends.
    const std::vector<TutorialText>* next = flow ? flow->StepNextTutorial() : nullptr;
    if (next) {
        ClearHint();
        SetTutorialText(*next);
    } else {
        StartSuccess();
    }
}

void TutorialController::StartSuccess() {
    // The countdown and the fades share one duration, so the box has faded by the time Update
    // closes the tutorial.
    successTimer = SUCCESS_TIME;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(backgroundImage), static_cast<engine::Graphic*>(voiceBox),
                               static_cast<engine::Graphic*>(voiceText)})
        if (g) g->CrossFadeAlpha(0, SUCCESS_TIME);
    SetArrowAlpha(activeArrow, 0);
    state = State::Success;
}

void TutorialController::Update(float dt) {
    if (state != State::Success) return;
    successTimer -= dt;
    if (successTimer > 0) return;
    state = State::Wait;
    // Both flags are read before CloseTutorial, so the share button follows their values from
    // before the close, whatever the close changes.
    bool hideShare = isShareable;
    bool showShare = showShareAfterTutorialFinishes;
    if (auto* flow = GameFlowManager::Instance()) flow->CloseTutorial();
    tutorialTexts.clear();
    state = State::Wait;
    // Hiding goes first, so with both flags set the show request is the last one made.
    if (hideShare && GameFlowManager::hooks.hideShareButton) GameFlowManager::hooks.hideShareButton();
    if (showShare && GameFlowManager::hooks.showShareButton) GameFlowManager::hooks.showShareButton();
}

void TutorialController::StartHint() {
    if (endFader) endFader->StartText(endTextText, hintColor);
}

void TutorialController::ClearHint() {
    if (endFader) endFader->ClearText();
}

void TutorialController::ClearText() {
    if (typer) typer->ClearText();
    if (fader) fader->ClearText();
    if (endFader) endFader->ClearText();
    SetArrowsAlpha(0);
    auto* flow = GameFlowManager::Instance();
    if (flow && flow->topLevelUserInterfaceCanvas)
        if (auto* top = flow->topLevelUserInterfaceCanvas->GetComponent<engine::Canvas>()) top->sortingOrder = topLevelSort;
}

void TutorialController::OnTextTyperEnd(engine::SceneObject*) { StartHint(); }

void TutorialController::OnTextFaderEnd(engine::SceneObject* sender) {
    if (endFader && sender == endFader->Owner()) {
        // Each finished hint fade starts the next, which makes the hint pulse. ClearHint breaks
        // the loop by emptying textToFadeIn; a blank hint text is trimmed to empty and ends it
        // too.
        if (!endFader->textToFadeIn.empty()) StartHint();
        return;
    }
    // The sender is compared because end notices from any text effect on this object or below it
    // arrive here.
    if (fader && sender == fader->Owner()) StartHint();
}

void TutorialController::SetArrowsAlpha(float alpha) {
    for (auto* arrow : arrows) SetArrowAlpha(arrow, alpha);
}

void TutorialController::SetArrowAlpha(engine::SceneObject* arrow, float alpha) {
    if (!arrow) return;
    // Only the alpha changes, so the image keeps its colour.
    if (auto* image = arrow->GetComponent<engine::Image>()) image->color.a = alpha;
}

void TutorialController::ShowObject(engine::SceneObject* obj) {
    if (!obj) return;
    obj->SetActive(true);
    // Must follow SetActive, because MarkAsUnlocked skips objects that are not active in the
    // hierarchy.
    MarkAsUnlocked(obj);
}

void TutorialController::MarkAsUnlocked(engine::SceneObject* obj) {
    if (!obj || !obj->ActiveInHierarchy() || !obj->Parent()) return;
    auto* controller = obj->Parent()->GetComponent<WenloObjectController>();
    // The flag sits on the parent's controller, so showing several of its children, or one child
    // repeatedly, reports a single unlock while it stays set.
    if (!controller || controller->unlockedThisPlaySession) return;
    controller->unlockedThisPlaySession = true;
    WenloAnalytics::ObjectUnlock(WenloObjectController::GetItemId(controller),
                                 WenloObjectController::GetMiniGameId(controller));
}

}  // namespace wenlo
