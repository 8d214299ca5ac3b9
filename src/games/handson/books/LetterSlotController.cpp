/*
 * Runs one gap that letters are dragged into, from being shown empty to holding a letter.
 * ActivateSlot sets the character and hides the gap's own letter, and ActivateTarget then shows
 * that letter where it is dealt. OnDrop and FillTarget record what lies in the gap in
 * droppedLetter, which IsTargetFilled checks against targetLetters. Neither ActivateSlot nor
 * DeactivateSlot touches targetLetters, so the list has to be kept up through AddTargetLetter and
 * ClearTargetLetters.
 */
#include "games/handson/books/LetterSlotController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "debug/DebugUI.h"
#include "games/handson/books/BooksGame.h"
#include "games/handson/books/LetterController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// The most slots a letter can be asked to fit: both rows full.
constexpr size_t MOST_TARGETS = 32;

}  // namespace

void LetterSlotController::Awake() {
    targetLetters.reserve(MOST_TARGETS);
    if (primaryTargetLetter) primaryTargetLetter->primaryTargetSlot = this;
}

void LetterSlotController::OnDisable() {
    droppedLetter = nullptr;
    CatchPointerEvents(true);
}

void LetterSlotController::CatchPointerEvents(bool catchThem) {
    if (slotImage) slotImage->raycastTarget = catchThem;
}

// The event data is ignored: the letter comes from the game's active letter. An occupied gap keeps
// its first letter and fails the new drag.
void LetterSlotController::OnDrop(engine::PointerEventData&) {
    LetterController* letter = game ? game->GetActiveLetter() : nullptr;
    if (!DebugUI::Assert(letter != nullptr, "LetterSlotController.DropLetter: Active Letter is null.")) return;
    if (droppedLetter) {
        letter->OnDragFail();
        return;
    }
    // Recorded before the letter handles the drop, so the slot already answers for it during that
    // call.
    droppedLetter = letter;
    letter->OnDrop(this);
    AudioManager* audio = AudioManager::Instance();
    // A wrong letter stays in droppedLetter too, so further drops fail until it is cleared.
    if (Accepts(letter)) {
        CatchPointerEvents(false);
        if (audio) audio->PlayInteractionSoundsA(successClip, successVolume, successPitch);
    } else {
        if (audio) audio->PlayInteractionSoundsA(failClip, failVolume, 1);
    }
}

void LetterSlotController::ActivateSlot(const std::string& character, float pitch) {
    character_ = character;
    Owner()->SetActive(true);
    if (slotImage) slotImage->Owner()->SetActive(true);
    if (successImage) successImage->Owner()->SetActive(false);
    if (hintText) hintText->text = character;
    successPitch = pitch;
    droppedLetter = nullptr;
    CatchPointerEvents(true);
    if (primaryTargetLetter) {
        primaryTargetLetter->Owner()->SetActive(false);
        primaryTargetLetter->letter->text = character;
        primaryTargetLetter->SetColor(LetterController::WAITING_COLOR);
    }
}

void LetterSlotController::DeactivateSlot() {
    character_.clear();
    if (slotImage) slotImage->Owner()->SetActive(false);
    if (primaryTargetLetter) primaryTargetLetter->Owner()->SetActive(false);
    Owner()->SetActive(false);
}

void LetterSlotController::ActivateTarget(engine::Vec2 position) {
    if (!primaryTargetLetter) return;
    engine::SceneObject* letter = primaryTargetLetter->Owner();
    letter->Transform().anchoredPosition = position;
    letter->SetActive(true);
    primaryTargetLetter->ShowWhole();
    primaryTargetLetter->CatchPointerEvents(true);
    primaryTargetLetter->SetColor(LetterController::WAITING_COLOR);
}

// Leaves the state of an accepted drop, but plays no sound and skips the letter's OnDrop.
void LetterSlotController::FillTarget() {
    if (!primaryTargetLetter) return;
    engine::SceneObject* letter = primaryTargetLetter->Owner();
    letter->SetActive(true);
    // The world position puts the letter over the gap whatever parent each has.
    letter->Transform().SetWorldPosition(Owner()->Transform().WorldPosition());
    primaryTargetLetter->ShowWhole();
    primaryTargetLetter->currentSlot = this;
    primaryTargetLetter->state = LetterController::State::Success;
    primaryTargetLetter->CatchPointerEvents(false);
    primaryTargetLetter->SetColor(LetterController::PLACED_COLOR);
    droppedLetter = primaryTargetLetter;
    CatchPointerEvents(false);
}

// Matches by pointer, not by character, so a letter counts only once it was added to
// targetLetters.
bool LetterSlotController::Accepts(const LetterController* letter) const {
    return letter && std::find(targetLetters.begin(), targetLetters.end(), letter) != targetLetters.end();
}

bool LetterSlotController::IsTargetFilled() const { return Accepts(droppedLetter); }

}  // namespace wenlo
