#pragma once
#include <cstdint>

namespace wenlo {

// Where a shared picture comes from, for the analytics report.
enum class ImageShare : int32_t { Unknown = 0, Altar = 1, Moon = 2, Tarot = 3 };

const char* ToString(ImageShare share);

}  // namespace wenlo
