/*
 * Installs a service set that points at this object's own fakes and puts back the earlier set on
 * destruction, so nested instances must end in reverse order.
 */
#include "platform/fakes/FakeServices.h"

namespace wenlo::engine {

FakeServices::FakeServices() : previous_(Services::Current()) {
    Services s;
    s.clock = &clock;
    s.random = &random;
    s.fileSystem = &files;
    s.settings = &settings;
    s.analytics = &analytics;
    s.shareSheet = &shareSheet;
    s.browser = &browser;
    s.network = &network;
    s.app = &app;
    s.sensors = &sensors;
    s.screenCapture = &screenCapture;
    Services::Install(s);
}

FakeServices::~FakeServices() { Services::Install(previous_); }

// Changes the installed set in place; the pointer is not owned.
void FakeServices::UseFileSystem(FileSystem* fileSystem) { Services::Current().fileSystem = fileSystem; }

}  // namespace wenlo::engine
