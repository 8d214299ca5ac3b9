#pragma once
#include <cstdint>

namespace wenlo {

struct AltarThingDefinition;

class AltarGameDefinitionUtil {
public:
    // The first thing definition of the current game whose ID has this 32-bit string hash
    // (StringHash), or null.
    static const AltarThingDefinition* FindThingDefinition(int32_t thingDefinitionID);
};

}  // namespace wenlo
