/*
 * Turns a position in the save into text by collecting the linked steps innermost first, then
 * writing them outermost first.
 */
#include "state/SavePath.h"

#include <vector>

namespace wenlo::save {

std::string SavePath::Text(size_t skip) const {
    std::vector<const Step*> steps;
    for (const Step* step = last_; step; step = step->parent_) steps.push_back(step);
    std::string out;
    // Counting down to `skip` drops the innermost steps; a `skip` at or above the depth gives
    // empty text.
    for (size_t i = steps.size(); i-- > skip;) {
        const Step& step = *steps[i];
        if (step.key_) {
            if (!out.empty()) out += '.';
            out += step.key_;
        } else {
            out += '[';
            out += std::to_string(step.index_);
            out += ']';
        }
    }
    return out;
}

}  // namespace wenlo::save
