#pragma once

#include "state/CandleState.h"

namespace wenlo {

class CandleUtil {
public:
    // Seconds of one glow cycle from the duration option: 60, 120 or 300; 60 for none or an
    // unknown text.
    static float GetCurrentDuration();
    // The newest entry, or null when none was written. The journal offers it.
    static const CandleState::CandleEntry* GetLatestCandleEntry();

    // Degrees the flame turns this frame to stay upright, from the device's acceleration in the
    // screen plane (in g) and its current angle. Nothing while the device lies flat or upside
    // down. The step never passes the wanted angle, however long the frame.
    static float FlameTurn(float accelerationX, float accelerationY, float currentAngle, float dt);

    static constexpr float ROTATE_TIME = 0.3f;
    static constexpr float ROTATE_DAMPEN_DEGREES = 3;
};

}  // namespace wenlo
