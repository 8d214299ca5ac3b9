#pragma once

namespace wenlo {

class AltarThingUtil {
public:
    // Whether a moon thing is drawn mirrored. The moon's face turns with the hemisphere
    // option; with none stored the southern view is assumed.
    static bool IsMoonFlipped(bool isFlipped);
};

}  // namespace wenlo
