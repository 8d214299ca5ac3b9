#include "config/StringHash.h"

namespace wenlo {

int32_t StringHash(std::string_view text) {
    // FNV-1a over the UTF-8 bytes.
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace wenlo
