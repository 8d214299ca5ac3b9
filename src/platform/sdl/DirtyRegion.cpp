/*
 * Collects the rectangles a frame must redraw and trims that list. rects_ and causes_ run in
 * parallel, so a step that adds, moves or drops an entry does it to both. Merge keeps the higher
 * cause of a pair, so Hide cannot drop a change that lies above the cover.
 */
#include "platform/sdl/DirtyRegion.h"

#include <algorithm>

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

}  // namespace

void DirtyRegion::Add(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    rects_.push_back(r);
    causes_.push_back(cause_);
}

void DirtyRegion::Merge() {
    bool merged = true;
    // A grown rectangle may now reach one already passed, so passes repeat until one merges
    // nothing.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                SDL_Rect u = UnionOf(rects_[i], rects_[j]);
                // Two 100x100 rectangles side by side with a gap of 40 merge, as 24000 is within
                // 20000 + 4096; with a gap of 41 the union is 24100 and they stay apart.
                // Overlapping ones always merge, so afterwards Area counts no pixel twice.
                if (AreaOf(u) > AreaOf(rects_[i]) + AreaOf(rects_[j]) + MERGE_SLACK &&
                    !SDL_HasIntersection(&rects_[i], &rects_[j]))
                    continue;
                rects_[i] = u;
                causes_[i] = std::max(causes_[i], causes_[j]);
                rects_[j] = rects_.back();
                causes_[j] = causes_.back();
                rects_.pop_back();
                causes_.pop_back();
                merged = true;
                // The former last rectangle now sits at j, so this index is looked at again.
                --j;
            }
    }
}

void DirtyRegion::Clip(const SDL_Rect& area) {
    size_t kept = 0;
    for (size_t i = 0; i < rects_.size(); ++i) {
        SDL_Rect c;
        if (!SDL_IntersectRect(&rects_[i], &area, &c)) continue;
        rects_[kept] = c;
        causes_[kept++] = causes_[i];
    }
    rects_.resize(kept);
    causes_.resize(kept);
}

void DirtyRegion::Hide(const SDL_Rect& cover, size_t place) {
    // Pieces appended below already lie outside the cover and need no visit.
    size_t count = rects_.size();
    for (size_t i = 0; i < count; ++i) {
        SDL_Rect r = rects_[i], in;
        // A cover at place 5 trims causes 0 to 4 only.
        if (causes_[i] >= place || !SDL_IntersectRect(&r, &cover, &in)) continue;
        // What is left of r round the covered part: the bands above and below it, then the
        // pieces left and right of it.
        SDL_Rect pieces[4] = {{r.x, r.y, r.w, in.y - r.y},
                              {r.x, in.y + in.h, r.w, r.y + r.h - (in.y + in.h)},
                              {r.x, in.y, in.x - r.x, in.h},
                              {in.x + in.w, in.y, r.x + r.w - (in.x + in.w), in.h}};
        // Emptied rather than erased, so the indexes still to visit hold; the loop below drops it.
        rects_[i] = {0, 0, 0, 0};
        for (const SDL_Rect& p : pieces)
            if (p.w > 0 && p.h > 0) {
                rects_.push_back(p);
                causes_.push_back(causes_[i]);
            }
    }
    size_t kept = 0;
    for (size_t i = 0; i < rects_.size(); ++i) {
        if (rects_[i].w <= 0 || rects_[i].h <= 0) continue;
        rects_[kept] = rects_[i];
        causes_[kept++] = causes_[i];
    }
    rects_.resize(kept);
    causes_.resize(kept);
}

long long DirtyRegion::Area() const {
    long long a = 0;
    for (const SDL_Rect& r : rects_) a += AreaOf(r);
    return a;
}

}  // namespace wenlo::engine::sdl
