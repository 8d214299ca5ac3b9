/*
 * Runs one customization list from fade-in to fade-out and reports its stages to the game flow.
 * One timer serves both fades, and `state` tells which flow step is due when it runs out. OnEnable
 * collects the items and fills the first page; after that the page buttons refill the boxes, while
 * a change of the stored choice only updates the marks.
 */
#include "customization/CustomizationOptionsMenu.h"

#include "care/WenloUtil.h"
#include "customization/CustomizationCatalogue.h"
#include "customization/CustomizationItemController.h"
#include "config/CustomizationItemDefinition.h"
#include "customization/CustomizationPaging.h"
#include "state/CustomizationStateHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace wenlo {

void CustomizationOptionsMenu::OnEnable() {
    fadeTimer = FADE_TIME;
    if (optionsMenuGroup) {
        WenloUtil::FadeCanvas(*this, optionsMenuGroup, 0.1f, 1, FADE_TIME, false);
        optionsMenuGroup->interactable = true;
    }
    items = CustomizationCatalogue::ItemsOfType(customizationItemType);
    SwitchToPage(0);
    state = State::Active;
    // The marks are left to the first Update, as SwitchToPage fills the boxes without marking the
    // chosen one.
    firstUpdate = true;
}

void CustomizationOptionsMenu::Start() {
    changes_ = CustomizationStateHelper::Subscribe(
        [this](CustomizationItemType type, std::string, std::string) { OnCustomizationChange(type); });
}

// Takes the index as it is, so the page buttons check the range first, and they call
// RefreshSelection afterwards to move the marks. With 6 items, index 1 puts items 4 and 5 in the
// first two boxes, clears the others and shows "Page 2".
void CustomizationOptionsMenu::SwitchToPage(int index) {
    currentIndex = index;
    const CustomizationPage page = CustomizationPage::Of(static_cast<int>(items.size()), index);
    for (size_t i = 0; i < boxes.size(); ++i) {
        CustomizationItemController* box = boxes[i];
        if (!box) continue;
        const bool filled = static_cast<int>(i) < page.shown;
        if (filled) box->SetCustomization(CustomizationCatalogue::Lower(items[page.first + i]->itemID));
        else box->Clear(comingSoon);
        if (box->button) box->button->interactable = filled;
    }
    if (pageBack) pageBack->interactable = page.backEnabled;
    if (pageForward) pageForward->interactable = page.forwardEnabled;
    if (pageNumber) pageNumber->text = "Page " + std::to_string(index + 1);
}

void CustomizationOptionsMenu::RefreshSelection() {
    for (CustomizationItemController* box : boxes) {
        if (!box) continue;
        const CustomizationItemDefinition* item = CustomizationCatalogue::Find(box->itemID);
        box->SetSelected(item && item->type == customizationItemType && CustomizationCatalogue::IsChosen(*item));
    }
}

void CustomizationOptionsMenu::OnCustomizationChange(CustomizationItemType type) {
    if (type == customizationItemType) RefreshSelection();
}

void CustomizationOptionsMenu::OnPageBackClicked() {
    if (currentIndex <= 0) return;
    SwitchToPage(currentIndex - 1);
    RefreshSelection();
}

void CustomizationOptionsMenu::OnPageForwardClicked() {
    if (!CustomizationPage::Of(static_cast<int>(items.size()), currentIndex).forwardEnabled) return;
    SwitchToPage(currentIndex + 1);
    RefreshSelection();
}

void CustomizationOptionsMenu::Update(float dt) {
    if (firstUpdate) {
        firstUpdate = false;
        RefreshSelection();
    }
    // Leaving here once the timer has run out makes each fade report its end just once.
    if (fadeTimer <= 0) return;
    fadeTimer -= dt;
    if (fadeTimer > 0) return;
    if (state == State::Active) CustomizationMenuFlow::PostStartOptions(kind);
    else CustomizationMenuFlow::CloseOptions(kind);
}

void CustomizationOptionsMenu::OnCloseButton() {
    // Once closing has begun the state is Success, so further clicks do nothing until OnEnable
    // resets it.
    if (state != State::Active) return;
    // The four steps always run in order, even when closed during the fade-in.
    if (fadeTimer > 0) {
        fadeTimer = 0;
        CustomizationMenuFlow::PostStartOptions(kind);
    }
    fadeTimer = FADE_TIME;
    if (optionsMenuGroup) {
        WenloUtil::FadeCanvas(*this, optionsMenuGroup, 1, 0.1f, FADE_TIME, false);
        optionsMenuGroup->interactable = false;
    }
    // Makes Update call CloseOptions instead of PostStartOptions when the timer ends. Closed 0.2
    // seconds into the fade-in, the list reports PostStartOptions at once and still gets a full
    // 0.33 seconds of fade-out.
    state = State::Success;
    CustomizationMenuFlow::PreCloseOptions(kind);
}

}  // namespace wenlo
