/*
 * Maps each face part to its enumerator's name, as a string literal that the caller need not free.
 */
#include "games/handson/cat/CatReactor.h"

namespace wenlo {

const char* ToString(CatReactor reactor) {
    switch (reactor) {
        case CatReactor::EyeLeft: return "EyeLeft";
        case CatReactor::EyeRight: return "EyeRight";
        case CatReactor::EyeMid: return "EyeMid";
        case CatReactor::WhiskerLeft: return "WhiskerLeft";
        case CatReactor::WhiskerRight: return "WhiskerRight";
        case CatReactor::PawLeft: return "PawLeft";
        case CatReactor::PawRight: return "PawRight";
        case CatReactor::Tongue: return "Tongue";
        case CatReactor::PartingFur: return "PartingFur";
        case CatReactor::None: return "None";
    }
    // Reached only by a value outside the enumerators, such as 12 cast from an integer, which then
    // reads the same as None.
    return "None";
}

}  // namespace wenlo
