#pragma once
#include <string>

#include "config/CustomizationItemType.h"

namespace wenlo {

// The look a care object's mini-game uses for one item type.
struct CurrentCustomization {
    CustomizationItemType type = CustomizationItemType::Undefined;
    std::string customizationID;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("customizationID", customizationID);
    }
};

}  // namespace wenlo
