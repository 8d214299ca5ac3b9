#pragma once
#include "platform/Component.h"

namespace wenlo {

// The camera's glow settings. The room sets them from the mood each frame; a renderer that
// draws bloom reads them from here.
class Bloom : public engine::Component {
public:
    // Brightness above which pixels glow.
    float threshold = 1.5f;
    float intensity = 0;
};

}  // namespace wenlo
