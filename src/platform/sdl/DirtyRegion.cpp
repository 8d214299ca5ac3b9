#include "platform/sdl/DirtyRegion.h"

namespace wenlo::engine::sdl {

namespace {

// Two rectangles are worth drawing as one when their union wastes less than this many pixels.
constexpr long long MERGE_SLACK = 64 * 64;

long long AreaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect UnionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

void DirtyRegion::Add(const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0) rects_.push_back(r);
}

bool DirtyRegion::Swallow(const SDL_Rect& box) {
    bool grew = false;
    for (SDL_Rect& r : rects_)
        if (SDL_HasIntersection(&r, &box) && !Contains(r, box)) {
            r = UnionOf(r, box);
            grew = true;
        }
    return grew;
}

void DirtyRegion::Merge() {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                SDL_Rect u = UnionOf(rects_[i], rects_[j]);
                if (AreaOf(u) > AreaOf(rects_[i]) + AreaOf(rects_[j]) + MERGE_SLACK &&
                    !SDL_HasIntersection(&rects_[i], &rects_[j]))
                    continue;
                rects_[i] = u;
                rects_[j] = rects_.back();
                rects_.pop_back();
                merged = true;
                --j;
            }
    }
}

void DirtyRegion::Clip(const SDL_Rect& area) {
    size_t kept = 0;
    for (const SDL_Rect& r : rects_) {
        SDL_Rect c;
        if (SDL_IntersectRect(&r, &area, &c)) rects_[kept++] = c;
    }
    rects_.resize(kept);
}

long long DirtyRegion::Area() const {
    long long a = 0;
    for (const SDL_Rect& r : rects_) a += AreaOf(r);
    return a;
}

}  // namespace wenlo::engine::sdl
