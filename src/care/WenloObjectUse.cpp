/*
 * Carries a care object's use from the tap to the companion's reply. Install hands these functions
 * to WenloObjectState, which calls them through useRules. A tap starts a use, tells a story or
 * speaks a waiting line; a use ends at once or after a mini-game run by CareFlow. Finishing
 * changes the mood, records the use, requests a save and then looks for something to say. The flow
 * must hear of the end of a round even in silence, so an empty voice is sent when no line is
 * found.
 */
#include "care/WenloObjectUse.h"

#include "analytics/WenloAnalytics.h"
#include "care/CareFlow.h"
#include "care/CareMiniGame.h"
#include "care/WenloManager.h"
#include "config/Tutorial.h"
#include "config/WenloObjectDefinition.h"
#include "debug/DebugUI.h"
#include "platform/SceneObject.h"
#include "state/FileTime.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"
#include "state/GameStateManager.h"

namespace wenlo {

namespace {

MoodLevel CurrentMoodLevel() { return GameState::Instance().state.CalculateCurrentMoodLevel(); }

bool IsRealLevel(MoodLevel level) {
    auto n = static_cast<int32_t>(level);
    return n >= 0 && n < MOODLEVEL_COUNT;
}

// Inactive children are searched too, so a mini-game that is switched off is still found.
CareMiniGame* MiniGameOf(const WenloObjectDefinition& definition) {
    return definition.miniGame ? definition.miniGame->GetComponentInChildren<CareMiniGame>(true) : nullptr;
}

bool FoundThingIsShowing(const CareFlow& flow) {
    return (flow.FlowState() == GameFlowState::Room && flow.FlowRoomState() == RoomState::FoundThing) ||
           (flow.FlowState() == GameFlowState::Interaction &&
            flow.FlowInteractionState() == InteractionState::FoundThing);
}

}  // namespace

// The entries are matched by position, so their order must follow the members of useRules.
void WenloObjectUse::Install() {
    WenloObjectState::useRules = {&TryStartWenlo, &OnRestartMiniGame, &ApplyWenlo,
                                  &FinishWenlo,   &CancelWenlo,       &StartVoice};
}

// An object that can be used starts its use; otherwise a story is tried first and a waiting line
// comes last.
void WenloObjectUse::TryStartWenlo(WenloObjectState& state, engine::SceneObject* wenloObject) {
    const WenloObjectDefinition* definition = state.FindDefinition();
    CareFlow* flow = CareFlow::Instance();
    if (!definition) return;

    if (state.CanDoWenlo()) {
        const WenloObjectEffectDefinition* effect = state.CurrentEffect(*definition);
        // Leaves before StartWenlo, so an object without an effect does not begin a use.
        if (!effect) return;
        state.StartWenlo(*definition);
        // Read again because starting the use may change which effect is current.
        effect = state.CurrentEffect(*definition);
        if (!definition->miniGame) {
            // Without a mini-game the use is complete at once, with the full effect and not as a
            // first round.
            FinishWenlo(state, wenloObject, false, 1);
            return;
        }
        CareMiniGame* game = MiniGameOf(*definition);
        if (!game) {
            DebugUI::LogError("WenloObjectState: the mini-game of " + state.definitionID + " has no WenloMiniGame.");
            return;
        }
        // Set before the game and the flow are started, so that whatever they call already finds
        // the use open.
        state.currentState = WenloObjectState::State::MiniGame;
        // Reported here, once per use; the host does not report the start.
        WenloAnalytics::MiniGameStart(game->MiniGameId());
        game->OnStartMiniGame(wenloObject, state.definitionID, *effect);
        if (!flow) {
            DebugUI::LogError("WenloObjectState: no game flow to start the mini-game of " + state.definitionID + ".");
            state.currentState = WenloObjectState::State::Idle;
            return;
        }
        const ConfigValues& config = definition->configValues;
        flow->StartInteraction(definition->miniGame, config.interactionTutorial, config.midInteractionTutorial,
                               config.postInteractionTutorial);
        // A refused start leaves no use hanging open until the next load.
        if (flow->FlowState() != GameFlowState::Interaction) state.currentState = WenloObjectState::State::Idle;
        return;
    }

    MoodLevel level = CurrentMoodLevel();
    const ConfigValues& config = definition->configValues;
    // The chance of a story depends on the mood level. This path does not pass through
    // FinishWenlo, so it neither applies the effect nor adds to the list of uses here.
    if (const Tutorial* story = state.TryChooseStory(config.waitStoryChance.GetValue(level), config.storyTutorials)) {
        state.StartWenlo(*definition);
        if (flow) flow->TryQueueStory(wenloObject, *story);
        return;
    }
    // The waiting line uses the object's variables, which may never have been drawn.
    state.UpdateVariables(*definition);
    // A level outside the real range has no waiting text, so an empty line goes to the flow.
    std::string line = IsRealLevel(level) ? state.ChooseText(config.waitText.GetText(level)) : std::string();
    if (flow) flow->StartVoice(line);
}

// Prepares another round without going back through TryStartWenlo, so no start is reported to
// analytics and the flow is not asked to start again.
void WenloObjectUse::OnRestartMiniGame(WenloObjectState& state) {
    const WenloObjectDefinition* definition = state.FindDefinition();
    if (!definition) return;
    // The state is brought up to date first, since the effect and its base value are taken from
    // it.
    state.LazyUpdate(*definition);
    const WenloObjectEffectDefinition* effect = state.CurrentEffect(*definition);
    if (!effect) return;
    // The reply at the end compares with this level, so each round is judged by its own change of
    // mood.
    state.startMoodLevel = CurrentMoodLevel();
    // The old value is saved before the next line overwrites it.
    state.prevBaseEffect = state.nextBaseEffect;
    state.nextBaseEffect = state.CalculateBaseEffect(*effect);
    state.currentState = WenloObjectState::State::MiniGame;
    // A strength of 20 and a base effect of 0.5 give 10, which the factor passed on finishing
    // scales again: 0.5 leaves 5.
    state.nextEffect = effect->strength * state.nextBaseEffect;
    if (CareMiniGame* game = MiniGameOf(*definition)) game->OnRestartMiniGame(*effect);
}

// Applies a share of the effect without ending the round: no use is recorded and no save is
// requested. A next effect of 8 with a factor of 0.25 passes 2 to DoWenlo. Each call acts on the
// mood again, so the shares of a round add up.
void WenloObjectUse::ApplyWenlo(WenloObjectState& state, engine::SceneObject*, bool, float factor) {
    WenloManager::DoWenlo(state.nextEffect * factor);
    CurrentMoodLevel();
}

// The order matters: the mood changes first, then its new level is read for the reply, and the use
// is recorded before the effect that supplies the line is looked up.
void WenloObjectUse::FinishWenlo(WenloObjectState& state, engine::SceneObject* wenloObject, bool firstRound,
                                 float factor) {
    WenloManager::DoWenlo(state.nextEffect * factor);
    MoodLevel level = CurrentMoodLevel();
    state.uses.push_back({FileTime::Now()});
    state.totalUses += 1;
    // A use whose effect had faded to nothing does not count towards progression.
    if (state.nextBaseEffect > 0) GameState::Instance().progressionState.OnUseObject(state);
    // The state is idle before the save is requested, so a finished use is not stored as still
    // open.
    state.currentState = WenloObjectState::State::Idle;
    GameStateManager::RequestSave();

    const WenloObjectDefinition* definition = state.FindDefinition();
    const WenloObjectEffectDefinition* effect = definition ? state.CurrentEffect(*definition) : nullptr;
    if (!effect) {
        // Nothing to say, but the game flow must still hear that the round is over.
        if (CareFlow* flow = CareFlow::Instance()) flow->StartVoice("");
        return;
    }
    // Only a mini-game can repeat. A use without one counts as not repeatable, which lets
    // TryStartVoice_Mood speak after it.
    bool canRepeat = definition->miniGame ? effect->canRepeat : false;
    StartVoice(state, *effect, state.startMoodLevel, level, wenloObject, canRepeat, firstRound);
}

// Ends the round without recording a use or applying the effect. Shares already given by
// ApplyWenlo stay, as nothing here takes them back.
void WenloObjectUse::CancelWenlo(WenloObjectState& state) {
    state.currentState = WenloObjectState::State::Idle;
    GameStateManager::RequestSave();
    // The old bubble is closed before the new voice starts; the other way round, the closing would
    // hit the new voice.
    if (CareFlow* flow = CareFlow::Instance()) flow->TryCloseVoice();
    const WenloObjectDefinition* definition = state.FindDefinition();
    const WenloObjectEffectDefinition* effect = definition ? state.CurrentEffect(*definition) : nullptr;
    if (effect) {
        StartCancelledVoice(state, *effect);
    } else if (CareFlow* flow = CareFlow::Instance()) {
        flow->StartVoice("");
    }
}

// Returns whether a line was handed to the flow. A false result lets the caller try its next kind
// of reply.
bool WenloObjectUse::Speak(const std::string& text) {
    // Blanks alone are no line either: the voice bubble would show nothing.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    CareFlow* flow = CareFlow::Instance();
    if (!flow) return false;
    flow->StartVoice(text);
    return true;
}

// Tries the replies from the rarest occasion to the most general and stops at the first that
// succeeds: a found thing, the first round's line, a change of mood, then the mood itself.
void WenloObjectUse::StartVoice(WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                MoodLevel previousMoodLevel, MoodLevel currentMoodLevel,
                                engine::SceneObject* wenloObject, bool canRepeat, bool firstRound) {
    bool spoke = TryStartVoice_AltarThing(state, previousMoodLevel, currentMoodLevel, wenloObject) ||
                 TryStartVoice_FirstRound(state, effect, currentMoodLevel, firstRound) ||
                 TryStartVoice_MoodChange(state, effect, previousMoodLevel, currentMoodLevel) ||
                 TryStartVoice_Mood(state, effect, currentMoodLevel, canRepeat);
    if (spoke) {
        // The count covers silent rounds in a row, so any reply starts it afresh.
        state.voiceAttemptCount = 0;
        return;
    }
    state.voiceAttemptCount += 1;
    // Silence: a repeatable mini-game restarts at once, any other closes.
    if (CareFlow* flow = CareFlow::Instance()) flow->StartVoice("");
}

bool WenloObjectUse::TryStartVoice_AltarThing(const WenloObjectState&, MoodLevel previousMoodLevel,
                                              MoodLevel currentMoodLevel, engine::SceneObject* wenloObject) {
    // Only the step up into a very good mood brings a thing; staying there does not.
    if (previousMoodLevel == currentMoodLevel || currentMoodLevel != MoodLevel::VeryGoodMood) return false;
    CareFlow* flow = CareFlow::Instance();
    if (!flow) return false;
    flow->StartFoundRandomThing(wenloObject);
    // A thing the altar could not create counts as not having spoken, in a mini-game as in the
    // room, so a line still follows (or the silence that restarts or closes the round).
    return FoundThingIsShowing(*flow);
}

// The first round speaks at any mood level. If its text is blank, the later attempts still get
// their turn.
bool WenloObjectUse::TryStartVoice_FirstRound(const WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                              MoodLevel currentMoodLevel, bool firstRound) {
    if (!firstRound) return false;
    return Speak(state.ChooseText(effect.GetText(currentMoodLevel)));
}

// Speaks when the level has moved, up or down, to one of the four listed. A very good mood falls
// to the default and is left to TryStartVoice_Mood.
bool WenloObjectUse::TryStartVoice_MoodChange(const WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                              MoodLevel previousMoodLevel, MoodLevel currentMoodLevel) {
    if (previousMoodLevel == currentMoodLevel) return false;
    switch (currentMoodLevel) {
        case MoodLevel::GoodMood:
        case MoodLevel::NeutralMood:
        case MoodLevel::BadMood:
        case MoodLevel::VeryBadMood: return Speak(state.ChooseText(effect.GetText(currentMoodLevel)));
        default: return false;
    }
}

bool WenloObjectUse::TryStartVoice_Mood(const WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                        MoodLevel currentMoodLevel, bool canRepeat) {
    // A repeatable round stays silent unless the mood is very good and enough silent rounds have
    // passed. If VOICE_REPEAT were 3, three silent rounds would raise the count to 3 and the
    // fourth would speak. A blank text there leaves the count rising, so the next round tries
    // again.
    if (canRepeat &&
        !(currentMoodLevel == MoodLevel::VeryGoodMood && state.voiceAttemptCount >= WenloObjectState::VOICE_REPEAT))
        return false;
    return Speak(state.ChooseText(effect.GetText(currentMoodLevel)));
}

// Sends an empty voice whatever the state and effect are, so that the flow learns the round is
// over.
void WenloObjectUse::StartCancelledVoice(const WenloObjectState&, const WenloObjectEffectDefinition&) {
    if (CareFlow* flow = CareFlow::Instance()) flow->StartVoice("");
}

}  // namespace wenlo
