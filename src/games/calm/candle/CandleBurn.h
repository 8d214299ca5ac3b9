#pragma once

namespace wenlo {

// The clock of a burning candle: the glow cycles over the chosen duration and the care effect
// is applied every `loopTime` seconds, at most `maxLoops` times a cycle count.
class CandleBurn {
public:
    struct Step {
        // Care applications due this frame.
        int applications = 0;
        // The glow went all the way round and starts again.
        bool cycled = false;
    };

    float loopTime = 10;
    int maxLoops = 10;
    // Seconds burnt in the current cycle.
    float timer = 0;
    // Care applications counted; once it reaches maxLoops it stays there.
    int loopCount = 0;

    void Reset() {
        timer = 0;
        loopCount = 0;
    }
    // Every loop boundary crossed counts once, so a long frame loses no care; the count falling
    // back after a new cycle counts as one crossing as well.
    Step Advance(float dt, float duration);
};

}  // namespace wenlo
