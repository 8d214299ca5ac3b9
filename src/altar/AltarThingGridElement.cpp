/*
 * Ties an inventory cell to a record index and passes that index on through OnThingClick when the
 * cell is tapped.
 */
#include "altar/AltarThingGridElement.h"

#include "config/AltarThingDefinition.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

void AltarThingGridElement::AssociateThing(size_t record, const AltarThingDefinition* thingDef) {
    recordIndex = record;
    if (image) {
        image->sprite = thingDef ? thingDef->sprite : engine::Sprite::Named("altar/unknown_thing");
        image->color = thingDef ? thingDef->color : engine::Color::White();
    }
    if (button) button->interactable = thingDef != nullptr;
}

void AltarThingGridElement::OnThingButtonClick() {
    // With no button set there is no interactable flag to consult, and the click goes through.
    if (button && !button->interactable) return;
    OnThingClick.Raise(recordIndex);
}

}  // namespace wenlo
