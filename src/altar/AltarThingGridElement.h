#pragma once
#include <cstddef>

#include "platform/Component.h"
#include "platform/Event.h"

namespace wenlo {

namespace engine {
class Button;
class Image;
}  // namespace engine

struct AltarThingDefinition;

// One cell of the inventory: a stored thing's picture; a tap chooses it.
class AltarThingGridElement : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    size_t recordIndex = 0;
    // Raised with the cell's record index.
    engine::Event<size_t> OnThingClick;

    // A record whose definition is missing shows the placeholder picture and cannot be chosen:
    // back on the shelf it would have nothing to show.
    void AssociateThing(size_t record, const AltarThingDefinition* thingDef);
    void OnThingButtonClick();
};

}  // namespace wenlo
