#include "journal/JournalFillStateController.h"

#include <algorithm>
#include <numeric>

#include "journal/JournalStateUtil.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"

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
    for (engine::SceneObject* o : fillObjects)
        if (o) o->SetActive(false);
    std::vector<int> order(fillObjects.size());
    std::iota(order.begin(), order.end(), 0);
    // Chosen without repetition: the first `shown` of a shuffled order.
    engine::Random* random = engine::Services::Current().random;
    for (int i = static_cast<int>(order.size()) - 1; i > 0 && random; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random->Range(0, i + 1))]);
    for (int i = 0; i < shown; ++i)
        if (engine::SceneObject* o = fillObjects[static_cast<size_t>(order[static_cast<size_t>(i)])]) o->SetActive(true);
}

}  // namespace wenlo
