#pragma once
#include "config/StrengthType.h"

namespace wenlo {

class CompanionState;
struct CompanionStrengthValue;

// The companion's strengths in the current game: ranks, levels and the narrative phase.
class CompanionStateUtil {
public:
    static CompanionState& State();

    // Number of journal pages / 3, rounded down.
    static int GetNarrativeStep();
    // The companion's `narrative` entry at the step, wrapping round; the first level when the
    // list is empty.
    static StrengthLevel GetNarrativePhase();
    static StrengthLevel GetNarrativePhase(int narrativeStep);

    // The strength ranked nth by value, highest first; equal values keep the stored order, so
    // a fresh game ranks the same on every run. `Undefined` past the last value.
    static StrengthType GetMainStrength(int nth);
    static StrengthType GetCurrentStrength();

    // By value / MAX_MOOD, each bound a strict greater-than: 30 is still `Safety`.
    static StrengthLevel CalculateStrengthLevel(float value);
    static StrengthLevel CalculateStrengthLevel(StrengthType strength);
    // The last entry for the strength, appended at 0 when there is none.
    static CompanionStrengthValue& GetOrInitializeStrengthValue(StrengthType strength);

    // One point more (or less) unless `Undefined`; the journal's stickers are resized either way.
    static void IncrementStrength(StrengthType strength);
    static void DecrementStrength(StrengthType strength);

private:
    static void AddToStrength(StrengthType strength, float points);
};

}  // namespace wenlo
