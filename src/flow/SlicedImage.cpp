#include "flow/SlicedImage.h"

#include <algorithm>

#include "platform/RectTransform.h"
#include "platform/ui/Mesh2D.h"

namespace wenlo {

namespace {

// Three spans along one axis: the first border, the stretched middle, the last border. A
// rectangle smaller than both borders shrinks them alike, so the corners never overlap.
struct Spans {
    float at[4];
    float uv[4];
};

Spans Split(float start, float length, float first, float last, float pictureLength) {
    float scale = first + last > length && first + last > 0 ? length / (first + last) : 1;
    Spans s{};
    s.at[0] = start;
    s.at[1] = start + first * scale;
    s.at[2] = start + length - last * scale;
    s.at[3] = start + length;
    s.uv[0] = 0;
    s.uv[1] = first / pictureLength;
    s.uv[2] = 1 - last / pictureLength;
    s.uv[3] = 1;
    return s;
}

}  // namespace

void SlicedImage::PopulateMesh(engine::Mesh2D& mesh) const {
    engine::Vec2 picture = sprite.PixelSize();
    if (picture.x <= 0 || picture.y <= 0) {
        Image::PopulateMesh(mesh);
        return;
    }
    engine::Rect r = Transform().LocalRect();
    Spans x = Split(r.x, r.width, borderLeft, borderRight, picture.x);
    Spans y = Split(r.y, r.height, borderBottom, borderTop, picture.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            float w = x.at[column + 1] - x.at[column], h = y.at[row + 1] - y.at[row];
            if (w <= 0 || h <= 0) continue;
            // v runs from the top of the picture, rows from the bottom of the rectangle.
            mesh.AddRect({x.at[column], y.at[row], w, h}, color, {x.uv[column], 1 - y.uv[row + 1]},
                         {x.uv[column + 1], 1 - y.uv[row]});
        }
    }
}

}  // namespace wenlo
