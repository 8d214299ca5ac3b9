#include "state/SavePath.h"

namespace wenlo::save {

std::string SavePath::Text() const {
    std::string out;
    for (const Step& step : steps_) {
        if (step.key) {
            if (!out.empty()) out += '.';
            out += step.key;
        } else {
            out += '[';
            out += std::to_string(step.index);
            out += ']';
        }
    }
    return out;
}

}  // namespace wenlo::save
