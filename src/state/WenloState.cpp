#include "state/WenloState.h"

#include <algorithm>
#include <cmath>

#include "config/DefinitionManager.h"
#include "debug/DebugUI.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "state/FileTime.h"

namespace wenlo {

void WenloState::SetMood(float newMood) {
    MoodLevel oldLevel = CalculateMoodLevel(mood);
    // A NaN effect must not poison the mood for good.
    if (std::isnan(newMood)) {
        DebugUI::LogWarning("WenloState.SetMood: not a number; the mood stays as it was");
        newMood = mood;
    }
    mood = std::clamp(newMood, 0.0f, DefinitionManager::MAX_MOOD);
    if (onUpdateMoodLevel) onUpdateMoodLevel(CalculateMoodLevel(mood), oldLevel);
}

MoodLevel WenloState::CalculateMoodLevel(float m) {
    float r = m / DefinitionManager::MAX_MOOD;
    if (r > 0.8f) return MoodLevel::VeryGoodMood;
    if (r > 0.7f) return MoodLevel::GoodMood;
    if (r > 0.52f) return MoodLevel::NeutralMood;
    if (r > 0.3f) return MoodLevel::BadMood;
    return MoodLevel::VeryBadMood;
}

MoodLevel WenloState::CalculateCurrentMoodLevel() {
    DEBUG_lastMoodLevel = CalculateMoodLevel(mood);
    return DEBUG_lastMoodLevel;
}

void WenloState::SetLastTimePlayed() {
    lastTimePlayedUtc = FileTime::Now();
    auto runTime = static_cast<float>(engine::Time::RealTime());
    // Never subtract play time: a run clock behind the offset means a new clock, not time lost.
    float played = runTime - playTimeOffset;
    if (std::isfinite(played) && played > 0) totalPlayTime += played;
    playTimeOffset = runTime;
}

void WenloState::EnforceIntegrity() {
    journalState.EnforceIntegrity();
    companionState.EnforceIntegrity();
    playTimeOffset = 0;
    // A damaged file may hold any number; the rest of the game trusts the mood's range.
    if (!(mood >= 0 && mood <= DefinitionManager::MAX_MOOD)) {
        float held = std::isnan(mood) ? 0.0f : std::clamp(mood, 0.0f, DefinitionManager::MAX_MOOD);
        DebugUI::LogWarning("The saved mood " + std::to_string(mood) + " lies outside 0.." +
                            std::to_string(static_cast<int>(DefinitionManager::MAX_MOOD)) + "; it is taken as " + std::to_string(held));
        mood = held;
    }
}

void WenloState::FirstInit(ProgressionState&) {
    auto* random = engine::Services::Current().random;
    // Set directly: a new game announces no level change.
    mood = random ? random->Range(5.0f, 10.0f) : 5.0f;
    lastTimePlayedUtc = FileTime::Now();
    companionState.FirstInit();
    DebugUI::Log("FirstInit ");
}

void WenloState::UpdateVariables(const WenloDefinition& definition) {
    auto* random = engine::Services::Current().random;
    currentVariables.clear();
    for (const VariableDefinition& variable : definition.variables) {
        const auto& values = variable.possibleValues;
        // A variable without values reads as nothing rather than as its bracketed name.
        std::string value;
        if (!values.empty()) {
            int index = random ? random->Range(0, static_cast<int>(values.size())) : 0;
            value = values[static_cast<size_t>(index)];
        }
        currentVariables.push_back({variable.name, value});
    }
}

void WenloState::EnsureVariables(const WenloDefinition& definition) {
    for (const VariableDefinition& variable : definition.variables) {
        bool drawn = std::any_of(currentVariables.begin(), currentVariables.end(),
                                 [&](const StringVariable& v) { return v.name == variable.name; });
        if (!drawn) {
            UpdateVariables(definition);
            return;
        }
    }
}

void WenloState::ResetSkinColor() {
    skinColorR = DEFAULT_SKIN_COLOR_R;
    skinColorG = DEFAULT_SKIN_COLOR_G;
    skinColorB = DEFAULT_SKIN_COLOR_B;
}

}  // namespace wenlo
