#include "platform/sdl/QuietAlsa.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace wenlo::engine::sdl {

#if defined(__linux__)
namespace {

// The shape of ALSA's snd_lib_error_handler_t.
extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaLibraryMessages() {
    // The same library SDL loads for its ALSA driver; it stays loaded, as the handler must
    // outlive every call into it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaMessage);
}
#else
void QuietAlsaLibraryMessages() {}
#endif

}  // namespace wenlo::engine::sdl
