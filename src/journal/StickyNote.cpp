/*
 * Carries the chosen prompt from a held card to the page and lets the player move it afterwards.
 * While a card is held, the note trails it on each update; sticking it stores its place and hands
 * the prompt to the journal game. From then on a press lifts the note by `stickOffset`, a drag
 * moves it, and the drop either stores the new place or withdraws the prompt. `lifted_` and
 * `dragging` pass that gesture from one pointer handler to the next.
 */
#include "journal/StickyNote.h"

#include "journal/JournalGame.h"
#include "journal/JournalStateUtil.h"
#include "journal/PromptController.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

float RandomPitch() {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(0.7f, 1.4f) : 1;
}

}  // namespace

void StickyNote::SetPrompt(PromptController& card) {
    // Only a pointer is kept, and Update reads through it, so the card must stay alive until
    // StickNote or ResetNote lets go of it.
    selectedPrompt = &card;
    ShowPrompt(card.promptID, JournalGameDefinitionUtil::FindPromptColorForStrength(card.strength));
    Owner()->SetActive(true);
    engine::RectTransform& t = Owner()->Transform();
    // The same offset as in Update, so the note does not jump on its first frame.
    t.SetWorldPosition(card.Owner()->Transform().WorldPosition() + holdOffset);
    engine::Random* random = engine::Services::Current().random;
    t.rotation = static_cast<float>(random ? random->Range(-10, -2) : -8);
    Owner()->SetAsLastSibling();
}

void StickyNote::ShowPrompt(const std::string& prompt, engine::Color color) {
    if (text) text->text = prompt;
    if (paper) paper->color = color;
}

void StickyNote::ResetNote() {
    selectedPrompt = nullptr;
    dragging = false;
    lifted_ = false;
}

// Takes x, y and the turn about z, which is just what StoreOnPage writes, so a stored place comes
// back unchanged.
void StickyNote::PlaceAt(engine::Vec3 position, engine::Quaternion rotation) {
    engine::RectTransform& t = Owner()->Transform();
    t.anchoredPosition = {position.x, position.y};
    t.rotation = rotation.EulerZ();
}

void StickyNote::StickNote() {
    // Must come before StoreOnPage, which saves the position as it stands: with the default
    // offset, a note held at (100, 200) is stored at (110, 195).
    Owner()->Transform().anchoredPosition = Owner()->Transform().anchoredPosition + stickOffset;
    if (journalGame) journalGame->PlaySound(stickSound, 0.5f, RandomPitch(), true);
    StoreOnPage();
    PromptController* card = selectedPrompt;
    // Let go before ChoosePrompt, so the note no longer follows the card and can be lifted; the
    // local keeps the card for the call.
    selectedPrompt = nullptr;
    if (card && journalGame) journalGame->ChoosePrompt(card->promptID, card->strength, card->narrativePhase);
}

void StickyNote::StoreOnPage() {
    const engine::RectTransform& t = Owner()->Transform();
    JournalStateUtil::SetPromptPosition({t.anchoredPosition.x, t.anchoredPosition.y, 0},
                                        engine::Quaternion::FromEulerZ(t.rotation));
}

void StickyNote::OnPointerClick(engine::PointerEventData& data) {
    if (data.dragging || !journalGame || journalGame->IsPaused()) return;
    if (const JournalState::JournalPage* p = JournalStateUtil::GetCurrentPage()) journalGame->ShowPromptReading(p->prompt);
}

void StickyNote::OnPointerDown(engine::PointerEventData&) {
    if (selectedPrompt || !journalGame || journalGame->state != JournalGame::State::Journal || journalGame->IsPaused())
        return;
    // Takes back the offset that sticking added, so (110, 195) returns to (100, 200); the release
    // or the drop adds it again.
    Owner()->Transform().anchoredPosition = Owner()->Transform().anchoredPosition - stickOffset;
    lifted_ = true;
    journalGame->PlaySound(unstickSound, 0.25f, RandomPitch(), true);
}

// During a drag the lift is left to OnEndDrag, otherwise the offset would be added twice.
void StickyNote::OnPointerUp(engine::PointerEventData&) {
    // A press without a drag puts the note back where it was.
    if (!lifted_ || dragging) return;
    lifted_ = false;
    Owner()->Transform().anchoredPosition = Owner()->Transform().anchoredPosition + stickOffset;
}

void StickyNote::OnBeginDrag(engine::PointerEventData& data) {
    if (!lifted_) {
        // The press was refused, so the drag is given up; `dragging` stays false and the later
        // drag handlers ignore it.
        data.pointerDrag = nullptr;
        return;
    }
    dragging = true;
}

void StickyNote::OnDrag(engine::PointerEventData& data) {
    if (!dragging) return;
    engine::RectTransform& t = Owner()->Transform();
    t.SetWorldPosition(t.WorldPosition() + data.delta);
}

void StickyNote::OnEndDrag(engine::PointerEventData& data) {
    if (!dragging) return;
    // Both flags drop before any of the exits below, so the next press starts afresh.
    dragging = false;
    lifted_ = false;
    if (!journalGame) return;
    // A withdrawn note is neither offset nor stored. One that may not be withdrawn is put down
    // even inside the discard area.
    if (journalGame->IsInDiscardArea(data.position) && journalGame->MayWithdrawNote()) {
        journalGame->CancelChosenPrompt();
        return;
    }
    Owner()->Transform().anchoredPosition = Owner()->Transform().anchoredPosition + stickOffset;
    journalGame->PlaySound(stickSound, 0.5f, RandomPitch(), true);
    StoreOnPage();
}

void StickyNote::Update(float) {
    if (selectedPrompt)
        Owner()->Transform().SetWorldPosition(selectedPrompt->Owner()->Transform().WorldPosition() + holdOffset);
}

}  // namespace wenlo
