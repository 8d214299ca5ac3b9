#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "state/AccessibilityOptions.h"
#include "state/CustomizationState.h"
#include "state/OptionsState.h"
#include "state/ProgressionState.h"
#include "state/TutorialState.h"
#include "state/WenloObjectState.h"
#include "state/WenloState.h"
#include "state/WenloVersionedData.h"

namespace wenlo {

enum class GameStateDeserializeResult : int32_t {
    // No text: a missing or empty file.
    LoadFailed = 0,
    // The text is there but unreadable (not JSON, or a broken dictionary).
    DeserializeFailed = 1,
    Success = 2,
};

const char* ToString(GameStateDeserializeResult result);

// The root of all persisted state. There is one current instance for the whole run.
class GameState : public WenloVersionedData {
public:
    // The mood rules live with the mood model, which installs them here. Unset, they do nothing.
    struct MoodRules {
        // Lowers the mood for the time since `lastTimePlayed` (UTC).
        std::function<void(GameState&, engine::DateTime lastTimePlayed)> simulateMood;
        // Starts the mood over low.
        std::function<void(GameState&)> resetMood;
    };
    static inline MoodRules moodRules;

    static inline const engine::TimeSpan quickTimeDifference = engine::TimeSpan::FromMinutes(1);

    WenloState state;
    // A deque, so registering another care object never moves the states others point at.
    std::deque<WenloObjectState> objectStates;
    ProgressionState progressionState;
    TutorialState tutorialState;
    OptionsState optionsState;
    CustomizationState customizationState;
    AccessibilityOptions accessibilityOptions;

    uint32_t GetCurrentVersion() const override { return 13; }

    // The current state; a fresh one is made on first use.
    static GameState& Instance();
    // Drops the current state, so the next Instance() starts from the constructor. For tests
    // and for a new run in the same process.
    static void ResetInstance();

    // Makes a read state current (running OnLoad), or replaces it by a new game when the read
    // failed or the layout is older than this game reads.
    static GameState& Load(std::unique_ptr<GameState> gameState, GameStateDeserializeResult deserializeResult);

    void FirstInit();
    // Once, when the bedroom starts, after loading.
    void OnStart();
    // Right after a successful read.
    void OnLoad();
    // Right before every write.
    void OnSave();

    bool IsDataValid() const { return ver > 12; }

    // Time since the last save, so since the player last played; none when the clock went back.
    engine::TimeSpan TimeAway() const;
    // Applies the time away to the mood; true when the absence was shorter than a minute.
    bool OnApplicationResumed();

    // The state of this care object, created and appended on first use.
    WenloObjectState& RegisterWenloObject(const std::string& definitionID);
    // By the 32-bit hash of the definition ID (StringHash); null when there is none.
    WenloObjectState* FindWenloObjectState(int32_t definitionID);

    void SimulateMood(engine::DateTime lastTimePlayed);
    void ResetMood();
    // Every care object draws its random effect anew.
    void ResetSelection();
    void ResetWenloObjects();

    // The save file's text for this state: compact JSON, `ver` set as written.
    std::string ToJson();
    // The same text into `out`, reusing its storage.
    void WriteJson(std::string& out);
    // Reads a save text into this state; fields absent from the text keep their values.
    // False with the reason in `error` when the text is unreadable.
    bool ReadJson(std::string_view json, std::string& error);

    template <class V>
    void Fields(V& v) {
        v("ver", ver);
        v("state", state);
        v("objectStates", objectStates);
        v("progressionState", progressionState);
        v("tutorialState", tutorialState);
        v("optionsState", optionsState);
        v("customizationState", customizationState);
        v("accessibilityOptions", accessibilityOptions);
    }
};

}  // namespace wenlo
