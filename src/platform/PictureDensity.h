#pragma once
#include <cstdint>

namespace wenlo::engine {

// An output that shows fewer pixels a canvas unit than the art is rendered at needs only part of
// its pixels: the art can go up halved, once or more, and is taken again sharper when the output
// grows.

// The pixels a unit to keep of a picture rendered at `rendered`, for an output of `outputScale`
// pixels a unit: halved while half still covers the output, so each step averages exact 2 × 2
// blocks and the output never samples a pixel wider than its own. An unknown output (0) keeps it.
float PictureDensityFor(float rendered, float outputScale);

// How many times a `width` × `height` picture of `density` pixels a unit is halved on its way to
// `wanted`: while it is sharper and both its sides are even, so every step is exact.
int HalvingsTo(int width, int height, float density, float wanted);

// The `width` × `height` RGBA8 picture at `in` (rows `pitch` bytes apart) at half its size into
// `out` (rows `outPitch` bytes apart). Each pixel averages a 2 × 2 block weighted by alpha, so a
// transparent neighbour lends an edge no colour. Odd sizes drop the last row or column.
void HalvePicture(const uint8_t* in, int width, int height, int pitch, uint8_t* out, int outPitch);

}  // namespace wenlo::engine
