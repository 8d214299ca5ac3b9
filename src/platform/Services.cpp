/*
 * Holds one process-wide set of service pointers, null until Install copies a set in.
 */
#include "platform/Services.h"

namespace wenlo::engine {

namespace {
Services g_services;
}

Services& Services::Current() { return g_services; }
void Services::Install(const Services& services) { g_services = services; }

}  // namespace wenlo::engine
