#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "config/MoodLevel.h"
#include "state/AltarState.h"
#include "state/CandleState.h"
#include "state/CompanionState.h"
#include "state/JournalState.h"
#include "state/MoodState.h"
#include "state/MoonState.h"
#include "state/PlantReadingState.h"
#include "state/StringVariable.h"
#include "state/TarotState.h"
#include "state/WenloVersionedData.h"

namespace wenlo {

class ProgressionState;
class WenloDefinition;

// The companion's record: mood, play time, skin colour, text variables and the records of the
// readings and games that belong to it.
class WenloState : public WenloVersionedData {
public:
    static constexpr float DEFAULT_SKIN_COLOR_R = 0.3490196f;
    static constexpr float DEFAULT_SKIN_COLOR_G = 0.172549f;
    static constexpr float DEFAULT_SKIN_COLOR_B = 0.1176471f;

    // Set by the mood presentation: told of every SetMood with the level after and before it.
    static inline std::function<void(MoodLevel moodLevel, MoodLevel oldMoodLevel)> onUpdateMoodLevel;

    MoodLevel DEBUG_lastMoodLevel = MoodLevel::VeryBadMood;
    int64_t lastTimePlayedUtc = 0;
    // Seconds, summed over every run of the application.
    float totalPlayTime = 0;
    // Seconds of application run time at the last save; zeroed on every load.
    float playTimeOffset = 0;
    float skinColorR = DEFAULT_SKIN_COLOR_R;
    float skinColorG = DEFAULT_SKIN_COLOR_G;
    float skinColorB = DEFAULT_SKIN_COLOR_B;
    std::vector<StringVariable> currentVariables;
    CompanionState companionState;
    MoodState moodState;
    JournalState journalState;
    TarotState tarotState;
    AltarState altarState;
    MoonState moonState;
    PlantReadingState plantReadingState;
    CandleState candleState;
    bool clothesTraced = false;

    uint32_t GetCurrentVersion() const override { return 2; }

    float GetMood() const { return mood; }
    // Clamped to [0, MAX_MOOD]; then the mood presentation hears of the levels.
    void SetMood(float newMood);
    static MoodLevel CalculateMoodLevel(float m);
    // Also kept in DEBUG_lastMoodLevel.
    MoodLevel CalculateCurrentMoodLevel();

    // Called by every save: stamps the time and adds the play time since the last save.
    void SetLastTimePlayed();
    // After a load: the application clock restarts with every run, and missing pages go.
    void EnforceIntegrity();
    // A brand-new game: a low mood, played now.
    void FirstInit(ProgressionState& progressionState);
    void ResetSkinColor();
    // Redraws the companion's variables, one value each (values may repeat between variables).
    void UpdateVariables(const WenloDefinition& definition);
    // Draws them only when a variable of the definition has no value yet.
    void EnsureVariables(const WenloDefinition& definition);

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("mood", mood);
        v("DEBUG_lastMoodLevel", DEBUG_lastMoodLevel);
        v("lastTimePlayedUtc", lastTimePlayedUtc);
        v("totalPlayTime", totalPlayTime);
        v("playTimeOffset", playTimeOffset);
        v("skinColorR", skinColorR);
        v("skinColorG", skinColorG);
        v("skinColorB", skinColorB);
        v("currentVariables", currentVariables);
        v("companionState", companionState);
        v("moodState", moodState);
        v("journalState", journalState);
        v("tarotState", tarotState);
        v("altarState", altarState);
        v("moonState", moonState);
        v("plantReadingState", plantReadingState);
        v("candleState", candleState);
        v("clothesTraced", clothesTraced);
    }

private:
    // 0..MAX_MOOD; changed through SetMood.
    float mood = 0;
};

}  // namespace wenlo
