// The cat's answers to touch and to the mood: eyes, whiskers, tongue, paws and parting fur.
#include <memory>

#include "audio/AudioManager.h"
#include "audio/HeartBeatSyncController.h"
#include "games/handson/cat/CatGame.h"
#include "games/handson/cat/CatPartingFurController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/anim/Animator.h"

namespace wenlo {

namespace {

// A null animator turns the write into a no-op, and GetBool reads false for it, so a part the
// scene leaves out needs no check at the call sites.
void SetBool(engine::Animator* animator, const char* parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

bool GetBool(const engine::Animator* animator, const char* parameter) {
    return animator && animator->GetBool(parameter);
}

// An id outside the list, negative ones included, gives null, which SetBool then ignores.
engine::Animator* At(const std::vector<engine::Animator*>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

bool IsLowMood(MoodLevel level) { return level == MoodLevel::BadMood || level == MoodLevel::VeryBadMood; }

}  // namespace

// Turns the current level into paw pace, tongue and eye pose. The number sent as moodLevel selects
// the eye state BuildEye made under it: GoodMood sends 3 and shows Mood3, and a level the switch
// does not name falls back to 0 and Mood0.
void CatGame::UpdateMood() {
    const MoodLevel level = CurrentLevel();
    // While a touched paw has raised the pace, the mood must not overwrite it; the release puts
    // the mood pace back.
    if (!isKneadingDueToTouch)
        SetPawMultiplier(heartbeatAnimationMultiplier * heartbeatFactorPerMood.GetValue(level));
    const bool tongueOn = tongue && tongue->Owner()->ActiveSelf();
    int eyeValue = 0;
    if (level == MoodLevel::VeryGoodMood) {
        if (tongue) {
            tongue->SetBool("retract", false);
            // Clearing retract before waking the object lets the tongue slide out. Retracting
            // later leaves the object active, so the next very good mood brings it back through
            // the parameter alone.
            if (!tongueOn) tongue->Owner()->SetActive(true);
        }
        eyeValue = 4;
    } else {
        if (tongueOn) tongue->SetBool("retract", true);
        switch (level) {
            case MoodLevel::GoodMood: eyeValue = 3; break;
            case MoodLevel::NeutralMood: eyeValue = 2; break;
            case MoodLevel::BadMood: eyeValue = 1; break;
            default: eyeValue = 0; break;
        }
        // A low mood adds a short slow spell on top of the pace set above: half the base pace for
        // 0.1 seconds, then the mood pace again.
        if (IsLowMood(level) && !isKneadingDueToTouch) KneadFor(0.1f);
    }
    for (engine::Animator* eye : {eyeLeft, eyeRight})
        if (eye) eye->SetInteger("moodLevel", eyeValue);
}

// The multiplier is stored before the beat is forced, so that beat already finds the new pace.
void CatGame::SetPawMultiplier(float multiplier) {
    for (HeartBeatSyncController* paw : paws) {
        if (!paw) continue;
        paw->animationMultiplier = multiplier;
        paw->ForceHeartBeat();
    }
}

// At most one spell runs. Without the stop, an older spell would end in the middle of the new one
// and reset the pace too early.
void CatGame::KneadFor(float seconds) {
    if (IsSequenceRunning(knead_)) StopSequence(knead_);
    knead_ = StartSequence(Knead(this, seconds));
}

engine::Sequence CatGame::Knead(CatGame* self, float seconds) {
    co_await engine::NextFrame();
    self->SetPawMultiplier(self->heartbeatAnimationMultiplier * 0.5f);
    co_await engine::WaitSeconds{seconds};
    // The pace is worked out afresh when the wait ends, because the mood or the touch may have
    // changed since the spell began.
    self->ResetKneadSpeed();
}

void CatGame::ResetKneadSpeed() {
    if (isKneadingDueToTouch) {
        KneadDueToTouch();
        return;
    }
    SetPawMultiplier(heartbeatAnimationMultiplier * heartbeatFactorPerMood.GetValue(CurrentLevel()));
}

// Acts only in a low mood. The flag it sets shields the pace from UpdateMood until a paw is
// released. With the default base of 1/60 the touched pace is 1.5/60, or 0.025.
void CatGame::KneadDueToTouch() {
    if (!IsLowMood(CurrentLevel())) return;
    isKneadingDueToTouch = true;
    SetPawMultiplier(heartbeatAnimationMultiplier * 1.5f);
}

void CatGame::OnReact(CatReactor reactor, int reactorId) {
    switch (reactor) {
        case CatReactor::EyeLeft:
            SetBool(eyeLeft, "reactMainEye", true);
            // The touched eye squints fully and the other follows by half; a touch between the
            // eyes gives both the half squint.
            SetBool(eyeRight, "reactSecondaryEye", true);
            break;
        case CatReactor::EyeRight:
            SetBool(eyeRight, "reactMainEye", true);
            SetBool(eyeLeft, "reactSecondaryEye", true);
            break;
        case CatReactor::EyeMid:
            SetBool(eyeLeft, "reactSecondaryEye", true);
            SetBool(eyeRight, "reactSecondaryEye", true);
            break;
        case CatReactor::WhiskerLeft: SetBool(At(whiskersLeft, reactorId), "react", true); break;
        case CatReactor::WhiskerRight: SetBool(At(whiskersRight, reactorId), "react", true); break;
        case CatReactor::PawLeft:
        case CatReactor::PawRight: {
            // A content cat lets its paws be; a sad one stops the touched paw and kneads with the other.
            if (!IsLowMood(CurrentLevel())) break;
            // The index follows the paw arrays, left 0 and right 1, so 1 - touched is always the
            // other paw.
            const int touched = reactor == CatReactor::PawLeft ? 0 : 1;
            SetBool(pawAnimators[touched], "pauseThisPaw", true);
            SetBool(pawAnimators[1 - touched], "pauseOtherPaw", true);
            KneadDueToTouch();
            break;
        }
        case CatReactor::Tongue:
            // The tongue object sleeps until the first very good mood, so a touch on its place
            // before then is dropped.
            if (tongue && tongue->Owner()->ActiveSelf()) tongue->SetBool("react", true);
            break;
        case CatReactor::PartingFur:
            isPartingFur = true;
            doPlayAutoFurSound = false;
            break;
        case CatReactor::None:
            engine::LogWarning("Cat Reaction: Invalid state. Please configure which type of reactor this is.");
            break;
    }
}

// The finger can rest on two reactors at once, so releasing one must keep what the other still
// holds. With the left eye and the middle both touched, releasing the left clears its main squint,
// but its secondary flag is still set, so the right eye keeps its half squint.
void CatGame::OnReleaseReact(CatReactor reactor, int reactorId) {
    switch (reactor) {
        case CatReactor::EyeLeft:
            SetBool(eyeLeft, "reactMainEye", false);
            if (!GetBool(eyeLeft, "reactSecondaryEye")) SetBool(eyeRight, "reactSecondaryEye", false);
            break;
        case CatReactor::EyeRight:
            SetBool(eyeRight, "reactMainEye", false);
            if (!GetBool(eyeRight, "reactSecondaryEye")) SetBool(eyeLeft, "reactSecondaryEye", false);
            break;
        case CatReactor::EyeMid:
            if (!GetBool(eyeRight, "reactMainEye")) SetBool(eyeLeft, "reactSecondaryEye", false);
            if (!GetBool(eyeLeft, "reactMainEye")) SetBool(eyeRight, "reactSecondaryEye", false);
            break;
        case CatReactor::WhiskerLeft: SetBool(At(whiskersLeft, reactorId), "react", false); break;
        case CatReactor::WhiskerRight: SetBool(At(whiskersRight, reactorId), "react", false); break;
        case CatReactor::PawLeft:
        case CatReactor::PawRight:
            // Both paws are cleared whichever was touched, and without a mood check, since the
            // mood may have risen during the touch.
            for (engine::Animator* paw : pawAnimators) {
                SetBool(paw, "pauseThisPaw", false);
                SetBool(paw, "pauseOtherPaw", false);
            }
            // The flag has to fall first; otherwise ResetKneadSpeed would choose the touch pace
            // again.
            isKneadingDueToTouch = false;
            ResetKneadSpeed();
            break;
        case CatReactor::Tongue:
            if (tongue && tongue->Owner()->ActiveSelf()) tongue->SetBool("react", false);
            break;
        case CatReactor::PartingFur:
            // The release is only noted here. ForgetPartingFur clears the note when the fur itself
            // reports that it has let go.
            releasedPartingFur = true;
            doPlayAutoFurSound = true;
            break;
        case CatReactor::None: break;
    }
}

// Keeps one current fur: while it lives, further calls only move it, and a new one is made after
// ForgetPartingFur has dropped it.
void CatGame::ShowOrMovePartingFur(engine::Vec2 hitPoint) {
    if (partingFurs.empty() || !furParticleHolder) return;
    if (currentPartingFur) {
        currentPartingFur->OnFingerMoved(hitPoint);
        return;
    }
    engine::Random* random = engine::Services::Current().random;
    // The size is passed as an excluded upper bound, so two templates give 0 or 1. With no random
    // service the first template is used.
    const int index = random ? random->Range(0, static_cast<int>(partingFurs.size())) : 0;
    std::unique_ptr<engine::SceneObject> copy = partingFurs[static_cast<size_t>(index)]();
    if (!copy) return;
    // The holder takes ownership; from here on the game keeps plain pointers into the scene.
    engine::SceneObject* fur = furParticleHolder->AddChild(std::move(copy));
    auto* controller = fur->GetComponent<CatPartingFurController>();
    if (!controller) {
        engine::LogWarning("CatGame: a parting fur template has no CatPartingFurController; it is dropped.");
        fur->Destroy();
        return;
    }
    controller->Show(hitPoint);
    controller->OnReleasePartingFur = [this](CatPartingFurController* released) { ForgetPartingFur(released); };
    currentPartingFur = controller;
    // The rustle belongs to the making of a fur, so moving an existing one plays nothing from
    // here.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsB(furSound, furVolume, 1);
}

void CatGame::ForgetPartingFur(CatPartingFurController* fur) {
    // A fur released late must not forget the newer one the finger has made since.
    if (currentPartingFur != fur) return;
    currentPartingFur = nullptr;
    releasedPartingFur = false;
}

}  // namespace wenlo
