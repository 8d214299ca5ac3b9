#pragma once
#include <vector>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// The room's journal gathers little stickers on its cover as the diary's stickers grow: one
// more decoration shows for every `stickersPerFillObject` stickers, chosen at random each time
// it is switched on.
class JournalFillStateController : public engine::Component {
public:
    std::vector<engine::SceneObject*> fillObjects;
    // 0 or less shows no decorations.
    int stickersPerFillObject = 3;

    // How many decorations `stickerCount` shown stickers earn.
    static int FillCount(int stickerCount, int perFillObject, int available);

protected:
    void OnEnable() override;
};

}  // namespace wenlo
