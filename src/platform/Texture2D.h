#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace wenlo::engine {

// One RGBA8 pixel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// A rectangle of pixels, from the lower-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    bool Empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;
};

// A picture in memory, RGBA8, that the game reads and paints. Changes reach the screen on
// Apply(): it bumps Version(), and the renderer uploads a texture whose version moved.
// Row 0 is the bottom row (y grows upwards, as on the canvas).
class Texture2D {
public:
    static constexpr int MAX_SIZE = 8192;
    // How many applies back a renderer can ask which pixels changed.
    static constexpr int CHANGE_HISTORY = 16;

    explicit Texture2D(int width = 0, int height = 0, std::string name = {});
    // A copy is a new texture with its own Id.
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);
    ~Texture2D();

    // Unique for the whole run and never reused, so a renderer can key its uploads by it.
    uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Reads clamp the coordinates into the picture; writes outside it are ignored.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    // Bilinear sample at u, v in 0..1 from the lower-left corner; outside values clamp.
    Color GetPixelBilinear(float u, float v) const;

    // Row by row from the bottom, Width() * Height() entries.
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // False (and nothing changes) when the count is not Width() * Height().
    bool SetPixels(const std::vector<Color>& pixels);
    bool SetPixels32(const std::vector<Color32>& pixels);
    void Fill(Color c);
    // New size, all pixels transparent black.
    void Reinitialize(int width, int height);

    void Apply() { Apply(PixelRect{0, 0, width_, height_}); }
    // Applies a picture of which only `changed` moved since the last apply, so a renderer can
    // upload just that part (a brush wiping a big picture touches a few rows a frame).
    void Apply(PixelRect changed);
    uint64_t Version() const { return version_; }
    // The pixels that moved after `version` up to now; false when that is no longer known (too
    // many applies ago, or the size changed), and the whole picture must be taken.
    bool ChangedSince(uint64_t version, PixelRect& changed) const;

    // Row by row from the bottom; writing through it is seen at the next Apply.
    Color32* MutablePixels32() { return pixels_.data(); }

    // For the renderer: Width() * 4 bytes per row, bottom row first.
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

    // Whether a texture with this Id still exists (main thread only).
    static bool IsAlive(uint64_t id);

private:
    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint64_t id_;
    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t version_ = 1;
    // Versions at or below this one are older than the last change of size or content.
    uint64_t historyStart_ = 1;
    struct Change {
        uint64_t version = 0;
        PixelRect rect;
    };
    Change changes_[CHANGE_HISTORY]{};
};

static_assert(sizeof(Color32) == 4, "pixels are handed to the renderer as packed RGBA8");

}  // namespace wenlo::engine
