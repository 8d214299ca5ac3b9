/*
 * Looks up the candle's duration and newest entry in GameState and works out how the flame leans
 * back upright. FlameTurn returns a step, not an angle, so the caller keeps the angle and passes
 * it in each frame.
 */
#include "games/calm/candle/CandleUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "state/GameState.h"
#include "state/OptionsState.h"

namespace wenlo {

float CandleUtil::GetCurrentDuration() {
    const OptionsItemState* option = GameState::Instance().optionsState.Find(OptionsItemType::CandleDuration);
    if (!option) return 60;
    if (option->option == "2 Minutes") return 120;
    if (option->option == "5 Minutes") return 300;
    return 60;
}

const CandleState::CandleEntry* CandleUtil::GetLatestCandleEntry() {
    const auto& entries = GameState::Instance().state.candleState.candleEntries;
    return entries.empty() ? nullptr : &entries.back();
}

float CandleUtil::FlameTurn(float x, float y, float currentAngle, float dt) {
    if (!(dt > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(currentAngle)) return 0;
    if (y > 0) return 0;
    if (std::fabs(x) < 0.05f && std::fabs(y) < 0.1f) return 0;
    // With y below 0 the target works out as 90 * x, so x = 0.5 gives 45 degrees.
    const float gravityAngle = y < 0 ? 90 - 90 * x : (x < 0 ? 180.f : 0.f);
    float target = 90 - gravityAngle;
    if (std::fabs(target) < ROTATE_DAMPEN_DEGREES) target = 0;
    // Wraps into (-180, 180]: an angle of 350 counts as -10, so the flame turns 10 degrees, not
    // 350.
    float current = std::fmod(currentAngle, 360.f);
    if (current > 180) current -= 360;
    if (current <= -180) current += 360;
    float error = target - current;
    // Small errors are ignored only for a tilted target, so an upright flame still closes in on 0.
    if (std::fabs(error) < ROTATE_DAMPEN_DEGREES && std::fabs(target) > ROTATE_DAMPEN_DEGREES) error = 0;
    return error * std::min(1.f, dt / ROTATE_TIME);
}

}  // namespace wenlo
