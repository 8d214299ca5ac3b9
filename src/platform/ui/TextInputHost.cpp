/*
 * Holds one pointer for the whole program; installing again replaces it, and null clears it.
 */
#include "platform/ui/TextInputHost.h"

namespace wenlo::engine {

namespace {
TextInputHost* g_host = nullptr;
}

TextInputHost* TextInputHost::Current() { return g_host; }
void TextInputHost::Install(TextInputHost* host) { g_host = host; }

}  // namespace wenlo::engine
