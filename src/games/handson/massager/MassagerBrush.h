#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace wenlo {

// The finger's brush: its alpha says how much each brush pixel wipes from the layer beneath
// it. A factor above 1 makes the brush smaller, below 1 larger.
class MassagerBrush {
public:
    // An alpha of 0.2 and above is still there to wipe.
    static constexpr uint8_t WIPEABLE_ALPHA = 51;

    // Sizes the brush for the factor; a factor of 0 or less (or not a number) counts as 1.
    void Prepare(const engine::Texture2D* brush, float factor);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Wipes the brush into `target` centred at `p`, in pixels from the target's centre. Brush
    // pixels beyond the edge land on the edge pixel. Returns how many pixels went from wipeable
    // to not; `changed` is the rectangle touched.
    int Wipe(engine::Texture2D& target, engine::Vec2 p, engine::PixelRect& changed) const;

    static int CountWipeable(const engine::Texture2D& texture);
    // Whether some pixel of the brush wipes at all.
    static bool Wipes(const engine::Texture2D& brush);
    // A white disc `size` pixels across, solid or fading to its rim: the stand-in for a stencil
    // or brush that cannot be used.
    static std::unique_ptr<engine::Texture2D> Disc(int size, bool soft, const std::string& name);
    // Every pixel still wipeable goes transparent, in the rows from `rowBegin` up to (not
    // including) `rowEnd`; by default the whole picture.
    static void ClearRest(engine::Texture2D& texture, int rowBegin = 0, int rowEnd = -1);

private:
    const engine::Texture2D* brush_ = nullptr;
    int width_ = 0, height_ = 0;
    // The brush pixel read for each column and row of the stamp, clamped into the brush.
    std::vector<int> columns_, rows_;
};

}  // namespace wenlo
