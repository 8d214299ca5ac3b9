/*
 * Stamps a scaled brush on a texture by subtracting the brush's alpha, and counts the pixels that
 * drop below the wipeable limit. Prepare comes before Wipe: it works out the stamp's size and
 * lookup tables and keeps a plain pointer to the brush, which must outlive its use. Wipe changes
 * pixels without applying them and reports the rectangle touched, so the caller can apply just
 * that part.
 */
#include "games/handson/massager/MassagerBrush.h"

#include <algorithm>
#include <cmath>

namespace wenlo {

void MassagerBrush::Prepare(const engine::Texture2D* brush, float factor) {
    brush_ = brush;
    // Written as a negation so that a NaN fails it too.
    if (!(factor > 0) || !std::isfinite(factor)) factor = 1;
    const int bw = brush ? brush->Width() : 0, bh = brush ? brush->Height() : 0;
    // A 64 pixel brush at factor 0.5 gives 128 columns; the last reads 127 * 0.5 = 63.5, which
    // rounds to 64 and is clamped to 63.
    width_ = static_cast<int>(std::floor(static_cast<float>(bw) / factor));
    height_ = static_cast<int>(std::floor(static_cast<float>(bh) / factor));
    columns_.resize(static_cast<size_t>(std::max(width_, 0)));
    rows_.resize(static_cast<size_t>(std::max(height_, 0)));
    // Rounded to the nearest, halves to even; a larger brush would read past its last pixel.
    for (int i = 0; i < width_; ++i)
        columns_[i] = std::clamp(static_cast<int>(std::nearbyint(static_cast<float>(i) * factor)), 0, bw - 1);
    for (int j = 0; j < height_; ++j)
        rows_[j] = std::clamp(static_cast<int>(std::nearbyint(static_cast<float>(j) * factor)), 0, bh - 1);
}

int MassagerBrush::Wipe(engine::Texture2D& target, engine::Vec2 p, engine::PixelRect& changed) const {
    changed = {};
    const int tw = target.Width(), th = target.Height();
    if (!brush_ || width_ <= 0 || height_ <= 0 || tw <= 0 || th <= 0) return 0;
    // The stamp's lower corner: a 64 wide stamp at p.x = 0 on a 256 wide target starts at column
    // 128 - 32 = 96.
    const int x0 = static_cast<int>(std::nearbyint(p.x + static_cast<float>(tw / 2 - width_ / 2)));
    const int y0 = static_cast<int>(std::nearbyint(p.y + static_cast<float>(th / 2 - height_ / 2)));
    engine::Color32* pixels = target.MutablePixels32();
    const engine::Color32* brush = brush_->GetPixels32().data();
    const int bw = brush_->Width();
    // Columns left of the picture land on its first column, right of it on its last; the ones
    // between need no clamp.
    const int inLo = std::clamp(-x0, 0, width_), inHi = std::clamp(tw - x0, inLo, width_);
    const int* columns = columns_.data();
    int cleared = 0;
    auto wipe = [&cleared](engine::Color32& px, uint8_t amount) {
        const uint8_t before = px.a;
        const uint8_t after = before > amount ? static_cast<uint8_t>(before - amount) : 0;
        px.a = after;
        // Counts just the crossing, so a pixel is counted once however often it is wiped: 60 less
        // 20 gives 40 and counts, and the next wipe of it does not.
        cleared += (before >= WIPEABLE_ALPHA) & (after < WIPEABLE_ALPHA);
    };
    for (int j = 0; j < height_; ++j) {
        const int y = std::clamp(y0 + j, 0, th - 1);
        engine::Color32* row = pixels + static_cast<size_t>(y) * tw;
        const engine::Color32* brushRow = brush + static_cast<size_t>(rows_[j]) * bw;
        // A 64 wide stamp at x0 = -10 has inLo 10 and inHi 64: columns 0 to 9 each wipe the first
        // pixel in turn, and the rest land where they fall.
        for (int i = 0; i < inLo; ++i) wipe(row[0], brushRow[columns[i]].a);
        if (inHi > inLo) {
            engine::Color32* at = row + (x0 + inLo);
            for (int i = inLo; i < inHi; ++i) wipe(at[i - inLo], brushRow[columns[i]].a);
        }
        for (int i = inHi; i < width_; ++i) wipe(row[tw - 1], brushRow[columns[i]].a);
    }
    // The corners are clamped like the pixels above, so a stamp wholly outside still reports the
    // edge it wiped.
    const int left = std::clamp(x0, 0, tw - 1), right = std::clamp(x0 + width_ - 1, 0, tw - 1);
    const int bottom = std::clamp(y0, 0, th - 1), top = std::clamp(y0 + height_ - 1, 0, th - 1);
    changed = {left, bottom, right - left + 1, top - bottom + 1};
    return cleared;
}

int MassagerBrush::CountWipeable(const engine::Texture2D& texture) {
    int n = 0;
    for (const engine::Color32& p : texture.GetPixels32()) n += p.a >= WIPEABLE_ALPHA;
    return n;
}

bool MassagerBrush::Wipes(const engine::Texture2D& brush) {
    for (const engine::Color32& p : brush.GetPixels32())
        if (p.a > 0) return true;
    return false;
}

std::unique_ptr<engine::Texture2D> MassagerBrush::Disc(int size, bool soft, const std::string& name) {
    auto t = std::make_unique<engine::Texture2D>(size, size, name);
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre as a share of the radius. A soft disc is solid up
            // to half the radius, then falls off: 0.75 gives an alpha of 0.5.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            const float a = d >= 1 ? 0 : soft ? std::min(1.0f, (1 - d) * 2) : 1;
            t->SetPixel(x, y, {1, 1, 1, a});
        }
    t->Apply();
    return t;
}

void MassagerBrush::ClearRest(engine::Texture2D& texture, int rowBegin, int rowEnd) {
    if (rowEnd < 0 || rowEnd > texture.Height()) rowEnd = texture.Height();
    rowBegin = std::clamp(rowBegin, 0, rowEnd);
    // Byte by byte over the alpha channel without branches, so the compiler can do many pixels
    // at once.
    auto* bytes = reinterpret_cast<uint8_t*>(texture.MutablePixels32());
    const size_t rowBytes = static_cast<size_t>(texture.Width()) * 4;
    const size_t end = static_cast<size_t>(rowEnd) * rowBytes;
    // The alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. Fainter
    // pixels keep their alpha, as they already count as wiped.
    for (size_t i = static_cast<size_t>(rowBegin) * rowBytes + 3; i < end; i += 4)
        bytes[i] = bytes[i] >= WIPEABLE_ALPHA ? 0 : bytes[i];
}

}  // namespace wenlo
