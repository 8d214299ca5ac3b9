/*
 * Picks how far a picture may shrink for an output, counts the exact halvings that takes, and
 * averages the pixels for one halving.
 */
#include "platform/PictureDensity.h"

namespace wenlo::engine {

float PictureDensityFor(float rendered, float outputScale) {
    if (!(outputScale > 0)) return rendered;
    // Rendered at 2 for an output of 0.9, one halving gives 1; the next, 0.5, would no longer
    // cover the output, so 1 is returned.
    float density = rendered;
    while (density * 0.5f >= outputScale) density *= 0.5f;
    return density;
}

int HalvingsTo(int width, int height, float density, float wanted) {
    int halvings = 0;
    // A 12 × 8 picture at density 2, wanted at 0.25, goes to 6 × 4 and then 3 × 2, and stops after
    // 2 halvings because 3 is odd.
    for (; density > wanted && width % 2 == 0 && height % 2 == 0 && width > 0 && height > 0; ++halvings) {
        density *= 0.5f;
        width /= 2;
        height /= 2;
    }
    return halvings;
}

void HalvePicture(const uint8_t* in, int width, int height, int pitch, uint8_t* out, int outPitch) {
    const int w = width / 2, h = height / 2;
    for (int y = 0; y < h; ++y) {
        const uint8_t* top = in + static_cast<long>(2 * y) * pitch;
        const uint8_t* bottom = top + pitch;
        uint8_t* row = out + static_cast<long>(y) * outPitch;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p[4] = {top + 8 * x, top + 8 * x + 4, bottom + 8 * x, bottom + 8 * x + 4};
            const unsigned alpha = p[0][3] + p[1][3] + p[2][3] + p[3][3];
            uint8_t* o = row + 4 * x;
            if (alpha == 4 * 255) {
                // Opaque, as most of the art is: a plain average.
                for (int k = 0; k < 3; ++k)
                    o[k] = static_cast<uint8_t>((p[0][k] + p[1][k] + p[2][k] + p[3][k] + 2) / 4);
            } else if (alpha == 0) {
                // With no alpha there is no weight to divide by, so the colour is set to zero.
                o[0] = o[1] = o[2] = 0;
            } else {
                for (int k = 0; k < 3; ++k) {
                    // Two opaque pixels of 200 beside two clear black ones give a sum of 102000
                    // over an alpha of 510, so 200 rather than a darkened 100.
                    const unsigned sum = p[0][k] * p[0][3] + p[1][k] * p[1][3] + p[2][k] * p[2][3] + p[3][k] * p[3][3];
                    o[k] = static_cast<uint8_t>((sum + alpha / 2) / alpha);
                }
            }
            o[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
}

}  // namespace wenlo::engine
