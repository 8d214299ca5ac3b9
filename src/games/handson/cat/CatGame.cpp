/*
 * Runs the cat stroking game. The finger moves a toucher object whose trigger events tell whether
 * it is on the cat; while it is, stroking fills the purr bar and a clock that applies care each
 * time it runs full. The bar and the mood together drive the purring, the feedback colour and how
 * eagerly the head follows the finger. Breathing runs beside this from the last heart rate
 * received. Update carries the game from Initialize to Active, and the close button ends it in
 * Success.
 */
#include "games/handson/cat/CatGame.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/HeartBeatSyncController.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "debug/DebugUI.h"
#include "debug/ImagePulse.h"
#include "flow/GameFlowManager.h"
#include "games/handson/cat/CatPartingFurController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/MoodStateUtil.h"
#include "state/WenloObjectState.h"

namespace wenlo {

namespace {

using engine::Vec2;

double Now() { return engine::Time::GameTime(); }

// Without a generator the result is the lower limit.
float RandomRange(float min, float max) {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(min, max) : min;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    Vec2 delta = target - current;
    float distance = delta.Length();
    // A step that would reach or pass the target lands exactly on it. The second test keeps a zero
    // distance out of the division below.
    if (distance <= maxStep || distance <= 0) return target;
    return current + delta * (maxStep / distance);
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

// Brings an angle into the range above -180 up to 180, so 350 becomes -10 and the head turns back
// the short way.
float SignedAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0) degrees += 360;
    return degrees > 180 ? degrees - 360 : degrees;
}

// Rises quickly and settles gently for t from 0 to 1: halfway through it is already at about 0.71.
float EaseOut(float t) { return std::sin(t * 3.14159265f / 2); }

}  // namespace

const char* CatGame::ToString(State state) {
    switch (state) {
        case State::WaitToInitialize: return "WaitToInitialize";
        case State::Initialize: return "Initialize";
        case State::Active: return "Active";
        case State::ActiveWait: return "ActiveWait";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    // Reached only by a value outside the enumerators.
    return "Wait";
}

void CatGame::OnEnable() {
    // The order of these names sets the index that OnCustomizationButton switches on.
    menuLink_.Register(
        host, {"Trinket", "Collar", "Eyes"}, [this](int index) { OnCustomizationButton(index); },
        [this] { OnCloseButton(); });
    // Enabling again leads back through Initialize, so the touch time and the purr bar start
    // afresh.
    state = State::WaitToInitialize;
}

void CatGame::OnDisable() { menuLink_.Cancel(); }

void CatGame::Start() {
    if (host)
        host->AddCustomizationSettingsProvider([this] {
            // Built when the report is asked for, so it carries the looks chosen by then and not
            // those at registration.
            WenloMiniGame::CustomizationSettings report;
            report.merge(MiniGameCustomization::GetReport("catEyes", definition.eyes, eyesIndex));
            report.merge(MiniGameCustomization::GetReport("catCollar", definition.collars, collarIndex));
            report.merge(MiniGameCustomization::GetReport("catTrinket", definition.trinkets, trinketIndex));
            return report;
        });
    state = State::Initialize;
    // The rest positions are taken here and not in Initialize, which may run again after the head
    // has moved.
    if (catHead) catHeadOriginPosition = catHead->Transform().anchoredPosition;
    if (catCollar) catCollarOriginPosition = catCollar->Transform().anchoredPosition;
    if (catWhiskersParent) catWhiskersOriginPosition = catWhiskersParent->Transform().anchoredPosition;
    const Vec2 screen = Owner()->Transform().Size();
    // Leaves a margin of 4.6875 percent of the shorter side. For a side of 750 that makes about
    // 714.8, so the input runs from -357.4 to 357.4.
    const float x = std::min(screen.x, screen.y) * (1 - 0.046875f);
    maxXInput = x / 2;
    minXInput = -x / 2;
    if (HeartManager* heart = HeartManager::Instance())
        heartBeat_ = heart->SubscribeOnHeartBeat([this](float rate, BreathState breath) { OnHeartBeat(rate, breath); });
    if (catCollider) {
        toucherEnter_ = catCollider->onTriggerEnter.Subscribe([this](engine::Collider2D* other) {
            // Other colliders may cross the cat's area, so only the toucher's own changes the
            // flag.
            if (other && other->Owner() == catToucher) isTouchingCat = true;
        });
        toucherExit_ = catCollider->onTriggerExit.Subscribe([this](engine::Collider2D* other) {
            if (other && other->Owner() == catToucher) isTouchingCat = false;
        });
    }
}

// Only stored here; StartBreathIn picks it up, so a new rate does not stretch a breath already
// under way.
void CatGame::OnHeartBeat(float rate, BreathState) { heartRate = rate; }

void CatGame::Update(float dt) {
    // Relies on the order of the State values. A pause stops the breathing and the feedback too,
    // but a game that has not reached Active may still initialize.
    if (host && host->_pauseMiniGame && state >= State::Active) return;
    if (state == State::WaitToInitialize) state = State::Initialize;
    if (state == State::Initialize) {
        // Initialize sets Active, but the first ActiveStep waits for the next frame.
        Initialize();
    } else if (state == State::Active) {
        ActiveStep(dt);
    }
    // These run whatever the state, so the cat goes on breathing after the game is closed.
    Breathe(dt);
    DoMoodFeedback();
    DoCatFeedback(dt);
}

void CatGame::Initialize() {
    didTouchInPrevFrame = false;
    isPartingFur = false;
    releasedPartingFur = false;
    touchTime = 0;
    purrBar = 0;
    isPurring = false;
    purrDuration = purrSound ? purrSound->Length() : 0;
    // Far enough back that the first touch may emit at once.
    lastParticle = EARLIEST_TIME;
    // A rate of 0 falls back to one particle per second instead of dividing by zero.
    secondsPerParticle = particlesPerSecond > 0 ? 1 / particlesPerSecond : 1;
    // Set back by the clip's length, so the first purr need not wait for an earlier one to end.
    lastPurr = Now() - purrDuration;
    // The first blink comes soon after the cat appears; the rest at its own pace.
    nextBlinkTime = Now() + 2;
    // The event is raised only if the toucher was on, so listeners hear of a real change.
    if (catToucher && catToucher->ActiveSelf()) {
        catToucher->SetActive(false);
        OnCatToucherDisabled.Raise();
    }
    isTouchingCat = false;
    currentPartingFur = nullptr;
    if (furParticleHolder)
        for (size_t i = 0; i < furParticleHolder->ChildCount(); ++i) furParticleHolder->Child(i)->Destroy();
    if (tongue) tongue->Owner()->SetActive(false);
    if (moodFeedbackPulse) moodFeedbackPulse->SetBaseColor(engine::Color::White());
    if (moodFeedback) moodFeedback->color = engine::Color::Clear();
    // Counted from 0, so the first colour pulse comes once the mood reaches colorFrequencyMood.
    lastColorUpdateMood = 0;
    UpdateMood();
    ApplyLooks();
    state = State::Active;
}

void CatGame::ApplyLooks() {
    const std::string id = host ? host->definitionID : std::string();
    eyesIndex = MiniGameCustomization::GetCustomizationIndex(id, CustomizationItemType::CatEyes, definition.eyes);
    collarIndex = MiniGameCustomization::GetCustomizationIndex(id, CustomizationItemType::CatCollar, definition.collars);
    trinketIndex =
        MiniGameCustomization::GetCustomizationIndex(id, CustomizationItemType::CatTrinket, definition.trinkets);
    // The cast turns a negative index into a huge one, so a single comparison covers both ends and
    // an empty list, and the image keeps its look. The same test guards the trinket and the eyes.
    if (static_cast<size_t>(collarIndex) < definition.collars.size() && collar)
        collar->color = definition.collars[collarIndex].color;
    if (static_cast<size_t>(trinketIndex) < definition.trinkets.size() && trinket) {
        trinket->sprite = definition.trinkets[trinketIndex].trinket;
        trinket->color = definition.trinkets[trinketIndex].color;
    }
    if (static_cast<size_t>(eyesIndex) < definition.eyes.size())
        for (engine::Image* eye : eyeImages)
            if (eye) eye->color = definition.eyes[eyesIndex].color;
}

void CatGame::ActiveStep(float dt) {
    const bool fingerDown = WenloUtil::IsTouching(true);
    Vec2 hit;
    if (fingerDown && catToucher) {
        // Whether the toucher is on the cat comes from the trigger callbacks and not from this
        // position, so moving it does not change isTouchingCat by itself.
        hit = WenloUtil::CalcTouchPositionForObject(Owner());
        catToucher->SetActive(true);
        catToucher->Transform().SetWorldPosition(hit);
    }
    if (fingerDown && isTouchingCat) {
        // A sound plays on first contact and then whenever the finger is minDistanceToFurSound
        // from the spot of the last sound. Measuring from that spot lets slow strokes add up over
        // several frames.
        if (doPlayAutoFurSound &&
            (!didTouchInPrevFrame || Vec2::Distance(hit, lastFurSoundLocations) >= minDistanceToFurSound)) {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsB(furSound, furVolume, 1);
            lastFurSoundLocations = hit;
        }
        // The first frame of contact only sets the flag, and the frame after contact ends adds its
        // own time below. Contact seen in three frames therefore counts three frame times.
        if (didTouchInPrevFrame) AddTouchTime(dt);
        else didTouchInPrevFrame = true;
        // lastParticle moves only when a particle is emitted, which keeps the pace independent of
        // the frame rate up to one particle per frame.
        if (lastParticle + secondsPerParticle < Now() && particles) {
            engine::ParticleSystem::EmitParams params;
            params.position = engine::Vec3{hit.x, hit.y, -100};
            engine::Color color = moodFeedbackPulse ? moodFeedbackPulse->GetCurrentColor() : engine::Color::White();
            // The pulse colour lends its hue but not its alpha, so the particle starts opaque.
            color.a = 1;
            params.startColor = color;
            particles->Emit(params, 1);
            lastParticle = Now();
        }
        if (isPartingFur) ShowOrMovePartingFur(hit);
    } else {
        // A finger that slides off the cat keeps the toucher on and may come back; only lifting it
        // switches the toucher off.
        if (!fingerDown) {
            if (catToucher && catToucher->ActiveSelf()) {
                catToucher->SetActive(false);
                OnCatToucherDisabled.Raise();
            }
            // Cleared by hand so that the contact ends with the finger, without relying on an exit
            // event from a toucher that was just switched off.
            isTouchingCat = false;
            isPartingFur = false;
        }
        if (didTouchInPrevFrame) AddTouchTime(dt);
        didTouchInPrevFrame = false;
        // The bar drains at a rate set by the mood level, so a purr lasts a while after the finger
        // leaves.
        purrBar = std::max(0.0f, purrBar - dt * purrDecay.GetValue(CurrentLevel()));
    }

    // A fur let go in the same frame as a new one began is dropped at once; one let go by a
    // lifted finger closes softly.
    if (releasedPartingFur) {
        // isPartingFur is still true only if the finger stayed down, which is how the two cases
        // are told apart.
        if (currentPartingFur) {
            if (isPartingFur) currentPartingFur->Hide();
            else currentPartingFur->ReleaseByLettingGo();
        }
        currentPartingFur = nullptr;
        releasedPartingFur = false;
    }

    currentMoodFeedback = CurrentMood() + purrBar * FEEDBACK_BOOST;
    // The bar must rise above the threshold before purring starts, so a short touch stays silent.
    if (purrBar > minTimeToPurr) PlayPurrSound();
    else StopPurrSound();
    if (Now() > nextBlinkTime) Blink(true);
}

void CatGame::AddTouchTime(float dt) {
    // The cap limits how long a purr can outlast the stroking, however long that went on.
    purrBar = std::min(maxTimeToPurr, purrBar + dt);
    DebugUI::ShowBar(0, maxTimeToPurr, purrBar,
                     purrBar > minTimeToPurr ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    touchTime += dt;
    // A whisker of slack: sixty frames of 1/60 s must make a second.
    if (touchTime >= touchToApplyMood - 1e-6) {
        // Subtracting keeps the remainder for the next round: with a threshold of 1, a time of
        // 1.02 leaves 0.02. Because of the slack it can also end a hair below 0.
        touchTime -= touchToApplyMood;
        ApplyCare();
        UpdateMood();
    }
}

void CatGame::ApplyCare() {
    // When this callback is set it replaces the usual path entirely, and neither the host nor the
    // game state is touched.
    if (applyCare) {
        applyCare();
        return;
    }
    if (!host) return;
    WenloObjectState* object = GameState::Instance().FindWenloObjectState(StringHash(host->definitionID));
    if (DebugUI::Assert(object != nullptr, "CatGame.ApplyCare: no care object state for " + host->definitionID))
        object->ApplyWenlo(host->wenloObject, host->_firstRound, 1.0f);
}

void CatGame::PlayPurrSound() {
    // Lets one clip finish before the next begins: a clip of 2 seconds started at 10 may start
    // again only after 12.
    if (lastPurr >= Now() - purrDuration) return;
    isPurring = true;
    lastPurr = Now();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayInteractionSoundsA(purrSound, purrVolume.GetValue(CurrentLevel()), 1);
}

void CatGame::StopPurrSound() {
    // Called in each active frame with a low bar, so the fade is started only when a purr is on.
    if (isPurring)
        if (AudioManager* audio = AudioManager::Instance()) audio->FadeInteractionSoundsA(0.3f);
    isPurring = false;
    // Forgetting the last purr lets the next one start at once, without waiting out the clip that
    // was cut.
    lastPurr = EARLIEST_TIME;
}

void CatGame::Blink(bool autoOpen) {
    // Drawn anew for each blink, so the pauses vary between the two limits.
    nextBlinkTime = Now() + RandomRange(minBlinkTime, maxBlinkTime);
    for (engine::Animator* eye : {eyeLeft, eyeRight})
        if (eye) eye->SetBool("doBlink", true);
    // Without autoOpen nothing here clears the flag again; OnCloseButton uses that as it ends the
    // game.
    if (autoOpen) StartSequence(Reopen(this));
}

engine::Sequence CatGame::Reopen(CatGame* self) {
    // The flag has to stay up until the next frame; cleared in the same one, the animators might
    // never see it set.
    co_await engine::NextFrame();
    for (engine::Animator* eye : {self->eyeLeft, self->eyeRight})
        if (eye) eye->SetBool("doBlink", false);
}

void CatGame::Breathe(float dt) {
    // Any state but the two breathing ones, such as before the first breath, starts a new breath.
    if (breathState != BreathState::BreathIn && breathState != BreathState::BreathOut) {
        StartBreathIn();
        return;
    }
    const bool in = breathState == BreathState::BreathIn;
    breathTime += dt;
    // breathRate is used as the seconds of a whole breath, of which each half takes its share.
    const float p = (in ? BREATH_IN_SHARE_OF_BREATHRATE : BREATH_OUT_SHARE_OF_BREATHRATE) * breathRate;
    // A half without length counts as finished at once instead of dividing by zero.
    const float eased = EaseOut(p > 0 ? std::min(1.0f, breathTime / p) : 1.0f);
    // Swings from -1 to 1 while breathing in and back while breathing out. Halfway through
    // breathing in, the ease gives 0.71 and the boost is about 0.41.
    breathbasedBoost = in ? -1 + 2 * eased : 1 - 2 * eased;
    if (breathTime < p) return;
    if (in) {
        breathTime = 0;
        breathState = BreathState::BreathOut;
        breathbasedBoost = 1;
    } else {
        StartBreathIn();
    }
}

void CatGame::StartBreathIn() {
    // Read once per breath, so both halves use the same length.
    breathRate = WenloUtil::CalcBreathRate(heartRate);
    breathState = BreathState::BreathIn;
    breathbasedBoost = -1;
    breathTime = 0;
}

void CatGame::DoMoodFeedback() {
    const float mood = CurrentMood();
    const MoodLevel level = CurrentLevel();
    // Only a mood that has climbed by colorFrequencyMood since the last pulse sets off another; a
    // falling mood does not.
    if (mood >= lastColorUpdateMood + colorFrequencyMood) {
        // Without a colour set there is nothing to pulse to; the next mood change tries again.
        if (const MoodParameterSet* colours = MoodStateUtil::GetCurrentMoodParameterSet()) {
            if (moodFeedbackPulse) moodFeedbackPulse->PulseColor(colours->mood.GetColor(level), 2.5f, 2.5f);
            lastColorUpdateMood = mood;
        }
    }
    const DefinitionManager* definitions = DefinitionManager::Instance();
    // Without definitions the boost is neutral.
    const float boost = definitions ? definitions->moodDefinition.boostAlphaMultiplier.GetValue(level) : 1;
    WenloUtil::DoMoodFeedback(moodFeedback, boostMoodFeedback, currentMoodFeedback, boost,
                              WenloUtil::MOOD_PULSE_PER_SECOND, WenloUtil::MOOD_FADE_PER_SECOND, false);
}

void CatGame::DoCatFeedback(float dt) {
    // The bar comes on top of the share already in currentMoodFeedback, so stroking livens the
    // head before the mood itself has changed.
    catMood = currentMoodFeedback + purrBar;
    PositionHead(dt);
    const float breath = BREATH_SCALE_FACTOR * breathbasedBoost;
    // Worked out from the default scale each time, so the breaths do not add up.
    const Vec2 scale{catHeadDefaultScale.x + breath, catHeadDefaultScale.y + breath};
    for (engine::SceneObject* part : {catHead, catWhiskersParent, catCollar})
        if (part) part->Transform().localScale = scale;
}

void CatGame::PositionHead(float dt) {
    if (!catHead) return;
    const float f = std::clamp(catMood / 100.0f, 0.0f, 1.0f);
    float speed = maxHeadFollowSpeed;
    const bool following = isTouchingCat && catToucher && catToucher->ActiveSelf();
    Vec2 input = catHeadOriginPosition;
    if (following) {
        input = catToucher->Transform().anchoredPosition;
        // The clamp keeps the remapped target within the shift limits even when the finger is far
        // outside the input range.
        input.x = std::clamp(input.x, minXInput, maxXInput);
        input.y = std::clamp(input.y, minYInput, maxYInput);
    } else {
        // Going back to rest is 3.5 times slower than following the finger.
        speed /= 3.5f;
    }
    const Vec2 headTarget{WenloUtil::Remap(input.x, minXInput, maxXInput, -maxXShift, maxXShift),
                          WenloUtil::Remap(input.y, minYInput, maxYInput, -maxYShift, maxYShift) +
                              catHeadOriginPosition.y};
    // The square damps a low mood strongly: at a catMood of 50 the head has a quarter of its
    // speed, and at 0 it does not move.
    const float step = f * f * speed * dt;
    RectTransformMove(catHead, headTarget, step);
    if (catCollar) {
        // The collar takes a fifth of the head's sideways shift and a third of its vertical one,
        // so it seems to lag behind the head.
        const Vec2 collarTarget{
            WenloUtil::Remap(input.x, minXInput, maxXInput, -maxXShift / 5, maxXShift / 5),
            WenloUtil::Remap(input.y, minYInput, maxYInput, -maxYShift / 3, maxYShift / 3) + catCollarOriginPosition.y};
        RectTransformMove(catCollar, collarTarget, step);
    }
    // The output range is reversed, so a head shifted to the positive side tilts by a negative
    // angle.
    const float tiltTarget = WenloUtil::Remap(headTarget.x, -maxXShift, maxXShift, maxZRotation, -maxZRotation);
    const float maxTurn = 0.8f * f * f * (following ? 1.0f : 0.15f);
    // A reference into the head's transform: the assignment below turns the head, and the collar
    // and whiskers then use the new angle.
    float& angle = catHead->Transform().rotation;
    angle = MoveTowards(SignedAngle(angle), tiltTarget, maxTurn);
    if (catCollar) catCollar->Transform().rotation = angle / 7;
    // The whiskers copy the head's movement since Start and not its position, which keeps their
    // own offset. This must come after the head has moved, or they would trail by a frame.
    if (catWhiskersParent) {
        catWhiskersParent->Transform().anchoredPosition =
            catWhiskersOriginPosition + (catHead->Transform().anchoredPosition - catHeadOriginPosition);
        catWhiskersParent->Transform().rotation = angle;
    }
}

void CatGame::RectTransformMove(engine::SceneObject* part, Vec2 target, float step) {
    part->Transform().anchoredPosition = MoveTowards(part->Transform().anchoredPosition, target, step);
}

void CatGame::OnCustomizationButton(int index) {
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    switch (index) {
        case 0: flow->StartInteractionCustomizationOptions(CustomizationItemType::CatTrinket, "Trinkets"); break;
        case 1: flow->StartInteractionCustomizationOptions(CustomizationItemType::CatCollar, "Collar"); break;
        case 2: flow->StartInteractionCustomizationOptions(CustomizationItemType::CatEyes, "Eyes"); break;
        default: break;
    }
}

void CatGame::OnCloseButton() {
    // Once the state is Success a second press does nothing, so FinishMiniGame is not called twice
    // for one round.
    if (state != State::Active && state != State::ActiveWait) return;
    state = State::Success;
    // ActiveStep no longer runs after the state change, so no later blink reopens the eyes.
    Blink(false);
    DebugUI::HideBar();
    DebugUI::ClearAndPrint("");
    if (AudioManager* audio = AudioManager::Instance()) audio->FadeInteractionSoundsA(0.5f);
    isPurring = false;
    if (host) host->FinishMiniGame(false, false, 1.0f);
}

MoodLevel CatGame::CurrentLevel() const { return WenloState::CalculateMoodLevel(CurrentMood()); }

// Read afresh on each call, so a change made during a frame already counts in its later steps.
float CatGame::CurrentMood() const { return GameState::Instance().state.GetMood(); }

}  // namespace wenlo
