/*
 * Drives the listen-and-repeat round as a state machine advanced by Step. Initialize picks the
 * look and the melody, WaitToStart counts down, PlayMelody sounds the notes through the crystal
 * controllers, and Active waits for taps arriving in PlayCrystal. A wrong tap goes through
 * FailureGlow back to WaitToStart with the same melody; the last right one enters SuccessGlow,
 * which ends by telling the host the game is finished. activeNoteIndex serves both phases: the
 * note being played, then the note expected from the player.
 */
#include "games/calm/crystals/CrystalGame.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioUtil.h"
#include "audio/MelodyUtil.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "games/calm/crystals/CrystalBackgroundController.h"
#include "games/calm/crystals/CrystalController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// Null for a missing host, so callers need only the one check on the result.
WenloObjectState* CareState(const WenloMiniGame* host) {
    return host ? GameState::Instance().FindWenloObjectState(StringHash(host->definitionID)) : nullptr;
}

}  // namespace

const char* CrystalGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::WaitToStart: return "WaitToStart";
        case State::PlayMelody: return "PlayMelody";
        case State::Active: return "Active";
        case State::FailureGlow: return "FailureGlow";
        case State::SuccessGlow: return "SuccessGlow";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Wait";
}

int CrystalGame::CalculateMelodyLength(int level, int maxNotes) {
    // Integer steps: levels 0 to 5 give 2 notes, 6 to 8 give 3, 9 to 11 give 4, 12 to 17 give 5,
    // then one more for every 6 levels. Level 42 reaches 10, the default cap.
    int length = level < 6 ? 2 : level < 12 ? (level - 3) / 3 + 2 : (level - 12) / 6 + 5;
    return std::min(length, maxNotes);
}

// The second modulo handles notes below 1, where C++ leaves a negative remainder: note 0 gives -1,
// then 6. Note 8 wraps to crystal 0.
int CrystalGame::CrystalOfNote(int note) { return ((note - 1) % CRYSTAL_COUNT + CRYSTAL_COUNT) % CRYSTAL_COUNT; }

float CrystalGame::ChooseParticlesRate(MoodLevel level) {
    // These values also stand for a level the switch does not list.
    float low = 12, high = 15;
    switch (level) {
        case MoodLevel::VeryGoodMood: low = 96, high = 120; break;
        case MoodLevel::GoodMood: low = 48, high = 60; break;
        case MoodLevel::NeutralMood: low = 24, high = 30; break;
        case MoodLevel::BadMood: low = 12, high = 15; break;
        case MoodLevel::VeryBadMood: low = 6, high = 7; break;
        default: break;
    }
    engine::Random* random = engine::Services::Current().random;
    // Without a random service the low end of the range is used.
    return random ? random->Range(low, high) : low;
}

void CrystalGame::OnEnable() {
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->ClearCurrentInteraction();
        // The handlers registered here hold a bare `this`, so OnDisable has to cancel every
        // subscription made in this method.
        closeSubscription_ = flow->OnCloseInteraction.Subscribe([this] { OnCloseButton(); });
    }
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        menu->Clear();
        tutorialSubscription_ = menu->OnInteractionTutorial.Subscribe([this] {
            if (host) host->ShowTutorial();
        });
        customizationSubscription_ =
            menu->OnInteractionCustomization.Subscribe([this](int index) { OnCustomizationButton(index); });
        menu->SetCustomization(0, "Crystals");
    }
    state = State::Initialize;
}

void CrystalGame::OnDisable() {
    closeSubscription_.Cancel();
    customizationSubscription_.Cancel();
    tutorialSubscription_.Cancel();
}

void CrystalGame::Start() {
    if (host) host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
    state = State::Initialize;
    // Runs Initialize at once, so the pack, particles and melody are set without waiting for the
    // first Update. With no host, Step returns early and the state stays Initialize.
    Step(0);
}

void CrystalGame::Update(float dt) { Step(dt); }

void CrystalGame::Step(float dt) {
    // A pause freezes every state but Initialize, which may still run so that the scene is dressed
    // behind whatever paused it.
    if (!host || (host->_pauseMiniGame && state != State::Initialize)) return;
    WenloState& companion = GameState::Instance().state;
    float boost = 1;
    if (DefinitionManager* definitions = DefinitionManager::Instance())
        boost = definitions->moodDefinition.boostAlphaMultiplier.GetValue(companion.CalculateCurrentMoodLevel());
    // Sits before the switch, so the mood feedback keeps moving in the resting states too.
    WenloUtil::DoMoodFeedback(moodFeedback, boostMoodFeedback, companion.GetMood() * 0.5f, boost,
                              WenloUtil::MOOD_PULSE_PER_SECOND, WenloUtil::MOOD_FADE_PER_SECOND, false);
    switch (state) {
        case State::Initialize: UpdateInitialize(); break;
        case State::WaitToStart:
            waitToStartTimer -= dt;
            if (waitToStartTimer <= 0) StartMelody();
            break;
        case State::PlayMelody: UpdatePlayMelody(dt); break;
        case State::Active:
            // Each accepted tap moves becameActiveAt, so this measures quiet time and not the
            // length of the attempt. A wait of 0 lets the next Step start the melody.
            if (engine::Time::GameTime() - becameActiveAt > idleBeforeRepeat) StartWaitToStart(0);
            break;
        case State::FailureGlow:
            failureGlowTimer -= dt;
            if (failureGlowTimer <= 0) StartWaitToStart(WAIT_TO_START_TIME);
            break;
        case State::SuccessGlow: UpdateSuccessGlow(dt); break;
        // Resting states: Step never leaves them by itself. OnEnable puts the game back to
        // Initialize for another round.
        case State::Success:
        case State::Cancel:
        case State::Wait: break;
    }
}

void CrystalGame::UpdateInitialize() {
    if (host)
        customizationIndex = MiniGameCustomization::GetCustomizationIndex(
            host->definitionID, CustomizationItemType::CrystalsPack, definition.customization);
    ApplyPack();
    if (particles)
        particles->rateOverTime =
            ChooseParticlesRate(GameState::Instance().state.CalculateCurrentMoodLevel());
    // The length follows recent uses: 7 uses give (7 - 3) / 3 + 2 = 3 notes. The melody is kept
    // for the whole round, so repeats play the same one.
    activeMelody = MelodyUtil::ChooseMelody(CalculateMelodyLength(RecentUses(), maxMelodyNotes));
    LogMelody();
    activeNoteIndex = -1;
    StartWaitToStart(WAIT_TO_START_TIME);
}

void CrystalGame::ApplyPack() {
    if (definition.customization.empty()) return;
    // A negative index turns into a huge size_t, so it falls back to pack 0 just like one past the
    // end.
    const auto& pack = definition.customization[static_cast<size_t>(customizationIndex) < definition.customization.size()
                                                    ? static_cast<size_t>(customizationIndex)
                                                    : 0];
    for (int i = 0; i < static_cast<int>(crystals.size()); ++i) {
        CrystalController* c = Controller(i);
        if (!c) continue;
        // A crystal turned by 30 gives -30 here, which cancels the turn for an image parented to
        // it. Otherwise the images get 0 and follow their parent.
        const float turn = pack.counterRotate ? -crystals[static_cast<size_t>(i)]->Transform().rotation : 0;
        if (c->background) {
            c->background->sprite = pack.crystal;
            c->background->Owner()->Transform().localScale = pack.crystalScale;
            c->background->Owner()->Transform().rotation = turn;
        }
        if (c->glow) {
            c->glow->sprite = pack.glow;
            c->glow->Owner()->Transform().localScale = pack.glowScale;
            c->glow->Owner()->Transform().rotation = turn;
        }
    }
}

int CrystalGame::RecentUses() const {
    const WenloObjectState* care = CareState(host);
    return care ? static_cast<int>(care->uses.size()) : 0;
}

void CrystalGame::LogMelody() const {
    std::string line = "Crystals: a melody of ";
    line += std::to_string(activeMelody.notes.size());
    line += " notes on the crystals";
    for (const Note& note : activeMelody.notes) {
        line += ' ';
        line += std::to_string(CrystalOfNote(note.note));
    }
    engine::LogInfo(line);
}

void CrystalGame::StartWaitToStart(float wait) {
    state = State::WaitToStart;
    waitToStartTimer = wait;
}

void CrystalGame::StartMelody() {
    // Only an empty melody is replaced; after a slip or a quiet spell the player hears the same
    // notes again.
    if (activeMelody.notes.empty()) {
        activeMelody = MelodyUtil::ChooseMelody(CalculateMelodyLength(RecentUses(), maxMelodyNotes));
        LogMelody();
    }
    // Drops the player's progress. The first note sounds on the following Step, when the
    // Initialize sub-state sets the index to 0.
    activeNoteIndex = -1;
    state = State::PlayMelody;
    playMelodyState = PlayMelodyState::Initialize;
}

void CrystalGame::StartPlayMelody() {
    // A negative index means that no note of this round has sounded yet. Once notes are playing,
    // or while a glow runs, the call is ignored.
    if (state == State::WaitToStart || state == State::Active || activeNoteIndex < 0) StartMelody();
}

void CrystalGame::UpdatePlayMelody(float dt) {
    switch (playMelodyState) {
        case PlayMelodyState::Initialize:
            activeNoteIndex = 0;
            PlayNote();
            break;
        case PlayMelodyState::PlayNote:
            melodyTimer -= dt;
            if (melodyTimer < 0) {
                playMelodyState = PlayMelodyState::PlaySilence;
                // The silence belongs to the note just ended, so it is read before the index moves
                // on. melodyTimer is reused for it.
                melodyTimer = activeMelody.notes[static_cast<size_t>(activeNoteIndex)].silence;
            }
            break;
        case PlayMelodyState::PlaySilence:
            melodyTimer -= dt;
            if (melodyTimer < 0) {
                ++activeNoteIndex;
                if (activeNoteIndex < static_cast<int>(activeMelody.notes.size())) PlayNote();
                else StartActive();
            }
            break;
    }
}

void CrystalGame::PlayNote() {
    const int crystal = CrystalOfNote(MelodyUtil::CalculateNoteInMelody(activeMelody, activeNoteIndex));
    CrystalController* c = Controller(crystal);
    // A missing controller gives a length of 0, so the melody passes over that note instead of
    // stalling.
    melodyTimer = c ? c->StartPlaySuccess(NotePitch(activeNoteIndex)) : 0;
    const bool last = activeNoteIndex + 1 >= static_cast<int>(activeMelody.notes.size());
    // Between notes the background settles at 0.5, which holds the scene lit through the melody;
    // after the last note it goes down to 0.
    if (background && c) background->StartGlow(melodyTimer, c->glowColor, 1, last ? 0 : 0.5f);
    playMelodyState = PlayMelodyState::PlayNote;
}

void CrystalGame::StartActive() {
    becameActiveAt = engine::Time::GameTime();
    state = State::Active;
    // From here on the index is the next note the player has to tap.
    activeNoteIndex = 0;
}

float CrystalGame::NotePitch(int noteIndex) const {
    // Folding through CrystalOfNote drops the octave: note 9 lies on crystal 1 and sounds as note
    // 2. The melody and the player's taps therefore share one pitch per crystal.
    return AudioUtil::CalculatePitchFromNote(CrystalOfNote(MelodyUtil::CalculateNoteInMelody(activeMelody, noteIndex)) + 1,
                                             0);
}

void CrystalGame::PlayCrystal(engine::SceneObject* crystal) {
    // A tap during the wait only skips the rest of it and is not judged as an answer.
    if (state == State::WaitToStart) {
        StartMelody();
        return;
    }
    if (state != State::Active || (host && host->_pauseMiniGame)) return;
    becameActiveAt = engine::Time::GameTime();
    const int expected = CrystalOfNote(MelodyUtil::CalculateNoteInMelody(activeMelody, activeNoteIndex));
    const float pitch = NotePitch(activeNoteIndex);
    CrystalController* tapped = crystal ? crystal->GetComponent<CrystalController>() : nullptr;
    CrystalController* right = Controller(expected);
    if (!tapped || !right) return;
    if (tapped != right) {
        // The failure tone takes the pitch of the expected note, and the tapped crystal glows in
        // the right crystal's colour, which hints at the answer.
        failureGlowTimer = tapped->StartPlayFail(pitch, right->glowColor);
        state = State::FailureGlow;
        return;
    }
    melodyTimer = tapped->StartPlaySuccess(pitch);
    // The state stays Active while the note rings, so the player may tap the next crystal without
    // waiting for the sound to end.
    ++activeNoteIndex;
    if (background) background->StartGlow(melodyTimer, tapped->glowColor, 0.67f, 0);
    if (activeNoteIndex >= static_cast<int>(activeMelody.notes.size())) {
        state = State::SuccessGlow;
        successGlowState = SuccessGlowState::FinishNote;
        // Leaves time for the last note and the background's fade after it: a note of 1.5 s gives
        // 2 s.
        successGlowTimer = melodyTimer + CrystalBackgroundController::FADE_OUT_TIME;
    }
}

void CrystalGame::UpdateSuccessGlow(float dt) {
    successGlowTimer -= dt;
    switch (successGlowState) {
        case SuccessGlowState::Initialize:
        case SuccessGlowState::FinishNote:
            if (successGlowTimer < 0) {
                successGlowTimer = 0.5f;
                successGlowState = SuccessGlowState::PreGlowSilence;
            }
            break;
        case SuccessGlowState::PreGlowSilence: {
            if (successGlowTimer >= 0) break;
            // The chord's length times the whole final glow; without a clip it is 0 and the Glow
            // step ends on the next frame.
            successGlowTimer = finalSuccessClip ? finalSuccessClip->Length() : 0;
            const float pitch = AudioUtil::CalculatePitchFromNote(MelodyUtil::ChooseMelodySuccessNote(), 0);
            if (finalSuccessClip)
                if (AudioManager* audio = AudioManager::Instance())
                    audio->PlayInteractionSoundsB(finalSuccessClip, finalSuccessVolume, pitch);
            for (int i = 0; i < static_cast<int>(crystals.size()); ++i)
                if (CrystalController* c = Controller(i)) c->StartGlow(successGlowTimer);
            if (background) background->StartGlow(successGlowTimer, engine::Color::White(), 1, 0.5f);
            // The care effect lands as the chord starts, before the host is told of the finish.
            // The sub-state changes right after, so it is applied once per success.
            if (WenloObjectState* care = CareState(host)) care->ApplyWenlo(host->wenloObject, host->_firstRound, 1);
            successGlowState = SuccessGlowState::Glow;
            break;
        }
        case SuccessGlowState::Glow:
            if (successGlowTimer <= 0) {
                successGlowTimer = 0.25f;
                successGlowState = SuccessGlowState::PostGlowSilence;
            }
            break;
        case SuccessGlowState::PostGlowSilence:
            if (successGlowTimer < 0) {
                state = State::Success;
                if (host) host->FinishMiniGame(true, host->_firstRound, 0);
            }
            break;
    }
}

void CrystalGame::OnCloseButton() {
    // Cancelling is accepted only in a running round, so a second press, or one after Success,
    // does not reach the host again.
    if (state != State::WaitToStart && state != State::PlayMelody && state != State::Active &&
        state != State::FailureGlow && state != State::SuccessGlow)
        return;
    state = State::Cancel;
    if (host) host->CancelMiniGame();
}

void CrystalGame::OnCustomizationButton(int index) {
    if (index != 0) return;
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartInteractionCustomizationOptions(CustomizationItemType::CrystalsPack, "Crystals");
}

WenloMiniGame::CustomizationSettings CrystalGame::GetCustomizationSettings() const {
    return MiniGameCustomization::GetReport("crystalsPack", definition.customization, customizationIndex);
}

CrystalController* CrystalGame::Controller(int index) const {
    // Null for an index out of range or an empty slot, so every caller checks the result.
    if (index < 0 || index >= static_cast<int>(crystals.size()) || !crystals[static_cast<size_t>(index)]) return nullptr;
    return crystals[static_cast<size_t>(index)]->GetComponent<CrystalController>();
}

}  // namespace wenlo
