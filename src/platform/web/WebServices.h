#pragma once
#include <string>

#include "platform/FileSettingsStore.h"
#include "platform/FrameScreenCapture.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebPlatform.h"

namespace wenlo::engine::web {

// Every platform service of the page, installed while this object lives. The data folder is
// the IndexedDB-backed folder, mounted and loaded before this is made.
class WebServices {
public:
    WebServices(const std::string& dataDir, Clock* clock);
    ~WebServices();
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    SystemClock systemClock;
    Random random;
    WebFileSystem files;
    FileSettingsStore settings;
    JsonLinesAnalytics analytics;
    WebShareSheet shareSheet;
    WebBrowser browser;
    WebNetwork network;
    WebAppControl app;
    WebSensors sensors;
    FrameScreenCapture screenCapture;

private:
    Services services_;
    Services previous_;
};

}  // namespace wenlo::engine::web
