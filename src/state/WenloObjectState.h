#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/MoodLevel.h"
#include "state/CurrentCustomization.h"
#include "state/StringVariable.h"
#include "state/WenloVersionedData.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

class WenloObjectDefinition;
struct WenloObjectEffectDefinition;
struct Tutorial;

// One care object's persisted record.
class WenloObjectState : public WenloVersionedData {
public:
    enum class State : int32_t { Idle = 0, MiniGame = 1 };

    struct RecentUse {
        int64_t timeUsedUtc = 0;

        template <class V>
        void Fields(V& v) {
            v("timeUsedUtc", timeUsedUtc);
        }
    };

    static constexpr int VOICE_REPEAT = 6;

    std::string definitionID;
    // Back to Idle on every load.
    State currentState = State::Idle;
    std::vector<RecentUse> uses;
    int32_t totalUses = 0;
    bool needsHighlight = true;
    int32_t currentEffectIndex = 0;
    bool randomEffectIndexDirty = true;
    float randomCount = 0;
    bool randomCountDirty = true;
    int32_t progressionIndex = 0;
    int32_t progressionUses = 0;
    std::vector<CurrentCustomization> customizations;
    float prevBaseEffect = 0;
    float nextBaseEffect = 0;
    float nextEffect = 0;
    int64_t variableSetTimeUtc = 0;
    std::vector<StringVariable> currentVariables;

    // Not persisted.
    int voiceAttemptCount = 0;
    MoodLevel startMoodLevel = MoodLevel::NeutralMood;

    // For reading a save; the game creates states through the ID constructor.
    WenloObjectState() = default;
    // Logs when no care object definition has this ID; the state is created all the same.
    explicit WenloObjectState(std::string definitionID);

    uint32_t GetCurrentVersion() const override { return 1; }

    void Reset();
    void ResetVariables();
    // After every load: the object's variables are drawn anew once a week.
    void DoScheduledResets();
    // More than 7 whole local days since the variables were drawn.
    bool CheckNewWeek() const;
    void EnforceIntegrity();

    // The use's steps that reach the scene (the game flow, the mini-game host, the mood): the
    // care objects install them (WenloObjectUse::Install, through CareRules::Install), since
    // they sit above the records. Plain function pointers, null (doing nothing) until installed.
    struct UseRules {
        void (*tryStart)(WenloObjectState& state, engine::SceneObject* wenloObject);
        void (*restart)(WenloObjectState& state);
        void (*apply)(WenloObjectState& state, engine::SceneObject* wenloObject, bool firstRound, float factor);
        void (*finish)(WenloObjectState& state, engine::SceneObject* wenloObject, bool firstRound, float factor);
        void (*cancel)(WenloObjectState& state);
        void (*startVoice)(WenloObjectState& state, const WenloObjectEffectDefinition& effect,
                           MoodLevel previousMoodLevel, MoodLevel currentMoodLevel, engine::SceneObject* wenloObject,
                           bool canRepeat, bool firstRound);
    };
    static inline UseRules useRules;

    // The use lifecycle (WenloObjectUse). `wenloObject` is the tapped object in the bedroom.
    // Resting (waiting, or used too recently) objects cannot start a use.
    bool CanDoWenlo();
    void TryStartWenlo(engine::SceneObject* wenloObject);
    // The start of a use (or of a story): the effect is chosen and faded by the recent uses.
    void StartWenlo(const WenloObjectDefinition& definition);
    // The game flow plays the same mini-game again.
    void OnRestartMiniGame();
    // A share of the effect while the mini-game still runs; no use is recorded.
    void ApplyWenlo(engine::SceneObject* wenloObject, bool firstRound, float factor);
    void FinishWenlo(engine::SceneObject* wenloObject, bool firstRound, float factor);
    // The player left without finishing: no mood change, no use.
    void CancelWenlo();

    void LazyUpdate(const WenloObjectDefinition& definition);
    void UpdateRandomEffectIndex(const WenloObjectDefinition& definition);
    void RemoveExpiredUses(const WenloObjectDefinition& definition);
    // 1 for a fresh object, falling towards 0 with recent uses.
    float CalculateBaseEffect(const WenloObjectEffectDefinition& effect);
    // Draws the object's variables, pairwise distinct, when none are drawn or they are a week old.
    void UpdateVariables(const WenloObjectDefinition& definition);

    // A line of the list with this object's variables; empty for an empty list.
    std::string ChooseText(const std::vector<std::string>& list) const;
    // Null when there is no story or the chance says no.
    const Tutorial* TryChooseStory(float chance, const std::vector<Tutorial>& storyTutorials) const;

    // After a use: a found thing or a line for the mood level reached, or silence.
    void StartVoice(const WenloObjectEffectDefinition& effect, MoodLevel previousMoodLevel, MoodLevel currentMoodLevel,
                    engine::SceneObject* wenloObject, bool canRepeat, bool firstRound);

    // The definition of `definitionID`, or null (logged, naming the ID).
    const WenloObjectDefinition* FindDefinition() const;
    // The effect at the current index, or null when the definition has none.
    const WenloObjectEffectDefinition* CurrentEffect(const WenloObjectDefinition& definition) const;

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("definitionID", definitionID);
        v("currentState", currentState);
        v("uses", uses);
        v("totalUses", totalUses);
        v("needsHighlight", needsHighlight);
        v("currentEffectIndex", currentEffectIndex);
        v("randomEffectIndexDirty", randomEffectIndexDirty);
        v("randomCount", randomCount);
        v("randomCountDirty", randomCountDirty);
        v("progressionIndex", progressionIndex);
        v("progressionUses", progressionUses);
        v("customizations", customizations);
        v("prevBaseEffect", prevBaseEffect);
        v("nextBaseEffect", nextBaseEffect);
        v("nextEffect", nextEffect);
        v("variableSetTimeUtc", variableSetTimeUtc);
        v("currentVariables", currentVariables);
    }

private:
    // A use stamped later than now (the clock was set back) counts as made now.
    void ClampFutureUses();
};

}  // namespace wenlo
