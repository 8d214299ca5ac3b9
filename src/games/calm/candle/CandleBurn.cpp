/*
 * Turns frame times into care applications and glow cycles for CandleGame::UpdateActive.
 */
#include "games/calm/candle/CandleBurn.h"

#include <algorithm>
#include <cmath>

namespace wenlo {

CandleBurn::Step CandleBurn::Advance(float dt, float duration) {
    Step step;
    if (std::isfinite(dt) && dt > 0) timer += dt;
    if (loopCount < maxLoops && loopTime > 0) {
        // With loopTime 10, a jump from 9 s to 31 s gives n = 3 and three applications at once.
        const int n = std::min(maxLoops, static_cast<int>(std::floor(timer / loopTime)));
        if (n > loopCount) step.applications = n - loopCount;
        else if (n < loopCount) step.applications = 1 + n;
        loopCount = n;
    }
    if (timer >= duration) {
        step.cycled = true;
        timer = 0;
    }
    return step;
}

}  // namespace wenlo
