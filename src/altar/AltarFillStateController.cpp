/*
 * Each time the component is enabled it turns the count of saved altar things into a number of
 * fill objects, hides them all and switches on that many, picked by a shuffle of indices.
 */
#include "altar/AltarFillStateController.h"

#include <algorithm>
#include <numeric>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "state/GameState.h"

namespace wenlo {

// Seven things at three per object earn 7 / 3 = 2; twenty would earn 6 but are capped at
// `available`. The early return also keeps a zero divisor out.
int AltarFillStateController::FillCount(int thingCount, int perFillObject, int available) {
    if (perFillObject <= 0 || thingCount <= 0) return 0;
    return std::min(thingCount / perFillObject, available);
}

void AltarFillStateController::OnEnable() {
    const int things = static_cast<int>(GameState::Instance().state.altarState.altarThings.size());
    const int shown = FillCount(things, altarObjectsPerFillObject, static_cast<int>(fillObjects.size()));
    for (engine::SceneObject* o : fillObjects)
        if (o) o->SetActive(false);
    std::vector<int> order(fillObjects.size());
    std::iota(order.begin(), order.end(), 0);
    // Chosen without repetition: the first `shown` of a shuffled order.
    engine::Random* random = engine::Services::Current().random;
    // Without a random service the order stays 0, 1, 2 and so on, so the first objects show.
    for (int i = static_cast<int>(order.size()) - 1; i > 0 && random; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random->Range(0, i + 1))]);
    for (int i = 0; i < shown; ++i)
        if (engine::SceneObject* o = fillObjects[static_cast<size_t>(order[static_cast<size_t>(i)])]) o->SetActive(true);
}

}  // namespace wenlo
