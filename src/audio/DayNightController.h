#pragma once
#include "platform/Component.h"
#include "platform/DateTime.h"

namespace wenlo {

// Shows the day or the night version of a part of the room by the local clock, decided each
// time it is switched on.
class DayNightController : public engine::Component {
public:
    // Scene references.
    engine::SceneObject* day = nullptr;
    engine::SceneObject* night = nullptr;

    // Day is 7:00 to 17:59 local time.
    static bool IsDayTime(engine::DateTime localTime);
    // By the Clock service's local time.
    static bool IsDayNow();

protected:
    void OnEnable() override;
};

}  // namespace wenlo
