/*
 * Works out how many cells fit or are asked for on each axis, then writes anchors, size and
 * position into the active children in child order. LayoutNow may first change its own height,
 * since the later steps measure the rectangle again. It then shrinks the grid to the cells in use,
 * aligns that block inside the padding and places the children. LateUpdate repeats all this, so
 * positions set on the children by hand do not last.
 */
#include "platform/ui/GridLayout.h"

#include <cmath>
#include <vector>

#include "platform/SceneObject.h"

namespace wenlo::engine {

void GridLayout::LateUpdate(float) { LayoutNow(); }

void GridLayout::LayoutNow() {
    std::vector<SceneObject*> children;
    for (size_t i = 0; i < Owner()->ChildCount(); ++i)
        if (Owner()->Child(i)->ActiveSelf()) children.push_back(Owner()->Child(i));
    int n = static_cast<int>(children.size());
    int count = std::max(1, constraintCount);
    Vec2 cell{std::max(0.0f, cellSize.x), std::max(0.0f, cellSize.y)};

    RectTransform& self = Transform();
    if (fitHeightToContent && n > 0) {
        int rows;
        // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        if (constraint == Constraint::FixedColumnCount)
            rows = (n + count - 1) / count;
        else if (constraint == Constraint::FixedRowCount)
            rows = count;
        else {
            float width = self.Size().x - padding.left - padding.right;
            // The last column has no gap after it, so one spacing is added first: width 320, cells
            // 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding
            // down.
            int cols = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cell.x + spacing.x))));
            rows = (n + cols - 1) / cols;
        }
        float height = padding.top + padding.bottom + rows * cell.y + (rows - 1) * spacing.y;
        // Adding the difference, not the height itself, also works with stretched anchors.
        self.sizeDelta.y += height - self.Size().y;
    }
    Vec2 size = self.Size();

    int cellsX, cellsY;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = std::max(1, (n + cellsX - 1) / cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = std::max(1, (n + cellsY - 1) / cellsY);
    } else {
        float stepX = cell.x + spacing.x, stepY = cell.y + spacing.y;
        cellsX = stepX > 0 ? std::max(1, static_cast<int>(std::floor((size.x - padding.left - padding.right + spacing.x + 0.001f) / stepX))) : 1;
        cellsY = stepY > 0 ? std::max(1, static_cast<int>(std::floor((size.y - padding.top - padding.bottom + spacing.y + 0.001f) / stepY))) : 1;
    }
    // The corner's number holds both flips: LowerLeft is 2, so x stays 0 and y becomes 1.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Two children in five columns make a block two wide, so alignment moves only what is
        // filled.
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(cellsY, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(cellsX, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
    }
    columns_ = n ? actualX : 0;
    rows_ = n ? actualY : 0;
    Vec2 required{actualX * cell.x + (actualX - 1) * spacing.x, actualY * cell.y + (actualY - 1) * spacing.y};
    // Read as row * 3 + column: 5 is column 2, row 1, giving factors 1 and 0.5 of the spare room.
    int alignColumn = static_cast<int>(childAlignment) % 3, alignRow = static_cast<int>(childAlignment) / 3;
    // Offsets from the top-left corner, x to the right and y downwards.
    float startX = padding.left + (size.x - padding.left - padding.right - required.x) * alignColumn * 0.5f;
    float startY = padding.top + (size.y - padding.top - padding.bottom - required.y) * alignRow * 0.5f;

    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& t = children[i]->Transform();
        t.anchorMin = t.anchorMax = {0, 1};
        t.sizeDelta = cell;
        float left = startX + (cell.x + spacing.x) * x;
        float top = startY + (cell.y + spacing.y) * y;
        // Anchored y grows upwards, hence the minus: top 110, cell height 100 and pivot 0.5 give
        // -160.
        t.anchoredPosition = {left + cell.x * t.pivot.x, -top - cell.y * (1 - t.pivot.y)};
    }
}

}  // namespace wenlo::engine
