/*
 * Keeps one care object's state from use to use: recent uses, the chosen effect and the drawn text
 * variables. StartWenlo first brings that state up to date through LazyUpdate, then works out how
 * strong the effect is from the uses that remain. Random choices stay fixed behind dirty flags
 * until a reset, so asking again gives the same answer. Steps that touch the scene are passed on
 * to the hooks in `useRules`.
 */
#include "state/WenloObjectState.h"

#include <algorithm>
#include <cmath>

#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "state/FileTime.h"
#include "state/GameState.h"
#include "state/TextChoiceUtil.h"

namespace wenlo {

// An unknown ID is only logged and the object is still built; later lookups through FindDefinition
// then return null, which callers must handle.
WenloObjectState::WenloObjectState(std::string id) : definitionID(std::move(id)) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions || !definitions->FindWenloObjectDefinition(StringHash(definitionID)))
        DebugUI::Log("Creating WenloObjectState with invalid definition " + definitionID + ".");
}

// Setting the state to Idle comes first, so ResetVariables at the end does not log its mini-game
// warning. The two dirty flags make the next use draw its random effect and random count anew.
void WenloObjectState::Reset() {
    currentState = State::Idle;
    uses.clear();
    customizations.clear();
    totalUses = 0;
    currentEffectIndex = 0;
    randomCount = 0;
    nextBaseEffect = 0;
    nextEffect = 0;
    progressionIndex = 0;
    progressionUses = 0;
    needsHighlight = true;
    randomEffectIndexDirty = true;
    randomCountDirty = true;
    ResetVariables();
}

// Nothing is drawn here: the emptied list makes the next UpdateVariables fill it again.
void WenloObjectState::ResetVariables() {
    if (currentState == State::MiniGame) DebugUI::Log("Updating Variables in MiniGame state. This is bad.");
    variableSetTimeUtc = 0;
    currentVariables.clear();
}

void WenloObjectState::DoScheduledResets() {
    if (CheckNewWeek()) ResetVariables();
}

// A difference of 7 days still counts as current; 8 is the first that does not.
bool WenloObjectState::CheckNewWeek() const {
    engine::DateTime now = FileTime::ToLocalDate(FileTime::Now());
    engine::DateTime set = FileTime::ToLocalDate(variableSetTimeUtc);
    return (now - set).Days() > 7;
}

// Only the activity in progress is dropped; uses, progression and variables stay as they are.
void WenloObjectState::EnforceIntegrity() { currentState = State::Idle; }

namespace {

engine::Random* Rng() { return engine::Services::Current().random; }

// Whole seconds are not enough: uses are compared against fractions of effect times.
double AgeInSeconds(int64_t useTimeUtc, int64_t nowUtc) {
    // Times count in steps of 100 ns, so 15,000,000 steps are 1.5 seconds. A use later than now
    // has age 0 rather than a negative one.
    return useTimeUtc > nowUtc ? 0.0 : static_cast<double>(nowUtc - useTimeUtc) / 1e7;
}

MoodLevel CurrentMoodLevel() { return GameState::Instance().state.CalculateCurrentMoodLevel(); }

}  // namespace

const WenloObjectDefinition* WenloObjectState::FindDefinition() const {
    DefinitionManager* definitions = DefinitionManager::Instance();
    const WenloObjectDefinition* definition =
        definitions ? definitions->FindWenloObjectDefinition(StringHash(definitionID)) : nullptr;
    if (!definition) DebugUI::LogError("WenloObjectState: no care object definition " + definitionID + ".");
    return definition;
}

// Null only when the definition has no effects. An index out of range reads as the first effect,
// and the stored index is left alone.
const WenloObjectEffectDefinition* WenloObjectState::CurrentEffect(const WenloObjectDefinition& definition) const {
    const auto& effects = definition.configValues.effects;
    if (effects.empty()) {
        DebugUI::LogError("WenloObjectState: care object " + definitionID + " has no effect.");
        return nullptr;
    }
    if (currentEffectIndex < 0 || static_cast<size_t>(currentEffectIndex) >= effects.size()) return &effects[0];
    return &effects[static_cast<size_t>(currentEffectIndex)];
}

// A use dated an hour ahead would keep age 0 for that whole hour, blocking CanDoWenlo and never
// expiring meanwhile. Moving it to now, in the stored list itself, lets it age normally from here
// on.
void WenloObjectState::ClampFutureUses() {
    int64_t now = FileTime::Now();
    bool clamped = false;
    for (RecentUse& use : uses) {
        if (use.timeUsedUtc > now) {
            use.timeUsedUtc = now;
            clamped = true;
        }
    }
    if (clamped)
        DebugUI::LogWarning("WenloObjectState: uses of " + definitionID +
                            " lay in the future (clock set back); they count as made now.");
}

bool WenloObjectState::CanDoWenlo() {
    const WenloObjectDefinition* definition = FindDefinition();
    if (!definition) return false;
    if (definition->configValues.isWaiting) return false;
    ClampFutureUses();
    int64_t now = FileTime::Now();
    double wait = definition->configValues.waitTimeBetweenUses;
    // Every remembered use must be at least `wait` seconds old: with a wait of 60, one made 59.9
    // seconds ago refuses and one made 60 seconds ago does not. With no uses the answer is yes.
    return std::none_of(uses.begin(), uses.end(),
                        [&](const RecentUse& use) { return AgeInSeconds(use.timeUsedUtc, now) < wait; });
}

// LazyUpdate has to run first: it settles which effect is current and removes the expired uses
// that CalculateBaseEffect would otherwise count. The new use is not added to `uses` here.
void WenloObjectState::StartWenlo(const WenloObjectDefinition& definition) {
    LazyUpdate(definition);
    const WenloObjectEffectDefinition* effect = CurrentEffect(definition);
    needsHighlight = false;
    startMoodLevel = CurrentMoodLevel();
    // Saved before the next line overwrites it, so both the previous and the new base effect can
    // be read afterwards.
    prevBaseEffect = nextBaseEffect;
    nextBaseEffect = effect ? CalculateBaseEffect(*effect) : 0;
    nextEffect = effect ? effect->strength * nextBaseEffect : 0;
}

// The effect index is settled before uses expire, because their lifetime comes from the current
// effect.
void WenloObjectState::LazyUpdate(const WenloObjectDefinition& definition) {
    switch (definition.configValues.chooser) {
        case Chooser::Zero: currentEffectIndex = 0; break;
        case Chooser::Progression: currentEffectIndex = progressionIndex; break;
        case Chooser::Random: UpdateRandomEffectIndex(definition); break;
    }
    // A stored progression index can lie past the end of the definition's effects; unlike
    // CurrentEffect, this corrects the stored index.
    if (currentEffectIndex < 0 ||
        static_cast<size_t>(currentEffectIndex) >= definition.configValues.effects.size()) {
        DebugUI::Log("WenloObjectState: Invalid effect, setting to 0.");
        currentEffectIndex = 0;
    }
    RemoveExpiredUses(definition);
    UpdateVariables(definition);
}

// The drawn index is kept until the flag is set again, so repeated updates do not switch the
// effect.
void WenloObjectState::UpdateRandomEffectIndex(const WenloObjectDefinition& definition) {
    if (!randomEffectIndexDirty) return;
    engine::Random* random = Rng();
    int count = static_cast<int>(definition.configValues.effects.size());
    currentEffectIndex = random ? random->Range(0, count) : 0;
    randomEffectIndexDirty = false;
}

void WenloObjectState::RemoveExpiredUses(const WenloObjectDefinition& definition) {
    const WenloObjectEffectDefinition* effect = CurrentEffect(definition);
    if (!effect) return;
    ClampFutureUses();
    int64_t now = FileTime::Now();
    // With `timeEffectiveUses` of 30 a use is kept for 60 seconds, and one exactly 60 seconds old
    // still stays.
    double lifetime = 2.0 * effect->timeEffectiveUses;
    std::erase_if(uses, [&](const RecentUse& use) { return AgeInSeconds(use.timeUsedUtc, now) > lifetime; });
}

// The effect falls along a cosine as uses pile up. With 3 effective uses and no random part, 0, 1
// and 2 uses give about 1, 0.86 and 0.49, and from 3 on the cosine is negative and clamps to 0.
float WenloObjectState::CalculateBaseEffect(const WenloObjectEffectDefinition& effect) {
    // At least 1, since `m` is a divisor below.
    int m = std::max(1, effect.numEffectiveUses);
    // The cap keeps x at or below 10/π, about 3.18, where the cosine is still negative. Uncapped,
    // 3 * m uses would give x of about 4.77 and a cosine above 0 again, so overuse would start to
    // pay off.
    int u = std::min(static_cast<int>(uses.size()), 2 * m);
    // Drawn once and then kept, so the result changes only with the uses and the effect until
    // Reset asks for a new draw. Its range matches the cap on `u`, so a `randomFactor` from 0 to 1
    // blends two counts on the same scale.
    if (randomCountDirty) {
        engine::Random* random = Rng();
        randomCount = random ? random->Range(0.0f, static_cast<float>(2 * m)) : 0.0f;
        randomCountDirty = false;
    }
    float x = (static_cast<float>(u) * (1 - effect.randomFactor) + effect.randomFactor * randomCount) * 5.0f /
              (static_cast<float>(m) * 3.1415927f);
    auto result = static_cast<float>(std::cos(static_cast<double>(x)));
    return std::clamp(result, 0.0f, 1.0f);
}

void WenloObjectState::UpdateVariables(const WenloObjectDefinition& definition) {
    // A filled list is kept until it is too old, so the lines spoken in between agree on their
    // values.
    if (!currentVariables.empty() && !CheckNewWeek()) return;
    if (currentState == State::MiniGame) DebugUI::Log("Updating Variables in MiniGame state. This is bad.");
    variableSetTimeUtc = FileTime::Now();
    // Must be empty before drawing, because `taken` looks for repeats in this same list.
    currentVariables.clear();
    engine::Random* random = Rng();
    auto draw = [&](const std::vector<std::string>& values) {
        return values[static_cast<size_t>(random ? random->Range(0, static_cast<int>(values.size())) : 0)];
    };
    auto taken = [&](const std::string& value) {
        return std::any_of(currentVariables.begin(), currentVariables.end(),
                           [&](const StringVariable& v) { return v.value == value; });
    };
    // Enough for any list whose free values are not vanishingly few; past it the free values
    // are drawn from directly.
    constexpr int MAX_REDRAWS = 64;
    for (const VariableDefinition& variable : definition.configValues.variables) {
        const auto& values = variable.possibleValues;
        if (values.empty()) {
            DebugUI::LogWarning("WenloObjectState: variable " + variable.name + " of " + definitionID +
                                " has no values; it reads as nothing.");
            // The entry is still added, so FormatText replaces the tag instead of leaving its
            // brackets in the line.
            currentVariables.push_back({variable.name, ""});
            continue;
        }
        // Values no earlier variable holds. A value listed twice stays in twice and keeps its
        // double chance.
        std::vector<std::string> free;
        for (const std::string& value : values)
            if (!taken(value)) free.push_back(value);
        std::string value = draw(values);
        if (free.empty()) {
            DebugUI::LogWarning("WenloObjectState: no distinct value left for variable " + variable.name + " of " +
                                definitionID + "; a value repeats.");
        } else {
            // Redrawing from the full list until a free value comes up is as fair as drawing from
            // `free`: with a, b, c and a taken, b and c each come up half the time. Without a
            // generator `draw` returns the first entry each time, so the step after the loop is
            // what finds a free one.
            for (int tries = 0; taken(value) && tries < MAX_REDRAWS; ++tries) value = draw(values);
            if (taken(value)) value = draw(free);
        }
        currentVariables.push_back({variable.name, value});
    }
}

// Uses this object's own variables, not those in the game state that the shorter overloads read.
std::string WenloObjectState::ChooseText(const std::vector<std::string>& list) const {
    return TextChoiceUtil::ChooseText(list, currentVariables);
}

const Tutorial* WenloObjectState::TryChooseStory(float chance, const std::vector<Tutorial>& storyTutorials) const {
    if (storyTutorials.empty()) return nullptr;
    engine::Random* random = Rng();
    // A first draw decides whether there is a story at all, a second which one: with a chance of
    // 0.25, a draw of 0.1 goes on and 0.4 returns null.
    if (!random || random->Value() > chance) return nullptr;
    return &storyTutorials[static_cast<size_t>(random->Range(0, static_cast<int>(storyTutorials.size())))];
}

// The steps that reach the scene are installed by the care rules; unset, they do nothing.

void WenloObjectState::TryStartWenlo(engine::SceneObject* wenloObject) {
    if (useRules.tryStart) useRules.tryStart(*this, wenloObject);
}

void WenloObjectState::OnRestartMiniGame() {
    if (useRules.restart) useRules.restart(*this);
}

// `firstRound` and `factor` are handed on untouched; what they change is up to the installed rule.
void WenloObjectState::ApplyWenlo(engine::SceneObject* wenloObject, bool firstRound, float factor) {
    if (useRules.apply) useRules.apply(*this, wenloObject, firstRound, factor);
}

void WenloObjectState::FinishWenlo(engine::SceneObject* wenloObject, bool firstRound, float factor) {
    if (useRules.finish) useRules.finish(*this, wenloObject, firstRound, factor);
}

void WenloObjectState::CancelWenlo() {
    if (useRules.cancel) useRules.cancel(*this);
}

void WenloObjectState::StartVoice(const WenloObjectEffectDefinition& effect, MoodLevel previousMoodLevel,
                                  MoodLevel currentMoodLevel, engine::SceneObject* wenloObject, bool canRepeat,
                                  bool firstRound) {
    if (useRules.startVoice)
        useRules.startVoice(*this, effect, previousMoodLevel, currentMoodLevel, wenloObject, canRepeat, firstRound);
}

}  // namespace wenlo
