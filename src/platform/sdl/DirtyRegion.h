#pragma once
#include <cstddef>
#include <vector>

#include <SDL_rect.h>

namespace wenlo::engine::sdl {

// The output pixels a frame must draw again: a few rectangles, merged where one rectangle
// round both costs little more than the two apart. Each remembers the lowest place in the
// frame's drawing order that changed inside it, so an unchanged opaque layer above that place
// can take it out.
class DirtyRegion {
public:
    void Clear() {
        rects_.clear();
        causes_.clear();
    }
    // What the next rectangles come from: a place in this frame's drawing order.
    void SetCause(size_t place) { cause_ = place; }
    // Empty rectangles are ignored.
    void Add(const SDL_Rect& r);
    void Merge();
    // Cuts every rectangle to `area`, dropping those left empty.
    void Clip(const SDL_Rect& area);
    // Takes `cover` out of every rectangle whose changes all lie below `place`: what is drawn
    // there later hides them.
    void Hide(const SDL_Rect& cover, size_t place);
    bool Empty() const { return rects_.empty(); }
    long long Area() const;
    const std::vector<SDL_Rect>& Rects() const { return rects_; }

private:
    std::vector<SDL_Rect> rects_;
    // The highest cause merged into each rectangle.
    std::vector<size_t> causes_;
    size_t cause_ = 0;
};

}  // namespace wenlo::engine::sdl
