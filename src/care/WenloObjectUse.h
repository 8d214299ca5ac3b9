#pragma once
#include <string>

#include "config/MoodLevel.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

class WenloObjectState;
struct WenloObjectEffectDefinition;

// A care object's use, from the tap to the line that ends it: it starts the mini-game, a story
// or the waiting line, finishes or cancels the use and chooses the voice. It reaches the game
// flow and the mini-game host through the interfaces they implement (CareFlow, CareMiniGame).
// The record's members of the same names forward here once Install has run.
class WenloObjectUse {
public:
    // Puts these operations into WenloObjectState::useRules. Installing twice is harmless.
    static void Install();

    // `wenloObject` is the tapped object in the bedroom. Resting (waiting, or used too recently)
    // objects speak a waiting line or tell a story instead.
    static void TryStartWenlo(WenloObjectState& state, engine::SceneObject* wenloObject);
    // The game flow plays the same mini-game again.
    static void OnRestartMiniGame(WenloObjectState& state);
    // A share of the effect while the mini-game still runs; no use is recorded.
    static void ApplyWenlo(WenloObjectState& state, engine::SceneObject* wenloObject, bool firstRound, float factor);
    static void FinishWenlo(WenloObjectState& state, engine::SceneObject* wenloObject, bool firstRound, float factor);
    // The player left without finishing: no mood change, no use.
    static void CancelWenlo(WenloObjectState& state);

    // After a use: a found thing or a line for the mood level reached, or silence.
    static void StartVoice(WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                           MoodLevel previousMoodLevel, MoodLevel currentMoodLevel, engine::SceneObject* wenloObject,
                           bool canRepeat, bool firstRound);
    // Each step is true when it spoke or acted.
    static bool TryStartVoice_AltarThing(const WenloObjectState& state, MoodLevel previousMoodLevel,
                                         MoodLevel currentMoodLevel, engine::SceneObject* wenloObject);
    static bool TryStartVoice_FirstRound(const WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                         MoodLevel currentMoodLevel, bool firstRound);
    static bool TryStartVoice_MoodChange(const WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                         MoodLevel previousMoodLevel, MoodLevel currentMoodLevel);
    static bool TryStartVoice_Mood(const WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                                   MoodLevel currentMoodLevel, bool canRepeat);
    static void StartCancelledVoice(const WenloObjectState& state, const WenloObjectEffectDefinition& effect);

private:
    // True when the text is a line and was handed to the voice bubble.
    static bool Speak(const std::string& text);
};

}  // namespace wenlo
