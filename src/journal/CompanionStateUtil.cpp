/*
 * Reads and changes the companion's strengths held in the global game state, and derives ranks,
 * levels and the narrative phase from them on request, with nothing cached. The narrative phase
 * comes from the number of journal pages, while a strength's level comes from its points. Changes
 * in points go through AddToStrength, which then has the journal update its stickers.
 */
#include "journal/CompanionStateUtil.h"

#include <algorithm>
#include <vector>

#include "config/DefinitionManager.h"
#include "journal/JournalStateUtil.h"
#include "state/GameState.h"

namespace wenlo {

CompanionState& CompanionStateUtil::State() { return GameState::Instance().state.companionState; }

int CompanionStateUtil::GetNarrativeStep() {
    return static_cast<int>(GameState::Instance().state.journalState.pages.size() / 3);
}

StrengthLevel CompanionStateUtil::GetNarrativePhase() { return GetNarrativePhase(GetNarrativeStep()); }

StrengthLevel CompanionStateUtil::GetNarrativePhase(int narrativeStep) {
    const DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions || definitions->companionDefinition.narrative.empty()) return StrengthLevel::Safety;
    const std::vector<StrengthLevel>& narrative = definitions->companionDefinition.narrative;
    const int count = static_cast<int>(narrative.size());
    // The second modulo keeps a negative step inside the list: with 5 entries, step -1 gives (-1 +
    // 5) % 5 = 4, and step 7 gives 2.
    return narrative[static_cast<size_t>(((narrativeStep % count) + count) % count)];
}

StrengthType CompanionStateUtil::GetMainStrength(int nth) {
    const std::vector<CompanionStrengthValue>& values = State().strengthValues;
    if (nth < 0 || nth >= static_cast<int>(values.size())) return StrengthType::Undefined;
    // Sorted as a copy, so that ranking does not disturb the stored order that decides ties.
    std::vector<CompanionStrengthValue> ranked = values;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const CompanionStrengthValue& a, const CompanionStrengthValue& b) {
                         return a.strengthValue > b.strengthValue;
                     });
    return ranked[static_cast<size_t>(nth)].strength;
}

StrengthType CompanionStateUtil::GetCurrentStrength() { return State().currentStrength; }

StrengthLevel CompanionStateUtil::CalculateStrengthLevel(float value) {
    const float r = value / DefinitionManager::MAX_MOOD;
    // Tested from the highest bound down, so the first match is the right level: a ratio of 0.75
    // fails 0.8 and passes 0.7, giving Epiphany.
    if (r > 0.8f) return StrengthLevel::Celebration;
    if (r > 0.7f) return StrengthLevel::Epiphany;
    if (r > 0.52f) return StrengthLevel::Context;
    if (r > 0.3f) return StrengthLevel::Care;
    return StrengthLevel::Safety;
}

StrengthLevel CompanionStateUtil::CalculateStrengthLevel(StrengthType strength) {
    return CalculateStrengthLevel(GetOrInitializeStrengthValue(strength).strengthValue);
}

CompanionStrengthValue& CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType strength) {
    std::vector<CompanionStrengthValue>& values = State().strengthValues;
    // Counts down with an unsigned index: the test comes before the decrement, so the loop ends
    // cleanly at 0 and an empty list is skipped.
    for (size_t i = values.size(); i-- > 0;)
        if (values[i].strength == strength) return values[i];
    // Appending may move the list's storage, so a reference returned by an earlier call must not
    // be kept across this one.
    return values.emplace_back(CompanionStrengthValue{strength, 0.0f});
}

void CompanionStateUtil::IncrementStrength(StrengthType strength) { AddToStrength(strength, 1); }

void CompanionStateUtil::DecrementStrength(StrengthType strength) { AddToStrength(strength, -1); }

void CompanionStateUtil::AddToStrength(StrengthType strength, float points) {
    if (strength != StrengthType::Undefined) GetOrInitializeStrengthValue(strength).strengthValue += points;
    JournalStateUtil::UpdateStickers();
}

}  // namespace wenlo
