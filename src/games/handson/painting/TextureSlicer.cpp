/*
 * Works out a cell's rectangle within the picture's own rectangle and returns a copy of the sprite
 * with that rectangle, a new name and a centred pivot.
 */
#include "games/handson/painting/TextureSlicer.h"

#include <algorithm>

namespace wenlo {

engine::Sprite TextureSlicer::Slice(const engine::Sprite& texture, int n, int i, int j) {
    n = std::max(n, 1);
    i = std::clamp(i, 0, n - 1);
    j = std::clamp(j, 0, n - 1);
    // Whole-number division drops the remainder: 100 wide with n = 3 gives 33 per cell.
    const int width = static_cast<int>(texture.rect.width) / n;
    const int height = static_cast<int>(texture.rect.height) / n;
    engine::Sprite cell = texture;
    cell.name = texture.name + " " + std::to_string(i) + " " + std::to_string(j);
    cell.rect = {texture.rect.x + static_cast<float>(width * i), texture.rect.y + static_cast<float>(height * j),
                 static_cast<float>(width), static_cast<float>(height)};
    cell.pivot = {0.5f, 0.5f};
    return cell;
}

}  // namespace wenlo
