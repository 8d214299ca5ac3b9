// Included first in every file of the browser build. The wasm C library names the memory page
// PAGE_SIZE, a macro that would break any constant of that name; nothing here needs it.
#pragma once
#include <limits.h>
#undef PAGE_SIZE
