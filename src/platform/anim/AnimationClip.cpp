/*
 * Builds and samples keyframed tracks. Each builder call sorts its keys and appends one track,
 * storing times and values as parallel arrays that the animator later samples with Evaluate, or
 * with FrameAt for sprites. Both use binary search, so they rely on the ascending order made here.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <numeric>

namespace wenlo::engine {

namespace {
// Sorts keys by time, keeping the order of equal times.
template <class T>
void SortKeys(std::vector<std::pair<float, T>>& keys) {
    // Stability matters for two keys at one time, which make a jump: the first ends the incoming
    // blend and the second starts the next.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
}
}  // namespace

const char* ToString(AnimProperty property) {
    switch (property) {
        case AnimProperty::Position: return "Position";
        case AnimProperty::Scale: return "Scale";
        case AnimProperty::Rotation: return "Rotation";
        case AnimProperty::Alpha: return "Alpha";
        case AnimProperty::Color: return "Color";
        case AnimProperty::SpriteFrame: return "SpriteFrame";
    }
    return "Position";
}

// Outside the keys the end values hold, so past these checks hi is at least 1 and within range.
// With x keyed 1 at 0 and 0.9 at 0.15, time 0.075 gives t = 0.5 and x = 0.95. A track without keys
// gives zeros.
std::array<float, 4> AnimationClip::Track::Evaluate(float time) const {
    if (times.empty()) return {};
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values.back();
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    float span = times[hi] - times[lo];
    float t = span > 0 ? (time - times[lo]) / span : 1;
    std::array<float, 4> out{};
    for (int i = 0; i < 4; ++i) out[i] = Lerp(values[lo][i], values[hi][i], t);
    return out;
}

// With frames at 0, 0.1 and 0.2, time 0.15 gives frame 1. Times before the first key give 0, and
// -1 means there are no frames.
int AnimationClip::Track::FrameAt(float time) const {
    if (times.empty()) return -1;
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return it == times.begin() ? 0 : static_cast<int>(it - times.begin()) - 1;
}

// A negative length_ means unset; a set length of 0 counts, and may also cut keys off.
float AnimationClip::Length() const {
    if (length_ >= 0) return length_;
    float end = 0;
    for (auto& t : tracks_)
        if (!t.times.empty()) end = std::max(end, t.times.back());
    return end;
}

// The reference lasts only until the next track is added, as the vector may move its elements.
AnimationClip::Track& AnimationClip::NewTrack(std::string path, AnimProperty property) {
    tracks_.push_back(Track{std::move(path), property, {}, {}, {}});
    return tracks_.back();
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<std::pair<float, Vec2>> keys) {
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), AnimProperty::Position);
    for (auto& [time, v] : keys) {
        t.times.push_back(time);
        t.values.push_back({v.x, v.y, 0, 0});
    }
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<std::pair<float, Vec2>> keys) {
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), AnimProperty::Scale);
    for (auto& [time, v] : keys) {
        t.times.push_back(time);
        t.values.push_back({v.x, v.y, 0, 0});
    }
    return *this;
}

// Degrees blend as plain numbers: halfway from 350 to 10 is 180, not 0.
AnimationClip& AnimationClip::Rotation(std::string path, std::vector<std::pair<float, float>> keys) {
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), AnimProperty::Rotation);
    for (auto& [time, v] : keys) {
        t.times.push_back(time);
        t.values.push_back({v, 0, 0, 0});
    }
    return *this;
}

AnimationClip& AnimationClip::Alpha(std::string path, std::vector<std::pair<float, float>> keys) {
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), AnimProperty::Alpha);
    for (auto& [time, v] : keys) {
        t.times.push_back(time);
        t.values.push_back({v, 0, 0, 0});
    }
    return *this;
}

AnimationClip& AnimationClip::Colour(std::string path, std::vector<std::pair<float, Color>> keys) {
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), AnimProperty::Color);
    for (auto& [time, c] : keys) {
        t.times.push_back(time);
        t.values.push_back({c.r, c.g, c.b, c.a});
    }
    return *this;
}

AnimationClip& AnimationClip::Sprites(std::string path, std::vector<std::pair<float, Sprite>> keys) {
    SortKeys(keys);
    Track& t = NewTrack(std::move(path), AnimProperty::SpriteFrame);
    for (auto& [time, s] : keys) {
        t.times.push_back(time);
        // A placeholder keeps values as long as times; the frame itself goes into sprites at the
        // same index.
        t.values.push_back({});
        t.sprites.push_back(std::move(s));
    }
    return *this;
}

}  // namespace wenlo::engine
