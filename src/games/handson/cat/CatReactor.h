#pragma once
#include <cstdint>

namespace wenlo {

// Which part of the cat's face a reaction collider stands for.
enum class CatReactor : int32_t {
    EyeLeft = 0,
    EyeRight = 1,
    EyeMid = 2,
    WhiskerLeft = 3,
    WhiskerRight = 4,
    PawLeft = 5,
    PawRight = 6,
    Tongue = 7,
    PartingFur = 8,
    None = 9,
};

const char* ToString(CatReactor reactor);

}  // namespace wenlo
