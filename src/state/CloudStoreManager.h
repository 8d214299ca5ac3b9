#pragma once
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace wenlo {

// Where a remote copy of the save would go. The game ships it inert; a real store keeps the
// two operations, and a remote copy wins at load only when its total play time is greater.
class CloudStoreManager : public engine::Component {
public:
    // Receives every text written to the save file.
    virtual void StoreState(std::string_view data) { (void)data; }
    // A stored text, or the empty text.
    virtual std::string GetState() { return {}; }
};

}  // namespace wenlo
