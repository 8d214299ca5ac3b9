/*
 * Runs the fades and the care object's bookkeeping around a mini-game's rounds. Enabling the host
 * gathers its canvas groups and starts the fade-in; the game then calls FinishMiniGame or
 * CancelMiniGame, which stops that fade, fades out and only afterwards finishes or cancels the
 * care object. Entering and leaving fade the whole layers in `canvases`, while a restart fades
 * just the `panels` inside them. OnStartMiniGame or OnRestartMiniGame has to set `_firstRound`
 * before the fade-in reads it, and `fadeState` tells each fade whether it is still the current
 * one.
 */
#include "minigame/WenloMiniGame.h"

#include <utility>

#include "analytics/WenloAnalytics.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "minigame/MiniGameFlow.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

namespace wenlo {

using engine::CanvasGroup;
using engine::Sequence;

namespace {

// Runs the fade of every group through the shared fade registry, so that a later fade of the
// same layer (this host's or anyone's) replaces it, and waits until it is over.
Sequence FadeGroups(engine::Component& owner, std::vector<CanvasGroup*> groups, float startAlpha, float endAlpha,
                    float duration) {
    engine::SequenceHandle fade = WenloUtil::FadeCanvases(owner, groups, startAlpha, endAlpha, duration);
    // A fade that is already over is not waited for, and the caller goes straight on.
    if (owner.IsSequenceRunning(fade)) co_await WenloUtil::WaitForSequence(owner, fade);
}

void StopFades(const std::vector<CanvasGroup*>& groups) {
    for (CanvasGroup* g : groups) engine::Fades::StopFor(g);
}

void SetAlpha(CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

}  // namespace

const char* WenloMiniGame::ToString(FadeState state) {
    switch (state) {
        case FadeState::FadeIn: return "FadeIn";
        case FadeState::In: return "In";
        case FadeState::FadeOut: return "FadeOut";
        case FadeState::Out: return "Out";
    }
    // Reached only by a value outside the enum.
    return "Out";
}

void WenloMiniGame::OnStartMiniGame(engine::SceneObject* wenloObject_, const std::string& ID,
                                    const WenloObjectEffectDefinition& effect) {
    wenloObject = wenloObject_;
    definitionID = ID;
    _effect = effect;
    playTimer = 0;
    _shouldExit = false;
    _midInteraction = false;
    _shouldRestart = true;
    _firstRound = true;
}

// Leaves `playTimer` running on from the first round, so the time reported on leaving covers all
// rounds: two of 20 seconds give at least 40.
void WenloMiniGame::OnRestartMiniGame(const WenloObjectEffectDefinition& effect) {
    _effect = effect;
    _firstRound = false;
}

void WenloMiniGame::OnEnable() {
    if (gameId == WenloMiniGameId::Null)
        engine::LogError("WenloMiniGame: the gameId of the mini-game \"" + Owner()->Path() + "\" is not set.");

    // Each enabling opens a new round, for which EndRound accepts one end.
    roundEnded_ = false;
    canvases.clear();
    panels.clear();
    // Alpha 0 hides a layer that has just been switched on until FadeIn raises it.
    auto showLayer = [](CanvasGroup* canvas) {
        canvas->Owner()->SetActive(true);
        canvas->alpha = 0;
    };
    if (interactionCanvas) canvases.push_back(interactionCanvas);
    if (interactionPanel) panels.push_back(interactionPanel);
    if (backgroundCanvas) {
        showLayer(backgroundCanvas);
        canvases.push_back(backgroundCanvas);
    }
    if (backgroundPanel) panels.push_back(backgroundPanel);
    if (overlayCanvas) {
        showLayer(overlayCanvas);
        canvases.push_back(overlayCanvas);
    }
    if (overlayPanel) panels.push_back(overlayPanel);

    // The host, not each game, answers "How does this work?", so no game can forget it.
    tutorialRequest_ = {};
    if (MiniGameFlow* flow = MiniGameFlow::Instance()) {
        // Clearing must come before subscribing, or it would drop this host's own listener too.
        flow->ClearInteractionMenu();
        if (engine::Event<>* request = flow->InteractionTutorialEvent())
            tutorialRequest_ = request->Subscribe([this] { ShowTutorial(); });
    }

    // Kept so that EndRound can stop a fade-in that is still running.
    fadeInSequence_ = StartSequence(FadeIn());
}

void WenloMiniGame::Update(float dt) { playTimer += dt; }

void WenloMiniGame::OnDisable() {
    // Switches off the layers OnEnable switched on; the interaction layer is left alone.
    for (CanvasGroup* layer : {backgroundCanvas, overlayCanvas}) {
        if (!layer) continue;
        layer->Owner()->SetActive(false);
        fadeState = FadeState::Out;
    }
    canvases.clear();
    panels.clear();
    tutorialRequest_ = {};
}

Sequence WenloMiniGame::FadeIn() {
    fadeState = FadeState::FadeIn;
    if (_firstRound) {
        // An earlier restart may have left the panels at 0, and they would stay dark inside a
        // layer that is fully shown.
        for (CanvasGroup* panel : panels) panel->alpha = 1;
        if (!canvases.empty()) co_await FadeGroups(*this, canvases, 0, 1, FADE_IN_TIME);
        // The state may have changed during the wait, and then this fade-in must not report itself
        // as done.
        if (fadeState == FadeState::FadeIn) {
            NotifyInteractionFadeIn();
            fadeState = FadeState::In;
        }
    } else {
        if (interactionCanvas && fadeState == FadeState::FadeIn) {
            // On a restart the interaction layer shows at once and the flow hears of it before the
            // panels fade; in a first round it hears only after the fade.
            interactionCanvas->alpha = 1;
            NotifyInteractionFadeIn();
        }
        if (!panels.empty()) co_await FadeGroups(*this, panels, 0, 1, FADE_IN_TIME);
        if (fadeState == FadeState::FadeIn) {
            // OnEnable set these layers to 0 and this branch fades only panels, so without these
            // two lines they would stay hidden.
            SetAlpha(backgroundCanvas, 1);
            SetAlpha(overlayCanvas, 1);
            fadeState = FadeState::In;
        }
    }
}

void WenloMiniGame::FinishMiniGame(bool shouldRestart, bool firstRound, float factor) {
    EndRound(false, shouldRestart, firstRound, factor);
}

// The round values are placeholders, since FadeOutAndCancel takes none of them.
void WenloMiniGame::CancelMiniGame() { EndRound(true, false, false, 0); }

void WenloMiniGame::EndRound(bool cancel, bool shouldRestart, bool firstRound, float factor) {
    if (!IsActiveAndEnabled()) {
        engine::LogWarning("WenloMiniGame: \"" + Owner()->Path() + "\" is not running; the end of the round is ignored.");
        return;
    }
    // A game may report its end twice (a tap and a close button in the same frame); the care
    // object must see one finish per round.
    if (roundEnded_) {
        engine::LogWarning("WenloMiniGame: the round of \"" + Owner()->Path() + "\" has already ended; ignoring " +
                           (cancel ? "the cancel." : "the finish."));
        return;
    }
    // Set before the fade-out starts, because the care object is told only after it and a second
    // report could arrive in between.
    roundEnded_ = true;

    // The fade-in must not go on raising the layers the fade-out is lowering.
    const bool wasFadingIn = IsSequenceRunning(fadeInSequence_);
    // Stopping the sequence ends only the waiting; the fades themselves run in the shared registry
    // and are stopped separately.
    WenloUtil::StopSequence(*this, fadeInSequence_);
    StopFades(canvases);
    StopFades(panels);

    // A cancel overrides any wish to restart, and exit is the exact opposite of restart.
    _shouldRestart = shouldRestart && !cancel;
    _shouldExit = !_shouldRestart;

    // A restarting round skips this: the interaction goes on, so there is no fade-out to announce
    // and no play time to report yet.
    if (cancel || !shouldRestart) {
        NotifyInteractionFadeOut();
        WenloAnalytics::MiniGameEnd(gameId, playTimer, GetCustomizationSettings());
    }

    // A round that restarts counts as fully in before it ends, so its layers are shown whole.
    if (wasFadingIn && _shouldRestart)
        for (CanvasGroup* canvas : canvases) canvas->alpha = 1;

    StartSequence(cancel ? FadeOutAndCancel() : FadeOutAndFinish(firstRound, factor));
}

Sequence WenloMiniGame::FadeOutAndFinish(bool firstRound, float factor) {
    // A first round cut short in its fade-in has not told the flow yet, so a restart catches up
    // here. When leaving, EndRound has announced the fade-out instead.
    if (fadeState == FadeState::FadeIn && _shouldRestart) NotifyInteractionFadeIn();
    fadeState = FadeState::FadeOut;
    const std::vector<CanvasGroup*>& layers = _shouldRestart ? panels : canvases;
    if (!layers.empty()) co_await FadeGroups(*this, layers, 1, 0, FADE_OUT_TIME);
    FinishCareObject(firstRound, factor);
    // If finishing the care object has already moved `fadeState` on, as a new round's FadeIn
    // would, it is left as it is.
    if (fadeState == FadeState::FadeOut) fadeState = FadeState::Out;
}

Sequence WenloMiniGame::FadeOutAndCancel() {
    if (fadeState == FadeState::FadeIn && _shouldRestart) NotifyInteractionFadeIn();
    fadeState = FadeState::FadeOut;
    if (!canvases.empty()) co_await FadeGroups(*this, canvases, 1, 0, FADE_OUT_TIME);
    // Comes after the fade, so the care object hears of the cancel once the layers are dark.
    CancelCareObject();
    fadeState = FadeState::Out;
}

void WenloMiniGame::AddCustomizationSettingsProvider(CustomizationSettingsProvider provider) {
    // Empty functions are turned away here, so GetCustomizationSettings can call the one it picks
    // without a check.
    if (provider) customizationProviders_.push_back(std::move(provider));
}

std::optional<WenloMiniGame::CustomizationSettings> WenloMiniGame::GetCustomizationSettings() const {
    if (customizationProviders_.empty()) return std::nullopt;
    // The provider added last answers: with two in the list, the first is not asked.
    return customizationProviders_.back()();
}

void WenloMiniGame::ShowTutorial() {
    MiniGameFlow* flow = MiniGameFlow::Instance();
    const DefinitionManager* definitions = DefinitionManager::Instance();
    const WenloObjectDefinition* definition =
        definitions ? definitions->FindWenloObjectDefinition(StringHash(definitionID)) : nullptr;
    // With no flow in the scene, or an id that matches no definition, the request ends in a
    // warning and the round goes on.
    if (!flow || !definition) {
        engine::LogWarning("WenloMiniGame: no interaction tutorial to show for \"" + definitionID + "\".");
        return;
    }
    flow->ForceStartInteractionTuturial(definition->configValues.interactionTutorial);
}

void WenloMiniGame::NotifyInteractionFadeIn() {
    // Without a flow the notice is dropped and the fades run all the same.
    if (MiniGameFlow* flow = MiniGameFlow::Instance()) flow->OnInteractionFadeIn();
}

void WenloMiniGame::NotifyInteractionFadeOut() {
    if (MiniGameFlow* flow = MiniGameFlow::Instance()) flow->OnInteractionFadeOut();
}

// Looked up by id at the end of each round, so no pointer to the state is held while the game is
// played.
WenloObjectState* WenloMiniGame::FindCareObjectState() const {
    WenloObjectState* state = GameState::Instance().FindWenloObjectState(StringHash(definitionID));
    if (!state)
        engine::LogError("WenloMiniGame: no care object state for \"" + definitionID + "\" to end the round of \"" +
                         Owner()->Path() + "\".");
    return state;
}

// When the state is missing, the lookup logs it and the round still ends on screen, but nothing is
// finished.
void WenloMiniGame::FinishCareObject(bool firstRound, float factor) {
    if (WenloObjectState* state = FindCareObjectState()) state->FinishWenlo(wenloObject, firstRound, factor);
}

// Passes no round data, as a cancelled round has no factor to apply.
void WenloMiniGame::CancelCareObject() {
    if (WenloObjectState* state = FindCareObjectState()) state->CancelWenlo();
}

}  // namespace wenlo
