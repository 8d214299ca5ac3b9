#pragma once
#include "platform/Sensors.h"

struct _SDL_Sensor;

namespace wenlo::engine::sdl {

// The first accelerometer SDL finds, opened on first use; zero when there is none, as on most
// desktops. Needs SDL's sensor subsystem, which the window loop starts.
class SdlSensors final : public Sensors {
public:
    SdlSensors() = default;
    ~SdlSensors() override;
    SdlSensors(const SdlSensors&) = delete;
    SdlSensors& operator=(const SdlSensors&) = delete;

    Vec3 Acceleration() override;

private:
    void Open();
    _SDL_Sensor* sensor_ = nullptr;
    bool searched_ = false;
};

}  // namespace wenlo::engine::sdl
