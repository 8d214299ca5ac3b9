/*
 * Runs one prompt card: it shows a strength's colour and line art, opens the prompt for reading on
 * a click, and can be dragged to choose it. The state goes from Idle to Dragging in OnBeginDrag
 * and back in OnEndDrag, which then hands the card to the game. The game's activePrompt is shared
 * by the cards and keeps a second one from being picked up.
 */
#include "journal/PromptController.h"

#include <algorithm>

#include "care/WenloUtil.h"
#include "journal/JournalGame.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace wenlo {

void PromptController::SetPrompt(StrengthType promptStrength, StrengthLevel phase, const std::string& prompt) {
    strength = promptStrength;
    narrativePhase = phase;
    promptID = prompt;
    if (paper) paper->color = JournalGameDefinitionUtil::FindPromptColorForStrength(strength);
    if (!emoji) return;
    if (const JournalStickerDefinition* def = JournalGameDefinitionUtil::FindStickerDefinitionForStrength(strength)) {
        emoji->sprite = def->spriteLineArt;
        emoji->Owner()->SetActive(true);
    } else {
        emoji->Owner()->SetActive(false);
        engine::LogWarning(std::string("def is null ") + ToString(strength));
    }
}

void PromptController::ResetCard() {
    if (journalGame) {
        // Cleared only if they point to this card, so resetting one card does not drop another's
        // choice.
        if (journalGame->activePrompt == this) journalGame->activePrompt = nullptr;
        if (journalGame->selectedPrompt == this) journalGame->selectedPrompt = nullptr;
    }
    for (engine::Image* image : {paper, emoji, scribble}) {
        if (!image) continue;
        // Turns the emoji on even if SetPrompt hid it for a strength without a sticker, so
        // SetPrompt has to run after a reset.
        image->Owner()->SetActive(true);
        WenloUtil::SetAlpha(image, 1);
    }
    if (paper) paper->raycastTarget = true;
    buttonEnabled = true;
    speed = 0;
    state = State::Idle;
}

void PromptController::OnPointerClick(engine::PointerEventData& data) {
    if (data.dragging || !buttonEnabled || !journalGame || journalGame->IsPaused()) return;
    engine::LogInfo("OnPointerClick");
    engine::LogInfo("On read " + promptID);
    journalGame->ShowPromptReading(promptID);
}

void PromptController::OnBeginDrag(engine::PointerEventData& data) {
    if (!journalGame || !journalGame->CanChoosePrompt() || journalGame->activePrompt) {
        data.pointerDrag = nullptr;
        return;
    }
    // The note stands for the card while it is carried.
    for (engine::Image* image : {paper, emoji, scribble})
        if (image) image->Owner()->SetActive(false);
    journalGame->BeginChoosingPrompt(*this);
    startPosition = targetPosition = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
    speed = 0;
    // Lets the pointer reach what lies under the carried card.
    if (paper) paper->raycastTarget = false;
    buttonEnabled = false;
    Owner()->SetAsLastSibling();
    state = State::Dragging;
}

void PromptController::OnDrag(engine::PointerEventData& data) {
    if (state == State::Dragging) targetPosition = WenloUtil::CalcScreenPositionForObject(data.position, Owner());
}

void PromptController::OnEndDrag(engine::PointerEventData&) {
    if (state != State::Dragging) return;
    if (paper) paper->raycastTarget = true;
    buttonEnabled = true;
    // The card is back to Idle before the game is told, so whatever OnPromptDropped sets on it is
    // not overwritten here.
    state = State::Idle;
    if (journalGame) journalGame->OnPromptDropped(*this);
}

void PromptController::Update(float) {
    if (!journalGame) return;
    if (state == State::Dragging && !journalGame->IsPaused()) Owner()->Transform().SetWorldPosition(targetPosition);
    // A reference, so the clamp moves the card itself. It runs in every state, also when paused:
    // with a maxX of 300, a card dragged to 340 stays at 300.
    engine::Vec2& p = Owner()->Transform().anchoredPosition;
    p.x = std::clamp(p.x, -journalGame->maxX, journalGame->maxX);
    p.y = std::clamp(p.y, -journalGame->maxYMove, journalGame->maxYMove);
}

}  // namespace wenlo
