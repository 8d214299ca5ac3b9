#include "platform/sdl/DrawRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/DirtyRegion.h"
#include "platform/sdl/PreparedLayers.h"

namespace wenlo::engine::sdl {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof(SDL_Vertex)) == 0; }

// Indices per group compared on their own: two triangles, the quads the graphics make.
constexpr uint32_t GROUP = 6;

// A layer is prepared once it has been drawn the same this many frames in a row, and only
// when a frame draws this many of its pixels again.
constexpr int STEADY_FRAMES = 3;
constexpr long long PREPARE_OVERLAP = 4096;

}  // namespace

void DrawRecord::Clear() {
    submissions_.clear();
    vertices_.clear();
    indices_.clear();
    byKey_.clear();
    covers_.clear();
    lastOwner_ = nullptr;
    ordinal_ = 0;
}

void DrawRecord::Add(const void* owner, SDL_Texture* texture, Stamp stamp, SDL_BlendMode blend, const SDL_Rect& clip,
                     const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    ordinal_ = owner == lastOwner_ ? ordinal_ + 1 : 0;
    lastOwner_ = owner;
    Submission s{owner,
                 ordinal_,
                 texture,
                 stamp,
                 blend,
                 clip,
                 static_cast<uint32_t>(vertices_.size()),
                 static_cast<uint32_t>(vertexCount),
                 static_cast<uint32_t>(indices_.size()),
                 static_cast<uint32_t>(indexCount),
                 {}};
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        indices_.push_back(indices[i] >= 0 && indices[i] < vertexCount ? indices[i] : 0);
    s.bounds = BoxOf(s, 0, s.indexCount);
    auto at = std::upper_bound(byKey_.begin(), byKey_.end(), std::make_pair(Key{owner, ordinal_}, submissions_.size()));
    byKey_.insert(at, {Key{owner, ordinal_}, submissions_.size()});
    submissions_.push_back(s);
}

SDL_Rect DrawRecord::BoxOf(const Submission& s, uint32_t first, uint32_t count) const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t i = first; i < first + count && i < s.indexCount; ++i) {
        const SDL_FPoint& p = vertices_[s.firstVertex + indices_[s.firstIndex + i]].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return s.clip;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (x1 < x0) return {0, 0, 0, 0};
    // A pixel more each way than the triangles reach: rounding never leaves the box.
    x0 = std::clamp(x0, -1e6f, 1e6f);
    y0 = std::clamp(y0, -1e6f, 1e6f);
    x1 = std::clamp(x1, -1e6f, 1e6f);
    y1 = std::clamp(y1, -1e6f, 1e6f);
    SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
    SDL_Rect inside{0, 0, 0, 0};
    SDL_IntersectRect(&box, &s.clip, &inside);
    return inside;
}

bool DrawRecord::IndependentGroups(const Submission& s) const {
    uint32_t groups = (s.indexCount + GROUP - 1) / GROUP;
    for (uint32_t g = 0; g + 1 < groups; ++g)
        if (SharesCorner(s, g, g + 1)) return false;
    return true;
}

bool DrawRecord::SameGroup(const Submission& now, const DrawRecord& before, const Submission& then, uint32_t g) const {
    uint32_t first = g * GROUP;
    uint32_t n = std::min(now.indexCount, first + GROUP) - first;
    if (std::min(then.indexCount, first + GROUP) - first != n) return false;
    const int* a = &indices_[now.firstIndex + first];
    const int* b = &before.indices_[then.firstIndex + first];
    for (uint32_t i = 0; i < n; ++i) {
        if (!SameVertex(vertices_[now.firstVertex + a[i]], before.vertices_[then.firstVertex + b[i]])) return false;
        // Which corners the two triangles share decides whether SDL draws them as one quad.
        for (uint32_t j = i + 1; j < n; ++j)
            if ((a[i] == a[j]) != (b[i] == b[j])) return false;
    }
    return true;
}

bool DrawRecord::CompareGroups(const Submission& now, const DrawRecord& before, const Submission& then,
                               DirtyRegion& out) const {
    uint32_t groupsNow = (now.indexCount + GROUP - 1) / GROUP, groupsThen = (then.indexCount + GROUP - 1) / GROUP;
    bool differs = false;
    for (uint32_t g = 0; g < std::max(groupsNow, groupsThen); ++g) {
        if (g < groupsNow && g < groupsThen && SameGroup(now, before, then, g)) continue;
        differs = true;
        if (g < groupsNow) out.Add(BoxOf(now, g * GROUP, GROUP));
        if (g < groupsThen) out.Add(before.BoxOf(then, g * GROUP, GROUP));
    }
    return differs;
}

bool DrawRecord::SharesCorner(const Submission& s, uint32_t a, uint32_t b) const {
    for (uint32_t i = a * GROUP; i < std::min(s.indexCount, (a + 1) * GROUP); ++i)
        for (uint32_t j = b * GROUP; j < std::min(s.indexCount, (b + 1) * GROUP); ++j)
            if (indices_[s.firstIndex + i] == indices_[s.firstIndex + j]) return true;
    return false;
}

bool DrawRecord::AppearsFrom(const DrawRecord& record, const Key& key, size_t from) {
    auto it = std::lower_bound(record.byKey_.begin(), record.byKey_.end(), std::make_pair(key, from));
    return it != record.byKey_.end() && it->first == key;
}

void DrawRecord::DifferencesFrom(const DrawRecord& before, DirtyRegion& out) {
    // Walk both frames in order. What matches and is equal stays in the same order in both, so
    // a pixel that only such submissions touch comes out the same; everything else is redrawn.
    size_t i = 0, j = 0;
    const auto& then = before.submissions_;
    auto& now = submissions_;
    while (i < then.size() || j < now.size()) {
        // A change at this place: only a layer drawn after it can hide it.
        out.SetCause(j);
        if (i < then.size() && j < now.size() && then[i].owner == now[j].owner && then[i].ordinal == now[j].ordinal) {
            if (!Compare(now[j], before, then[i], out)) {
                now[j].steady = then[i].steady + 1;
                now[j].prepared = then[i].prepared;
                now[j].preparable = then[i].preparable;
            }
            ++i;
            ++j;
            continue;
        }
        if (j < now.size() && !AppearsFrom(before, {now[j].owner, now[j].ordinal}, i)) {
            out.Add(now[j++].bounds);
            continue;
        }
        if (i < then.size()) out.Add(then[i++].bounds);
        else out.Add(now[j++].bounds);
    }
}

bool DrawRecord::Compare(const Submission& now, const DrawRecord& before, const Submission& then,
                         DirtyRegion& out) const {
    bool sameLook = now.texture == then.texture && now.stamp == then.stamp && now.blend == then.blend &&
                    SameRect(now.clip, then.clip);
    bool sameShape = sameLook && now.vertexCount == then.vertexCount && now.indexCount == then.indexCount &&
                     std::equal(indices_.begin() + now.firstIndex, indices_.begin() + now.firstIndex + now.indexCount,
                                before.indices_.begin() + then.firstIndex);
    if (!sameShape) {
        // Quads that share no corner (particles, one coming or going) compare one by one.
        if (sameLook && IndependentGroups(now) && before.IndependentGroups(then))
            return CompareGroups(now, before, then, out);
        out.Add(now.bounds);
        out.Add(then.bounds);
        return true;
    }
    if (std::equal(vertices_.begin() + now.firstVertex, vertices_.begin() + now.firstVertex + now.vertexCount,
                   before.vertices_.begin() + then.firstVertex, SameVertex))
        return false;
    // Same triangles, some moved or recoloured (particles): only the groups that changed. SDL
    // may pair a triangle with the next into a quad when they share corners, so a group sharing
    // a corner with a neighbour takes the neighbour along.
    uint32_t groups = (now.indexCount + GROUP - 1) / GROUP;
    uint32_t lastMarked = UINT32_MAX;
    for (uint32_t g = 0; g < groups; ++g) {
        bool changed = false;
        for (uint32_t k = g * GROUP; k < std::min(now.indexCount, (g + 1) * GROUP) && !changed; ++k) {
            int v = indices_[now.firstIndex + k];
            changed = !SameVertex(vertices_[now.firstVertex + v], before.vertices_[then.firstVertex + v]);
        }
        if (!changed) continue;
        uint32_t from = g > 0 && SharesCorner(now, g - 1, g) ? g - 1 : g;
        if (lastMarked != UINT32_MAX && from <= lastMarked) from = lastMarked + 1;
        uint32_t to = g + 1 < groups && SharesCorner(now, g, g + 1) ? g + 1 : g;
        if (from > to) continue;
        out.Add(BoxOf(now, from * GROUP, (to - from + 1) * GROUP));
        out.Add(before.BoxOf(then, from * GROUP, (to - from + 1) * GROUP));
        lastMarked = to;
    }
    return true;
}

SDL_Rect DrawRecord::OpaqueInside(const SDL_Vertex* vertices, const int* k, SDL_Texture* texture, const SDL_Rect& clip,
                                  const OpaqueUvs& opaque) {
    // Two triangles sharing one edge over the four corners of an upright rectangle.
    int shared = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b) shared += k[a] == k[b];
    if (shared != 2) return {0, 0, 0, 0};
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    float u0 = 2, v0 = 2, u1 = -1, v1 = -1;
    for (int c = 0; c < 6; ++c) {
        const SDL_Vertex& v = vertices[k[c]];
        if (v.color.a != 255) return {0, 0, 0, 0};
        auto place = [](float value, float (&seen)[2], int& n) {
            for (int q = 0; q < n; ++q)
                if (seen[q] == value) return true;
            if (n == 2) return false;
            seen[n++] = value;
            return true;
        };
        if (!place(v.position.x, xs, nx) || !place(v.position.y, ys, ny)) return {0, 0, 0, 0};
        u0 = std::min(u0, v.tex_coord.x);
        u1 = std::max(u1, v.tex_coord.x);
        v0 = std::min(v0, v.tex_coord.y);
        v1 = std::max(v1, v.tex_coord.y);
    }
    if (nx != 2 || ny != 2) return {0, 0, 0, 0};
    // The shared edge must be a diagonal, the two other corners the other one.
    int edge[2], other[2], ne = 0, no = 0;
    for (int a = 0; a < 3; ++a) {
        bool inB = k[a] == k[3] || k[a] == k[4] || k[a] == k[5];
        if (inB && ne < 2) edge[ne++] = k[a];
        else if (!inB) other[no++] = k[a];
    }
    for (int b = 3; b < 6; ++b)
        if (k[b] != k[0] && k[b] != k[1] && k[b] != k[2] && no < 2) other[no++] = k[b];
    auto diagonal = [&](int a, int b) {
        const SDL_FPoint& p = vertices[a].position;
        const SDL_FPoint& q = vertices[b].position;
        return p.x != q.x && p.y != q.y;
    };
    if (ne != 2 || no != 2 || !diagonal(edge[0], edge[1]) || !diagonal(other[0], other[1])) return {0, 0, 0, 0};
    if (texture) {
        const SDL_FRect* solid = opaque(texture);
        if (!solid || u0 < solid->x || v0 < solid->y || u1 > solid->x + solid->w || v1 > solid->y + solid->h)
            return {0, 0, 0, 0};
    }
    // Two pixels in from each edge: how edges are sampled and rounded never matters there.
    int x0 = static_cast<int>(std::ceil(std::min(xs[0], xs[1]))) + 2;
    int y0 = static_cast<int>(std::ceil(std::min(ys[0], ys[1]))) + 2;
    int x1 = static_cast<int>(std::floor(std::max(xs[0], xs[1]))) - 2;
    int y1 = static_cast<int>(std::floor(std::max(ys[0], ys[1]))) - 2;
    SDL_Rect inside{x0, y0, x1 - x0, y1 - y0}, cut{0, 0, 0, 0};
    if (inside.w <= 0 || inside.h <= 0 || !SDL_IntersectRect(&inside, &clip, &cut)) return {0, 0, 0, 0};
    return cut;
}

void DrawRecord::CoverLast(const SDL_Rect& cover) {
    if (!submissions_.empty() && cover.w > 0 && cover.h > 0) covers_.push_back({submissions_.size() - 1, cover});
}

void DrawRecord::HideUnderCovers(DirtyRegion& region) const {
    for (const auto& [place, cover] : covers_) region.Hide(cover, place);
}

void DrawRecord::Prepare(SDL_Renderer* renderer, const SDL_Rect& output, PreparedLayers& layers,
                         const DirtyRegion& dirty) {
    // One a frame, the one most drawn again first: preparing a layer over the whole output
    // costs about as much as drawing it once, and a frame should not take all of them at once.
    Submission* best = nullptr;
    long long bestOverlap = PREPARE_OVERLAP - 1;
    for (Submission& s : submissions_) {
        if (s.prepared >= 0 || !s.preparable || s.steady < STEADY_FRAMES || !s.texture ||
            s.blend != SDL_BLENDMODE_BLEND)
            continue;
        long long overlap = 0;
        for (const SDL_Rect& r : dirty.Rects()) {
            SDL_Rect in;
            if (SDL_IntersectRect(&r, &s.bounds, &in)) overlap += static_cast<long long>(in.w) * in.h;
        }
        if (overlap > bestOverlap) {
            best = &s;
            bestOverlap = overlap;
        }
    }
    if (!best) return;
    Submission& s = *best;
    s.prepared = layers.Make(renderer, output, s.texture, s.clip, s.bounds, &vertices_[s.firstVertex],
                             static_cast<int>(s.vertexCount), &indices_[s.firstIndex], static_cast<int>(s.indexCount));
    // One that cannot be prepared is not tried again while it stays the same.
    s.preparable = s.prepared >= 0;
}

void DrawRecord::KeepPrepared(PreparedLayers& layers) const {
    for (const Submission& s : submissions_)
        if (s.prepared >= 0) layers.Keep(s.prepared);
}

void DrawRecord::Replay(SDL_Renderer* renderer, const SDL_Rect* area, const PreparedLayers* layers,
                        SDL_Surface* target) const {
    for (const Submission& s : submissions_) {
        SDL_Rect clip = s.clip;
        if (area && !SDL_IntersectRect(&s.clip, area, &clip)) continue;
        if (area && !SDL_HasIntersection(&s.bounds, area)) continue;
        if (area && layers && target && s.prepared >= 0) {
            // What SDL has queued goes first: the blend reads the pixels it leaves.
            SDL_RenderFlush(renderer);
            layers->Blend(s.prepared, *target, clip);
            continue;
        }
        SDL_RenderSetClipRect(renderer, &clip);
        if (s.texture) SDL_SetTextureBlendMode(s.texture, s.blend);
        SDL_SetRenderDrawBlendMode(renderer, s.blend);
        SDL_RenderGeometry(renderer, s.texture, vertices_.data() + s.firstVertex, static_cast<int>(s.vertexCount),
                           indices_.data() + s.firstIndex, static_cast<int>(s.indexCount));
        if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace wenlo::engine::sdl
