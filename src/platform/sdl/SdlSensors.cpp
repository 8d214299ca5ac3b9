/*
 * Reads the accelerometer through SDL. The first call of Acceleration searches for a device, and
 * each call with an open sensor then fetches new values; the destructor closes it.
 */
#include "platform/sdl/SdlSensors.h"

#include <SDL.h>

#include "platform/Log.h"

namespace wenlo::engine::sdl {

SdlSensors::~SdlSensors() {
    if (sensor_) SDL_SensorClose(sensor_);
}

void SdlSensors::Open() {
    // Set before any exit, so a search that finds nothing is not repeated, even if the sensor
    // subsystem starts later.
    searched_ = true;
    if (!SDL_WasInit(SDL_INIT_SENSOR)) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) {
            LogInfo(std::string("Using the accelerometer ") + SDL_SensorGetName(sensor_));
            return;
        }
    }
}

Vec3 SdlSensors::Acceleration() {
    if (!searched_) Open();
    if (!sensor_) return {};
    SDL_SensorUpdate();
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, data, 3) != 0) return {};
    // SDL reports metres per second squared; the game works in g.
    return {data[0] / SDL_STANDARD_GRAVITY, data[1] / SDL_STANDARD_GRAVITY, data[2] / SDL_STANDARD_GRAVITY};
}

}  // namespace wenlo::engine::sdl
