#pragma once
#include "platform/Math.h"

namespace wenlo::engine {

class Material;
struct Mesh2D;

// The colour bands of a GradientBands material: "_ColorD" at the bottom blending into "_ColorC"
// at the height "_HeightC", on into "_ColorB" at "_HeightB", and into "_ColorA" at the top.
// Heights run 0 (bottom) .. 1 (top). Shared by the renderer and by games that need the colour
// of a point (particles in the colour under the finger).
struct GradientBands {
    Color a = Color::White(), b = Color::White(), c = Color::White(), d = Color::White();
    float heightB = 0.5f, heightC = 0.5f;

    static GradientBands Of(const Material& material);

    // The colour at height y, clamped into 0..1. A band of no height never divides: a point on
    // it takes the colour of the band above, so the picture has no seam there.
    Color ColorAt(float y) const;
    // The heights where the colour stops changing evenly, in rising order, inside 0..1.
    int Breaks(float (&out)[2]) const;

    // `mesh` cut along the band breaks, each vertex's colour multiplied by the band colour at
    // its height (1 - v of its uv), so plain vertex-colour blending draws the bands exactly.
    // `out` is cleared first; reusing it keeps a steady frame free of allocations.
    void Paint(const Mesh2D& mesh, Mesh2D& out) const;
};

}  // namespace wenlo::engine
