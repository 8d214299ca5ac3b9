#pragma once
#include <string>

namespace wenlo {

// How the moon looks from one hemisphere: the picture is scaled by these, so -1 mirrors it.
struct MoonHemisphereDefinition {
    // "Southern" or "Northern", as the hemisphere option stores it.
    std::string hemisphereDefinitionID;
    float xScale = 1;
    float yScale = 1;
    std::string title;
};

}  // namespace wenlo
