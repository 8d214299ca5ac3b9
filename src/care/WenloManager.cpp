/*
 * Applies care effects to the saved mood and picks what the companion says about it. Lines are
 * chosen by mood level, filled with the companion's variables and handed to CareFlow, either
 * queued as a tutorial or spoken at once. Mood and variables live in GameState, so the static
 * methods work without an instance. When the flow or the definitions are absent, nothing is said.
 */
#include "care/WenloManager.h"

#include <algorithm>
#include <cmath>

#include "care/CareFlow.h"
#include "care/CareRules.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "platform/Scene.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// The room and the interaction each have their own tutorial state, and a sub-state counts only
// together with its main state.
bool TutorialIsShowing(const CareFlow& flow) {
    return (flow.FlowState() == GameFlowState::Room && flow.FlowRoomState() == RoomState::Tutorial) ||
           (flow.FlowState() == GameFlowState::Interaction &&
            flow.FlowInteractionState() == InteractionState::Tutorial);
}

bool IsDone(const Tutorial& tutorial) {
    const auto& done = GameState::Instance().tutorialState.tutorialsDone;
    return std::find(done.begin(), done.end(), tutorial.tutorialID) != done.end();
}

// Guards the text lookup: only numbers from 0 to MOODLEVEL_COUNT - 1 have texts.
bool IsRealLevel(MoodLevel level) {
    auto n = static_cast<int32_t>(level);
    return n >= 0 && n < MOODLEVEL_COUNT;
}

// An empty result means there is nothing to say; the welcome then shows no bubble.
std::string ChooseAffirmation(MoodLevel level) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions || !IsRealLevel(level)) return {};
    return WenloManager::ChooseText(definitions->wenloDefinition.affirmationText.GetText(level));
}

}  // namespace

WenloManager* WenloManager::Instance() { return engine::FindSceneInstance<WenloManager>(); }

void WenloManager::Awake() { CareRules::Install(); }

void WenloManager::Start() {
    // Lines chosen with the companion's variables before any affirmation was drawn must not
    // show a bracketed name.
    if (DefinitionManager* definitions = DefinitionManager::Instance())
        GameState::Instance().state.EnsureVariables(definitions->wenloDefinition);
}

// The sine with this shift equals a cosine that runs from 0 to 5/pi, about 1.59, over the scale.
// It is 1 at mood 0, about 0.70 halfway and about -0.02 at the top.
void WenloManager::DoWenlo(float effect) {
    WenloState& state = GameState::Instance().state;
    float m = state.GetMood();
    float k = 5.0f / (DefinitionManager::MAX_MOOD * 3.1415927f);
    // Falls from 1 at mood 0 to a little below 0 at the top of the scale.
    auto c = static_cast<float>(std::sin(static_cast<double>(m * k - 4.712389f)));
    // An effect of 10 adds 10 at mood 0, about 7 halfway and takes about 0.2 at the top. An effect
    // of -10 changes nothing at mood 0, takes about 3 halfway and about 10.2 at the top.
    float change = std::min(effect, 0.0f) + std::fabs(effect) * c;
    state.SetMood(std::clamp(m + change, 0.0f, DefinitionManager::MAX_MOOD));
}

// The variables are redrawn before the line is chosen, so the line is filled with the new ones.
// Without definitions the previous variables are used.
std::string WenloManager::ChooseText(const std::vector<std::string>& list) {
    WenloState& state = GameState::Instance().state;
    if (DefinitionManager* definitions = DefinitionManager::Instance())
        state.UpdateVariables(definitions->wenloDefinition);
    return WenloUtil::ChooseText(list, state.currentVariables);
}

void WenloManager::DoWelcomeMessage(bool quick) {
    CareFlow* flow = CareFlow::Instance();
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!flow || !definitions) return;
    // A tutorial already on show is not followed by a welcome: nothing is queued, and this call is
    // not repeated later.
    if (TutorialIsShowing(*flow)) return;
    MoodLevel level = GameState::Instance().state.CalculateCurrentMoodLevel();
    const Tutorial& welcome = definitions->wenloDefinition.tutorial;
    if (IsDone(welcome)) {
        Tutorial affirmation;
        affirmation.tutorialID = "Welcome";
        affirmation.playAlways = true;
        TutorialText text;
        text.showTopLevel = true;
        text.tutorialText = ChooseAffirmation(level);
        // No affirmation for this level: no bubble.
        if (text.tutorialText.empty()) return;
        text.displayType = quick ? TextDisplayType::Fade : TextDisplayType::Type;
        // After an hour or more away, a line fitting how long it was comes first.
        const auto& absence = definitions->wenloDefinition.absenceText.GetText(GameState::Instance().TimeAway());
        // The greeting is a copy of the finished affirmation text, so both share the display
        // settings. An empty affirmation has already returned above, so a greeting never appears
        // alone.
        if (!absence.empty()) {
            TutorialText greeting = text;
            greeting.tutorialText = ChooseText(absence);
            if (!greeting.tutorialText.empty()) affirmation.tutorialTexts.push_back(std::move(greeting));
        }
        affirmation.tutorialTexts.push_back(std::move(text));
        flow->TryQueueTutorial(affirmation);
    } else {
        flow->TryQueueTutorial(welcome);
    }
}

// The level is recalculated first so that the line fits the present mood. If there is no line, the
// flow receives an empty one.
void WenloManager::DoMoodUpdate() {
    if (CareFlow* flow = CareFlow::Instance())
        flow->StartVoice(ChooseAffirmation(GameState::Instance().state.CalculateCurrentMoodLevel()));
}

void WenloManager::DoSelfUpdate() { DoMoodUpdate(); }

}  // namespace wenlo
