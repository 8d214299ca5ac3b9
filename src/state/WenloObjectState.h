#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/MoodLevel.h"
#include "state/CurrentCustomization.h"
#include "state/StringVariable.h"
#include "state/WenloVersionedData.h"

namespace wenlo {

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
};

}  // namespace wenlo
