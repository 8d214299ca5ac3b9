#pragma once

namespace wenlo::engine {

// Where a text sits in its rectangle, or a block of cells in a grid.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace wenlo::engine
