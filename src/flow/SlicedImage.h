#pragma once
#include "platform/ui/Image.h"

namespace wenlo {

// An image drawn in nine parts: the corners keep their size, the edges stretch along their side
// and the middle both ways, so one small rounded picture makes a panel or a button of any size.
// The sprite needs its rectangle set (canvas units), which is how the parts find their share of
// the picture; without it the image is drawn whole.
class SlicedImage : public engine::Image {
public:
    // Canvas units of the picture kept unstretched at each side.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    void PopulateMesh(engine::Mesh2D& mesh) const override;
};

}  // namespace wenlo
