/*
 * Owns the one current GameState and runs its life cycle. Load either makes a valid read state
 * current and runs OnLoad, or starts a new game with FirstInit; OnStart follows later, and OnSave
 * stamps the state before it is written. Care-object states are looked up by the hash of their ID,
 * and mood changes go through the installed rules.
 */
#include "state/GameState.h"

#include "config/StringHash.h"
#include "debug/DebugUI.h"
#include "state/FileTime.h"
#include "state/SaveJsonParse.h"

namespace wenlo {

namespace {
std::unique_ptr<GameState>& CurrentSlot() {
    static std::unique_ptr<GameState> current;
    return current;
}
}  // namespace

const char* ToString(GameStateDeserializeResult result) {
    switch (result) {
        case GameStateDeserializeResult::LoadFailed: return "LoadFailed";
        case GameStateDeserializeResult::DeserializeFailed: return "DeserializeFailed";
        case GameStateDeserializeResult::Success: return "Success";
    }
    // Reached only by a number outside the enum.
    return "LoadFailed";
}

GameState& GameState::Instance() {
    auto& current = CurrentSlot();
    // FirstInit does not run here, so a state made this way has only its constructor's values,
    // unlike the new game made in Load.
    if (!current) current = std::make_unique<GameState>();
    return *current;
}

// References taken from Instance() earlier are invalid after this.
void GameState::ResetInstance() { CurrentSlot().reset(); }

GameState& GameState::Load(std::unique_ptr<GameState> gameState, GameStateDeserializeResult deserializeResult) {
    auto& current = CurrentSlot();
    // A layout of 12 fails IsDataValid even after a successful read; 13 passes.
    if (gameState && deserializeResult == GameStateDeserializeResult::Success && gameState->IsDataValid()) {
        // Made current before OnLoad, so code that OnLoad reaches through Instance() meets the
        // loaded state, not the former one.
        current = std::move(gameState);
        current->OnLoad();
        return *current;
    }
    // A layout of version 12 or older is never upgraded: it makes way for a new game.
    DebugUI::Log("GameState.hardReset");
    current = std::make_unique<GameState>();
    current->FirstInit();
    return *current;
}

void GameState::FirstInit() {
    // The progression goes first because the next line hands it to the state's own setup.
    progressionState.FirstInit();
    state.FirstInit(progressionState);
    accessibilityOptions.Apply();
}

void GameState::OnStart() {
    progressionState.OnStart(state.GetMood());
    customizationState.OnStart();
}

void GameState::OnLoad() {
    // Repairs come before the mood rules, which are given the whole state.
    state.EnforceIntegrity();
    for (auto& objectState : objectStates) objectState.EnforceIntegrity();
    // The progression, options and customization lists cannot be missing in memory; a list
    // absent from the file keeps the constructor's empty one.
    SimulateMood(FileTime::ToUtcDate(state.lastTimePlayedUtc));
    ResetSelection();
    for (auto& objectState : objectStates) objectState.DoScheduledResets();
    accessibilityOptions.Apply();
}

void GameState::OnSave() {
    ver = GetCurrentVersion();
    state.SetLastTimePlayed();
}

engine::TimeSpan GameState::TimeAway() const {
    engine::DateTime last = FileTime::ToUtcDate(state.lastTimePlayedUtc);
    engine::DateTime now = FileTime::ToUtcDate(FileTime::Now());
    // A clock moved back from 12:00 to 11:50 gives zero, not minus ten minutes. A stamp of 0
    // counts from 1601 and gives centuries.
    return last > now ? engine::TimeSpan{} : now - last;
}

bool GameState::OnApplicationResumed() {
    // Measured before the mood rules run, since they may change the state. 59 seconds away is
    // quick, 60 is not.
    engine::TimeSpan away = TimeAway();
    SimulateMood(FileTime::ToUtcDate(state.lastTimePlayedUtc));
    return away < quickTimeDifference;
}

WenloObjectState& GameState::RegisterWenloObject(const std::string& definitionID) {
    // IDs count as equal when their hashes are, so each care object needs an ID with a hash of its
    // own.
    if (WenloObjectState* existing = FindWenloObjectState(StringHash(definitionID))) return *existing;
    return objectStates.emplace_back(definitionID);
}

WenloObjectState* GameState::FindWenloObjectState(int32_t definitionID) {
    for (auto& objectState : objectStates)
        if (StringHash(objectState.definitionID) == definitionID) return &objectState;
    return nullptr;
}

void GameState::SimulateMood(engine::DateTime lastTimePlayed) {
    if (moodRules.simulateMood) moodRules.simulateMood(*this, lastTimePlayed);
}

void GameState::ResetMood() {
    if (moodRules.resetMood) moodRules.resetMood(*this);
}

void GameState::ResetSelection() {
    for (auto& objectState : objectStates) objectState.randomEffectIndexDirty = true;
}

void GameState::ResetWenloObjects() {
    for (auto& objectState : objectStates) objectState.Reset();
}

std::string GameState::ToJson() { return save::ToJson(*this); }

void GameState::WriteJson(std::string& out) { save::WriteJson(*this, out); }

bool GameState::ReadJson(std::string_view json, std::string& error) { return save::FromJson(json, *this, error); }

}  // namespace wenlo
