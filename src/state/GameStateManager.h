#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "state/GameState.h"

namespace wenlo {

class CloudStoreManager;

// Loads the game state when the game starts, saves it when the application is paused or
// closed, and tells the game when the player comes back.
class GameStateManager : public engine::Component {
public:
    static constexpr const char* JSON_DATA_FILE = "gameState.dat";
    static constexpr const char* JSON_BACKUP_FILE = "backup_gameState.dat";
    static constexpr const char* INVALID_STATE_PREFIX = "invalidState_";
    // A save from a newer version of the game, kept aside before this one plays on.
    static constexpr const char* NEWER_STATE_PREFIX = "newerState_";

    // Enabled managers; normally 0 or 1.
    static inline int32_t refCount = 0;

    // Set by the care objects: queues the welcome line (quick: the short form after a brief
    // absence). Unset, no welcome is given.
    static inline std::function<void(bool quick)> doWelcomeMessage;
    // Set by the game flow: true while the bedroom is free (no bubble, tutorial, menu or
    // interaction open). Unset counts as not free, so a resume gives no welcome.
    static inline std::function<bool()> isRoomFree;

    bool started = false;
    // Raised after a save that could not be written; the old files are still whole.
    engine::Event<> onSaveFailed;
    // The current state, kept for inspection.
    GameState* gameState = nullptr;
    // Scene references, set by the builder.
    engine::SceneObject* gameRoot = nullptr;
    engine::SceneObject* DEBUG_ALTAR = nullptr;

    static GameStateManager* Instance();
    // The cloud hook on the manager's scene object, or null.
    static CloudStoreManager* CloudManager();
    // True once a load has finished in this run; nothing is saved before, so a start-up that
    // fails early never overwrites the real save with an empty game.
    static bool LoadCompleted() { return loadCompleted_; }
    // Forgets the run: no managers counted, no load done. For tests.
    static void ResetRun();

    engine::SceneObject* GetGameRoot() const { return gameRoot; }
    std::string GetOrCreateDataFolder() const;

    void LoadGame();
    void SaveGame();
    // Asks for a save after something the player must not lose (a finished or cancelled use,
    // a found thing, a new date). It is written at the end of the frame, at most once a second:
    // a phone may kill the game at any moment without a pause.
    static void RequestSave();
    static constexpr double SAVE_COALESCE_SECONDS = 1;
    std::unique_ptr<GameState> GetGameStateFromCloud();

    // Reads a file of the data folder into `state`: LoadFailed when it does not exist,
    // DeserializeFailed with the reason in `error` when it is empty or unreadable.
    GameStateDeserializeResult TryDeserializeStateWithPath(const std::string& fileName, GameState& state,
                                                           std::string& error);
    // LoadFailed for an empty text; DeserializeFailed with the reason when it is not a save.
    static GameStateDeserializeResult TryDeserializeStateFromJson(std::string_view json, GameState& state,
                                                                  std::string& error);

    void DEBUG_RESET_TUTORIALS();
    void DEBUG_RESET_SAVE();
    void DEBUG_ADD_MOOD();
    void DEBUG_REMOVE_MOOD();
    void DEBUG_ADD_DAY();
    void DEBUG_RESET_ALTAR();
    // A random thing is found, as if by DEBUG_ALTAR.
    void DEBUG_ADD_ALTAR_THING();
    void DEBUG_RESET_TAROT();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void LateUpdate(float dt) override;

private:
    // Copies a file of the data folder to `prefix` + the UTC time; the copy's name, or empty
    // when it could not be made.
    static std::string KeepCopy(const std::string& fileName, const char* prefix);
    void OnApplicationResumed();

    static inline bool loadCompleted_ = false;
    bool savePending_ = false;
    // The last save's text, kept so the next one is written into the same storage.
    std::string saveText_;
    double lastSaveTime_ = -SAVE_COALESCE_SECONDS;
};

}  // namespace wenlo
