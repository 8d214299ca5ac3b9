#pragma once
#include <cstdint>
#include <string_view>

namespace wenlo {

// The 32-bit hash by which care objects, their states and other definitions are looked up.
// Never saved, so it only has to be stable within a build and used the same way everywhere.
int32_t StringHash(std::string_view text);

}  // namespace wenlo
