#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo::engine {

enum class AnimProperty {
    // RectTransform anchoredPosition, canvas units.
    Position,
    // RectTransform localScale.
    Scale,
    // RectTransform rotation, degrees.
    Rotation,
    // The CanvasGroup's alpha if the target has one, else the alpha of its Graphic's colour.
    Alpha,
    // The Graphic's colour.
    Color,
    // The Image's sprite; frames switch, they do not blend.
    SpriteFrame,
};

const char* ToString(AnimProperty property);

// Keyframed tracks over time, built in scene code:
//
//   AnimationClip clip("Candle_Flicker");
//   clip.Scale("Flame", {{0, {1, 1}}, {0.15f, {0.9f, 1.1f}}, {0.3f, {1, 1}}});
//
// Each track drives one property of the object at `path` below the animator's object ("" is
// the animator's own object). Values blend linearly between keys and hold before the first and
// after the last.
class AnimationClip {
public:
    struct Track {
        std::string path;
        AnimProperty property = AnimProperty::Position;
        // Ascending.
        std::vector<float> times;
        // Up to four numbers per key: x, y / value / r, g, b, a.
        std::vector<std::array<float, 4>> values;
        std::vector<Sprite> sprites;

        // Linear between keys.
        std::array<float, 4> Evaluate(float time) const;
        // The frame showing at `time`: the last key at or before it.
        int FrameAt(float time) const;
    };

    explicit AnimationClip(std::string name = {}, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    const std::string& Name() const { return name_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds: the last key's time, unless set.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    AnimationClip& Position(std::string path, std::vector<std::pair<float, Vec2>> keys);
    AnimationClip& Scale(std::string path, std::vector<std::pair<float, Vec2>> keys);
    AnimationClip& Rotation(std::string path, std::vector<std::pair<float, float>> keys);
    AnimationClip& Alpha(std::string path, std::vector<std::pair<float, float>> keys);
    AnimationClip& Colour(std::string path, std::vector<std::pair<float, Color>> keys);
    AnimationClip& Sprites(std::string path, std::vector<std::pair<float, Sprite>> keys);

    const std::vector<Track>& Tracks() const { return tracks_; }

private:
    Track& NewTrack(std::string path, AnimProperty property);
    std::string name_;
    bool loop_;
    float length_ = -1;
    std::vector<Track> tracks_;
};

}  // namespace wenlo::engine
