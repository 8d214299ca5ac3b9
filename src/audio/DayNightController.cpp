/*
 * Switches one of two objects on and the other off from a single clock reading, so both follow the
 * same answer even if the hour changes in between. Either object may be missing.
 */
#include "audio/DayNightController.h"

#include "platform/SceneObject.h"
#include "state/FileTime.h"

namespace wenlo {

bool DayNightController::IsDayTime(engine::DateTime localTime) {
    const int hour = localTime.Hour();
    // 6:59 has hour 6 and is night, 17:59 has hour 17 and is still day, and 18:00 is night.
    return hour >= 7 && hour < 18;
}

bool DayNightController::IsDayNow() { return IsDayTime(FileTime::ToLocalDate(FileTime::Now())); }

void DayNightController::OnEnable() {
    const bool isDay = IsDayNow();
    if (day) day->SetActive(isDay);
    if (night) night->SetActive(!isDay);
}

}  // namespace wenlo
