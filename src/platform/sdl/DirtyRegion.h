#pragma once
#include <vector>

#include <SDL_rect.h>

namespace wenlo::engine::sdl {

// The output pixels a frame must draw again: a few rectangles, merged where one rectangle
// round both costs little more than the two apart.
class DirtyRegion {
public:
    void Clear() { rects_.clear(); }
    // Empty rectangles are ignored.
    void Add(const SDL_Rect& r);
    // Grows every rectangle that touches `box` to hold all of it; true when one grew.
    bool Swallow(const SDL_Rect& box);
    void Merge();
    // Cuts every rectangle to `area`, dropping those left empty.
    void Clip(const SDL_Rect& area);
    bool Empty() const { return rects_.empty(); }
    long long Area() const;
    const std::vector<SDL_Rect>& Rects() const { return rects_; }

private:
    std::vector<SDL_Rect> rects_;
};

}  // namespace wenlo::engine::sdl
