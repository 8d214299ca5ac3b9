/*
 * Fills one row at a time and starts the next past the tallest rectangle so far; earlier rows are
 * not revisited, whatever space they have left.
 */
#include "platform/ui/ShelfPacker.h"

#include <algorithm>

namespace wenlo::engine {

bool ShelfPacker::Place(int w, int h, int& x, int& y) {
    if (!Fits(w, h)) return false;
    if (shelfX_ + w + 1 > size_) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

}  // namespace wenlo::engine
