#pragma once
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/fakes/FakeClock.h"
#include "platform/fakes/MemoryFileSystem.h"
#include "platform/fakes/MemorySettingsStore.h"
#include "platform/fakes/RecordingServices.h"

namespace wenlo::engine {

// Every service as a fake, installed while this object lives; the previous set comes back after.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // Swap in another file system, such as a LocalFileSystem on a temporary folder.
    void UseFileSystem(FileSystem* fileSystem);

    FakeClock clock;
    Random random{1234};
    MemoryFileSystem files;
    MemorySettingsStore settings;
    RecordingAnalytics analytics;
    RecordingShareSheet shareSheet;
    RecordingBrowser browser;
    FakeNetwork network;
    FakeApp app;
    FakeSensors sensors;
    FakeScreenCapture screenCapture;

private:
    Services previous_;
};

}  // namespace wenlo::engine
