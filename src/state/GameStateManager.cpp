/*
 * Loads the save, keeps it current and writes it back. The first enable initializes the
 * definitions and loads; Start then wakes the state. Saves come from a pause, from the last
 * disable, or from RequestSave, which only sets a flag that LateUpdate later turns into a write.
 * LoadGame tries the main file, then the backup, weighs the result against the cloud copy and
 * hands the winner to GameState::Load. Nothing is written until a load has completed.
 */
#include "state/GameStateManager.h"

#include <cstdio>

#include "config/DefinitionManager.h"
#include "debug/DebugUI.h"
#include "platform/FileSystem.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "state/CloudStoreManager.h"
#include "state/FileTime.h"

namespace wenlo {

namespace {

engine::FileSystem* Files() { return engine::Services::Current().fileSystem; }

// "yyyyMMddHHmmss", UTC.
std::string UtcStamp() {
    engine::DateTime now = FileTime::ToUtcDate(FileTime::Now());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return buffer;
}

}  // namespace

GameStateManager* GameStateManager::Instance() { return engine::FindSceneInstance<GameStateManager>(); }

CloudStoreManager* GameStateManager::CloudManager() {
    GameStateManager* manager = Instance();
    // The store is looked for on the manager's own scene object; callers must expect null.
    return manager && manager->Owner() ? manager->Owner()->GetComponent<CloudStoreManager>() : nullptr;
}

void GameStateManager::ResetRun() {
    // With the count at 0 the next OnEnable loads again, and until then SaveGame refuses to write.
    refCount = 0;
    loadCompleted_ = false;
}

std::string GameStateManager::GetOrCreateDataFolder() const {
    engine::FileSystem* files = Files();
    return files ? files->DataPath() : std::string();
}

void GameStateManager::OnEnable() {
    // Only an enable that finds the count at 0 loads. Later ones share the state in memory, so
    // unsaved progress is not replaced by the file's.
    if (refCount == 0) {
        // Definitions first: care-object states look theirs up while being created.
        if (DefinitionManager* definitions = DefinitionManager::Instance()) {
            definitions->Initialize();
        } else {
            DebugUI::LogError("GameStateManager: no DefinitionManager in the scene; the game has no content");
        }
        LoadGame();
    }
    gameState = &GameState::Instance();
    ++refCount;
}

void GameStateManager::Start() {
    started = true;
    // A start is never a quick return, hence false.
    if (doWelcomeMessage) doWelcomeMessage(false);
    GameState::Instance().OnStart();
}

void GameStateManager::OnDisable() {
    --refCount;
    if (refCount == 0) SaveGame();
}

void GameStateManager::OnApplicationPause(bool paused) {
    // The platform may end a paused game without another call, so this save cannot wait for
    // LateUpdate.
    if (paused) SaveGame();
    else OnApplicationResumed();
}

void GameStateManager::OnApplicationResumed() {
    // A resume can arrive before Start, when the state has not had its OnStart yet.
    if (!started) return;
    // The mood is updated even when the room is busy; only the welcome and the return below need a
    // free room. An unset isRoomFree counts as busy.
    bool quick = GameState::Instance().OnApplicationResumed();
    if (!isRoomFree || !isRoomFree()) return;
    if (doWelcomeMessage) doWelcomeMessage(quick);
    // Coming back to the room counts as a return: a new date brings its objects now, not only
    // after the next interaction.
    GameState::Instance().progressionState.OnReturnToRoom();
}

GameStateDeserializeResult GameStateManager::TryDeserializeStateWithPath(const std::string& fileName,
                                                                         GameState& state, std::string& error) {
    engine::FileSystem* files = Files();
    // A missing file leaves `error` empty, as it is normal on a first run.
    if (!files || !files->Exists(fileName)) return GameStateDeserializeResult::LoadFailed;
    auto text = files->ReadAllText(fileName);
    if (!text) {
        error = "cannot read " + fileName;
        return GameStateDeserializeResult::DeserializeFailed;
    }
    // An interrupted write leaves exactly this: damaged, not missing.
    if (text->empty()) {
        error = fileName + " is empty";
        return GameStateDeserializeResult::DeserializeFailed;
    }
    return TryDeserializeStateFromJson(*text, state, error);
}

GameStateDeserializeResult GameStateManager::TryDeserializeStateFromJson(std::string_view json, GameState& state,
                                                                         std::string& error) {
    // Here an empty text means that nothing is stored; an empty file has already been reported as
    // damaged by the method above.
    if (json.empty()) return GameStateDeserializeResult::LoadFailed;
    if (!state.ReadJson(json, error)) return GameStateDeserializeResult::DeserializeFailed;
    // A flipped bit in the key, a wrong type or a number no version ever had: the text is
    // damaged, even though it parses.
    if (state.ver == 0) {
        error = "the save has no readable \"ver\"";
        return GameStateDeserializeResult::DeserializeFailed;
    }
    // `state.ver` keeps the number it read although the result is a failure, and LoadGame uses it
    // to tell a newer save from a damaged one. With version 13, a 14 is refused here, while a 12
    // passes and is sorted out by IsDataValid.
    if (state.ver > state.GetCurrentVersion()) {
        error = "the save was written by a newer version of the game (ver " + std::to_string(state.ver) + ")";
        return GameStateDeserializeResult::DeserializeFailed;
    }
    return GameStateDeserializeResult::Success;
}

// Needs a file system: LoadGame calls it only after finding a file through one. The name carries
// the time to the second, so copies made at different seconds do not replace each other.
std::string GameStateManager::KeepCopy(const std::string& fileName, const char* prefix) {
    std::string keep = prefix + UtcStamp();
    if (!Files()->Copy(fileName, keep)) {
        DebugUI::LogError("Could not keep " + fileName + " as " + keep);
        return {};
    }
    return keep;
}

void GameStateManager::LoadGame() {
    engine::FileSystem* files = Files();
    // Each attempt reads into a state of its own, so a file that fails halfway leaves nothing
    // behind for the next attempt to inherit.
    std::unique_ptr<GameState> loaded = std::make_unique<GameState>();
    // `result` and `loaded` must stay in step from here on, since both go to GameState::Load.
    std::string error;
    GameStateDeserializeResult result = TryDeserializeStateWithPath(JSON_DATA_FILE, *loaded, error);
    // Remembers that a newer save was already copied, so the failed backup branch does not copy it
    // twice.
    bool mainKept = false;
    if (result == GameStateDeserializeResult::DeserializeFailed && loaded->ver > loaded->GetCurrentVersion()) {
        // Never overwritten: the player may go back to the newer game.
        std::string keep = KeepCopy(JSON_DATA_FILE, NEWER_STATE_PREFIX);
        if (!keep.empty()) DebugUI::LogWarning("The save is from a newer version of the game; it is kept as " + keep);
        mainKept = true;
    }
    // LoadFailed also comes back when there is no file system, and the branch below uses `files`,
    // so that case must not enter it.
    bool mainMissing = result == GameStateDeserializeResult::LoadFailed && files && !files->Exists(JSON_DATA_FILE);
    if (result == GameStateDeserializeResult::DeserializeFailed || mainMissing) {
        if (mainMissing) {
            // With neither file present this is a first run, and nothing is logged.
            if (files->Exists(JSON_BACKUP_FILE)) DebugUI::LogWarning("The save is missing, retrying backup");
        } else {
            DebugUI::LogWarning("Deserializing state failed, retrying backup: " + error);
        }
        auto backup = std::make_unique<GameState>();
        std::string backupError;
        GameStateDeserializeResult backupResult = TryDeserializeStateWithPath(JSON_BACKUP_FILE, *backup, backupError);
        if (backupResult == GameStateDeserializeResult::Success && backup->IsDataValid()) {
            // Done right away because the next save turns the main file into the backup: without
            // the copy, the damaged text would push out the good one. The backup's state is used
            // even when the copy fails.
            if (!files->Copy(JSON_BACKUP_FILE, JSON_DATA_FILE))
                DebugUI::LogWarning("Could not copy the backup over the damaged save");
            loaded = std::move(backup);
            result = backupResult;
        } else if (backupResult != GameStateDeserializeResult::LoadFailed) {
            if (backupResult == GameStateDeserializeResult::DeserializeFailed)
                DebugUI::LogWarning("Deserializing backup failed: " + backupError);
            // Without a main file the next saves would push the new game over the backup.
            if (mainMissing) {
                KeepCopy(JSON_BACKUP_FILE, INVALID_STATE_PREFIX);
            } else if (!mainKept) {
                KeepCopy(JSON_DATA_FILE, INVALID_STATE_PREFIX);
            }
            // Also covers a backup that read well but has an old layout. `loaded` still holds the
            // failed main state, so passing on a Success would present that one as good.
            result = GameStateDeserializeResult::LoadFailed;
        } else {
            result = GameStateDeserializeResult::LoadFailed;
        }
    } else if (result == GameStateDeserializeResult::Success && !loaded->IsDataValid()) {
        // An older layout makes way for a new game, but the player's file is not thrown away.
        std::string keep = KeepCopy(JSON_DATA_FILE, INVALID_STATE_PREFIX);
        if (!keep.empty())
            DebugUI::LogWarning("The save has the old layout " + std::to_string(loaded->ver) + "; it is kept as " + keep);
    }
    // A main file with an old layout still counts as Success and keeps its state; GameState::Load
    // turns it away.
    if (result != GameStateDeserializeResult::Success) loaded.reset();

    std::unique_ptr<GameState> cloud = GetGameStateFromCloud();
    float localPlayTime = loaded ? loaded->state.totalPlayTime : 0.0f;
    // Without a local state any positive play time wins. On a tie, such as 120 against 120, the
    // local state stays.
    if (cloud && cloud->state.totalPlayTime > localPlayTime) {
        GameState::Load(std::move(cloud), GameStateDeserializeResult::Success);
    } else {
        GameState::Load(std::move(loaded), result);
    }
    // Load has replaced the current instance, so an earlier pointer would no longer be valid.
    gameState = &GameState::Instance();
    // Set last, because it opens the way for SaveGame. A new game after a failed load may be
    // written too.
    loadCompleted_ = true;
}

std::unique_ptr<GameState> GameStateManager::GetGameStateFromCloud() {
    CloudStoreManager* cloud = CloudManager();
    if (!cloud) return nullptr;
    std::string text = cloud->GetState();
    if (text.empty()) return nullptr;
    auto state = std::make_unique<GameState>();
    std::string error;
    // The reason is dropped: an unreadable cloud text is treated like an absent one, and the local
    // state is used.
    if (TryDeserializeStateFromJson(text, *state, error) != GameStateDeserializeResult::Success) return nullptr;
    return state;
}

void GameStateManager::RequestSave() {
    // Many requests before the next write cost only that one write. A request made before loading
    // is ignored.
    if (GameStateManager* manager = Instance(); manager && loadCompleted_) manager->savePending_ = true;
}

void GameStateManager::LateUpdate(float) {
    // The flag stays set on an early return, so a request made too soon is delayed, not lost.
    // After a quiet spell the next LateUpdate writes at once.
    if (!savePending_ || engine::Time::RealTime() - lastSaveTime_ < SAVE_COALESCE_SECONDS) return;
    SaveGame();
}

void GameStateManager::SaveGame() {
    // Cleared and timed before the outcome is known, so a failing write is tried again with the
    // next save and not on every frame.
    savePending_ = false;
    lastSaveTime_ = engine::Time::RealTime();
    // Without this check Instance() would make a fresh state, and that would be written over the
    // player's file.
    if (!loadCompleted_) {
        DebugUI::LogWarning("GameStateManager.SaveGame: no save has been loaded yet; nothing is written");
        return;
    }
    engine::FileSystem* files = Files();
    if (!files) {
        DebugUI::LogError("GameStateManager.SaveGame: no data folder");
        return;
    }
    GameState& current = GameState::Instance();
    // Must precede WriteJson, so the text carries the current version and time.
    current.OnSave();
    current.WriteJson(saveText_);
    const std::string& text = saveText_;
    // An empty file would be taken for a damaged save at the next load, so the old one is left
    // alone.
    if (text.empty()) return;
    // The backup always holds the save before the latest one.
    if (!files->WriteKeepingPrevious(JSON_DATA_FILE, JSON_BACKUP_FILE, text)) {
        DebugUI::LogError("GameStateManager.SaveGame: could not write " + std::string(JSON_DATA_FILE) +
                          "; the last save is kept and the next save tries again");
        onSaveFailed.Raise();
        return;
    }
    // Sent only after the file was written, so the store never receives a text that failed to
    // reach the disk.
    if (CloudStoreManager* cloud = CloudManager()) cloud->StoreState(text);
}

void GameStateManager::DEBUG_RESET_TUTORIALS() { GameState::Instance().tutorialState.ResetTutorials(); }

void GameStateManager::DEBUG_RESET_SAVE() {
    if (engine::FileSystem* files = Files()) files->Delete(JSON_DATA_FILE);
    // Disabling the manager no longer saves.
    ++refCount;
    // Emptied in place instead of through ResetInstance, so the `gameState` pointer stays valid.
    GameState& g = GameState::Instance();
    // The mood is reset first because ResetProgression is given the mood that results.
    g.ResetMood();
    g.ResetWenloObjects();
    g.progressionState.ResetProgression(g.state.GetMood());
    g.tutorialState.ResetTutorials();
    g.state.ResetSkinColor();
    g.state.tarotState.tarotReadings.clear();
    g.state.journalState.pages.clear();
    g.state.altarState.altarThings.clear();
    g.state.candleState.candleEntries.clear();
    g.customizationState.ResetCustomization();
    g.optionsState.Reset();
}

void GameStateManager::DEBUG_ADD_MOOD() {
    WenloState& s = GameState::Instance().state;
    s.SetMood(s.GetMood() + 10);
}

void GameStateManager::DEBUG_REMOVE_MOOD() {
    WenloState& s = GameState::Instance().state;
    s.SetMood(s.GetMood() - 10);
}

void GameStateManager::DEBUG_ADD_DAY() { GameState::Instance().progressionState.DEBUG_AdvanceCalendar(); }

// Changes memory only; the file follows with the next save.
void GameStateManager::DEBUG_RESET_ALTAR() { GameState::Instance().state.altarState.altarThings.clear(); }

// The empty ID draws a random thing by the normal path, so listeners are told and a save is
// requested.
void GameStateManager::DEBUG_ADD_ALTAR_THING() { GameState::Instance().state.altarState.InstantiateThing(DEBUG_ALTAR, ""); }

void GameStateManager::DEBUG_RESET_TAROT() {
    WenloState& s = GameState::Instance().state;
    s.tarotState.tarotReadings.clear();
    // A stamp of 0 means never, so the last reveal is forgotten along with the readings.
    s.moonState.lastRevealTimeUtc = 0;
    s.plantReadingState.plantReadings.clear();
}

}  // namespace wenlo
