#pragma once
#include "platform/Sprite.h"

namespace wenlo {

// Cuts a picture into an n × n grid of equal cells.
class TextureSlicer {
public:
    // Cell (i, j) of `texture` cut into n × n cells of (width div n) × (height div n): column i
    // from the left, row j from the bottom, pivot at the cell's centre. The picture's own
    // rectangle is what is cut; n below 1 counts as 1 and i, j are clamped into the grid.
    static engine::Sprite Slice(const engine::Sprite& texture, int n, int i, int j);
};

}  // namespace wenlo
