/*
 * Shows one thing with its note and passes each edit to its AltarThingController, which writes it
 * to the saved record. ShowThing copies the type and flip state, fills the fields and opens the
 * view; the edit handlers then change the thing first and refresh the view from it. They do
 * nothing while currentThing is null, as it is once the view has closed.
 */
#include "altar/AltarThingDetailView.h"

#include <cmath>

#include "altar/AltarThingController.h"
#include "altar/AltarThingUtil.h"
#include "analytics/WenloAnalytics.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

using Type = AltarThingDefinition::AltarThingType;

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AltarThingDetailView::ShowThing(AltarThingController* thing) {
    if (!thing) return;
    currentThing = thing;
    type = thing->Type();
    isFlipped = thing->isFlipped;
    if (thingName) thingName->text = thing->title;
    if (thingSprite && thing->thingImage) {
        thingSprite->sprite = thing->thingImage->sprite;
        thingSprite->color = thing->thingImage->color;
    }
    // A thing on prompt 0 without a note gets a default meaning composed and stored here. On later
    // visits that text is found and kept.
    if (thing->prompt != 0 || !thing->GetCurrentNote().empty()) {
        ShowPersonalMeaning();
    } else {
        const std::string meaning = thing->RandomizeDefaultMeaning(thing->UsePrimaryMeaning());
        if (noteInputField) noteInputField->SetTextWithoutNotify(meaning);
        if (promptDropdown) promptDropdown->SetValueWithoutNotify(0);
        thing->SetPrompt(0);
    }
    UpdateResetMeaning();
    if (tarotText) tarotText->text = thing->tarot.empty() ? std::string() : "Related Tarot: " + thing->tarot;
    UpdateButtons();
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->StartNestedMenu(Owner());
        flow->PostStartNestedMenu();
    } else {
        Owner()->SetActive(true);
    }
    // Repeated after opening, because OnEnable may not run when the view is already open.
    FlipImage(isFlipped);
}

void AltarThingDetailView::ShowPersonalMeaning() {
    if (!currentThing) return;
    if (noteInputField) noteInputField->SetTextWithoutNotify(currentThing->GetCurrentNote());
    if (promptDropdown) promptDropdown->SetValueWithoutNotify(currentThing->prompt);
}

void AltarThingDetailView::UpdateResetMeaning() {
    Show(resetMeaning, currentThing && currentThing->prompt == 0 && !currentThing->GetCurrentNote().empty());
}

void AltarThingDetailView::UpdateButtons() {
    Show(flipButton, type == Type::Default);
    Show(reverseButton, type == Type::Tarot);
    Show(reverseReverseArrow, type == Type::Tarot && !isFlipped);
    Show(reverseCorrectArrow, type == Type::Tarot && isFlipped);
}

void AltarThingDetailView::OnEnable() { FlipImage(isFlipped); }

void AltarThingDetailView::OnDisable() {
    // Undoes any mirroring, so the next thing starts from a plain scale.
    if (thingSprite) thingSprite->Owner()->Transform().localScale = {1, 1};
    currentThing = nullptr;
}

void AltarThingDetailView::FlipImage(bool flipped) {
    if (!thingSprite) return;
    auto& t = thingSprite->Owner()->Transform();
    // Starts from a neutral transform, so nothing of the previous thing's flip remains. A reversed
    // card is mirrored top to bottom here, whereas on the shelf it is turned by 180 degrees.
    t.rotation = 0;
    t.localScale = {1, 1};
    if (type == Type::Moon && AltarThingUtil::IsMoonFlipped(flipped)) t.localScale.x = -1;
    if (type == Type::Tarot && flipped) t.localScale.y = -1;
    if (type == Type::Default && flipped) t.localScale.x = -1;
}

void AltarThingDetailView::OnFlipButtonClick() {
    // A moon cannot be flipped by hand; AltarThingUtil decides which way it faces.
    if (!currentThing || type == Type::Moon) return;
    isFlipped = !isFlipped;
    currentThing->SetFlipped(isFlipped);
    currentThing->AdjustForFlipState();
    FlipImage(isFlipped);
    UpdateButtons();
}

void AltarThingDetailView::OnPromptChange(int index) {
    if (!currentThing || index < 0) return;
    // Set first, because the note and the reset button's visibility both depend on the thing's
    // current prompt.
    currentThing->SetPrompt(index);
    UpdateResetMeaning();
    ShowPersonalMeaning();
}

void AltarThingDetailView::OnEditNote(const std::string& text) {
    if (!currentThing) return;
    // Nothing is reported when the text is unchanged or an old note is cleared.
    if (currentThing->SetNote(text)) WenloAnalytics::AltarNoteWritten();
    UpdateResetMeaning();
    ShowPersonalMeaning();
}

void AltarThingDetailView::OnUndoNoteButtonClick() {
    if (!currentThing) return;
    currentThing->ResetNote(currentThing->UsePrimaryMeaning());
    UpdateResetMeaning();
    ShowPersonalMeaning();
}

void AltarThingDetailView::OnRemoveButtonClick() {
    if (!currentThing) return;
    // Only marks the thing, and must come before Hide, which hands it to the OnExit listeners.
    currentThing->shouldRemoveFromAltar = true;
    Hide();
}

void AltarThingDetailView::OnCloseButtonClick() { Hide(); }

void AltarThingDetailView::Hide() {
    if (!Owner()->ActiveSelf() || !currentThing) return;
    AltarThingController* thing = currentThing;
    // Raised before closing, since disabling the view clears currentThing. The check above makes a
    // second Hide do nothing.
    OnExit.Raise(thing);
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->PreCloseNestedMenu(true);
        flow->CloseNestedMenu(Owner());
    } else {
        Owner()->SetActive(false);
    }
    currentThing = nullptr;
}

}  // namespace wenlo
