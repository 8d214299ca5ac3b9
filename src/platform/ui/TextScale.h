#pragma once

namespace wenlo::engine {

// The player's text size, one factor for every text the UI draws. A Text multiplies its font size
// by it when laid out, and shrinks back towards its own size where the larger text would no
// longer fit the rectangle it was given (see Text::DrawnSize).
class TextScale {
public:
    static float Factor() { return factor_; }
    // Factors below 1 are taken as 1: the setting only ever enlarges.
    static void SetFactor(float factor) {
        float f = factor > 1 ? factor : 1;
        if (f == factor_) return;
        factor_ = f;
        ++generation_;
    }
    // Grows whenever the factor changes, so laid-out sizes know when to be measured again.
    static unsigned Generation() { return generation_; }

private:
    static inline float factor_ = 1;
    static inline unsigned generation_ = 0;
};

}  // namespace wenlo::engine
