#include "journal/JournalFillStateController.h"

#include <algorithm>

#include "journal/JournalStateUtil.h"
#include "platform/SceneObject.h"
#include "state/TextChoiceUtil.h"

namespace wenlo {

int JournalFillStateController::FillCount(int stickerCount, int perFillObject, int available) {
    if (perFillObject <= 0 || stickerCount <= 0) return 0;
    return std::min(stickerCount / perFillObject, available);
}

void JournalFillStateController::OnEnable() {
    // Only stickers the companion's strengths currently show count, so bring them up to date first.
    JournalStateUtil::UpdateStickers();
    const int shown =
        FillCount(JournalStateUtil::GetStickerCount(), stickersPerFillObject, static_cast<int>(fillObjects.size()));
    // Chosen without repetition: the first `shown` of a shuffled copy.
    std::vector<engine::SceneObject*> order = fillObjects;
    TextChoiceUtil::ShuffleList(order);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]) order[i]->SetActive(static_cast<int>(i) < shown);
}

}  // namespace wenlo
