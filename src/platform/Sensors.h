#pragma once
#include "platform/Math.h"

namespace wenlo::engine {

class Sensors {
public:
    virtual ~Sensors() = default;
    // In units of g; zero where the device has no accelerometer.
    virtual Vec3 Acceleration() = 0;
};

}  // namespace wenlo::engine
