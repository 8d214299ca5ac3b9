#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/TextAnchor.h"

namespace wenlo::engine {

// Places the active children of its object in a grid of equal cells, each frame after Update
// (or at once with LayoutNow). Children are anchored to the top-left corner and sized to the cell.
class GridLayout : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills a row before the next one.
    Axis startAxis = Axis::Horizontal;
    // Where the block of cells sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Grows or shrinks its own height to the rows it needs (a scrolling list's content).
    bool fitHeightToContent = false;

    void LayoutNow();
    // Rows and columns used by the last layout.
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

protected:
    void LateUpdate(float dt) override;

private:
    int columns_ = 0, rows_ = 0;
};

}  // namespace wenlo::engine
