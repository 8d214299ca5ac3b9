#include "audio/HeartManagerScene.h"

#include "audio/HeartBeatSyncController.h"
#include "audio/HeartManager.h"
#include "audio/WatchManager.h"
#include "platform/SceneObject.h"

namespace wenlo {

HeartManager* AddHeartManager(engine::SceneObject& managers, engine::SceneObject* pacedRoom) {
    managers.AddComponent<WatchManager>();
    auto* heart = managers.AddComponent<HeartManager>();
    // Beats per minute: a content companion rests slow and calm, an unhappy one races.
    heart->defaultHeartRates.veryGoodMoodValue = 60;
    heart->defaultHeartRates.goodMoodValue = 66;
    heart->defaultHeartRates.neutralMoodValue = 72;
    heart->defaultHeartRates.badMoodValue = 84;
    heart->defaultHeartRates.veryBadMoodValue = 96;
    if (pacedRoom) pacedRoom->AddComponent<HeartBeatSyncController>();
    return heart;
}

}  // namespace wenlo
