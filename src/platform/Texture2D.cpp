/*
 * Keeps a picture's pixels in memory, row by row, with a log of which parts changed, so that a
 * reader can refresh only those. Writing pixels records nothing by itself: Apply raises the
 * version and logs a rectangle, and ChangedSince joins the rectangles logged after the version a
 * reader last saw. Resizing or assigning a whole picture restarts the log, so readers with older
 * versions need a full refresh. A shared set of ids tells whether a texture still exists without
 * needing a pointer to it.
 */
#include "platform/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/Log.h"

namespace wenlo::engine {

namespace {

uint64_t g_nextId = 1;

// Built before the first texture's constructor ends, so it outlives textures that are themselves
// static.
std::unordered_set<uint64_t>& Alive() {
    static std::unordered_set<uint64_t> alive;
    return alive;
}

// NaN becomes 0; the rest is clamped and rounded to nearest, so 0.5 gives 127.5 and then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(std::isnan(v) ? 0.0f : v) * 255.0f)); }

int CheckedSize(int v, const std::string& name) {
    if (v >= 0 && v <= Texture2D::MAX_SIZE) return v;
    LogWarning("Texture \"" + name + "\" size " + std::to_string(v) + " is out of range; clamped");
    return std::clamp(v, 0, Texture2D::MAX_SIZE);
}

}  // namespace

// An empty rectangle adds nothing, so its origin cannot stretch the result. As x, y, width,
// height, (2, 3, 4, 1) with (5, 1, 2, 2) gives (2, 1, 5, 3).
PixelRect PixelRect::Union(const PixelRect& o) const {
    if (o.Empty()) return *this;
    if (Empty()) return o;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Texture2D::Texture2D(int width, int height, std::string name) : id_(g_nextId++), name_(std::move(name)) {
    Alive().insert(id_);
    Reinitialize(width, height);
}

// A copy is a texture of its own, with a new id, and leaves the source's change log behind.
Texture2D::Texture2D(const Texture2D& other)
    : id_(g_nextId++), name_(other.name_), width_(other.width_), height_(other.height_), pixels_(other.pixels_) {
    Alive().insert(id_);
}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    historyStart_ = ++version_;
    return *this;
}

Texture2D::~Texture2D() { Alive().erase(id_); }

bool Texture2D::IsAlive(uint64_t id) { return Alive().count(id) > 0; }

void Texture2D::Reinitialize(int width, int height) {
    width_ = CheckedSize(width, name_);
    height_ = CheckedSize(height, name_);
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
    historyStart_ = ++version_;
}

void Texture2D::Apply(PixelRect changed) {
    ++version_;
    // Kept inside the picture, so a renderer never reads past it.
    int x0 = std::clamp(changed.x, 0, width_), y0 = std::clamp(changed.y, 0, height_);
    // In a picture 10 wide, x = -3 with width 5 is cut to x = 0 with width 2; a rectangle wholly
    // outside shrinks to zero size.
    int x1 = std::clamp(changed.x + std::max(changed.width, 0), 0, width_);
    int y1 = std::clamp(changed.y + std::max(changed.height, 0), 0, height_);
    changes_[version_ % CHANGE_HISTORY] = {version_, {x0, y0, x1 - x0, y1 - y0}};
}

// True with an empty rectangle means nothing was logged since; on false the rectangle may be
// partial and must not be used.
bool Texture2D::ChangedSince(uint64_t version, PixelRect& changed) const {
    changed = {};
    if (version > version_ || version < historyStart_) return false;
    for (uint64_t v = version + 1; v <= version_; ++v) {
        const Change& c = changes_[v % CHANGE_HISTORY];
        // The log is a ring, so a slot holding another version means the one sought was
        // overwritten.
        if (c.version != v) return false;
        changed = changed.Union(c.rect);
    }
    return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

// Writes outside the picture are dropped, whereas reads take the nearest edge pixel.
void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (InRange(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (pixels_.empty()) return Color::Clear();
    if (std::isnan(u)) u = 0;
    if (std::isnan(v)) v = 0;
    // Pixel centres sit at half-integers.
    float fx = Clamp(u * width_ - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    float fy = Clamp(v * height_ - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    // With width 4, u = 0.5 gives fx = 1.5, an even mix of pixels 1 and 2. At the far edge x0 + 1
    // lies outside, and the clamping in GetPixel32 brings it back to the edge pixel.
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    float tx = fx - x0, ty = fy - y0;
    Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (Color32 p : pixels_) out.push_back(p.ToColor());
    return out;
}

// A list of the wrong length leaves the picture as it was.
bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        LogWarning("Texture \"" + name_ + "\" was given " + std::to_string(pixels.size()) + " pixels for " +
                   std::to_string(pixels_.size()));
        return false;
    }
    for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = Color32::From(pixels[i]);
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        LogWarning("Texture \"" + name_ + "\" was given " + std::to_string(pixels.size()) + " pixels for " +
                   std::to_string(pixels_.size()));
        return false;
    }
    pixels_ = pixels;
    return true;
}

void Texture2D::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), Color32::From(c)); }

}  // namespace wenlo::engine
