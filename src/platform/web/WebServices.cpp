/*
 * Fills one table with pointers to this object's members and installs it; the destructor puts back
 * the table found at construction, so nested objects must be destroyed in reverse order.
 */
#include "platform/web/WebServices.h"

#include "platform/Log.h"

namespace wenlo::engine::web {

// previous_ is read here, before Install in the body replaces the current table.
WebServices::WebServices(const std::string& dataDir, Clock* clock)
    : files(dataDir), settings(files), analytics(files, clock ? clock : &systemClock), previous_(Services::Current()) {
    services_.clock = clock ? clock : &systemClock;
    services_.random = &random;
    services_.fileSystem = &files;
    services_.settings = &settings;
    services_.analytics = &analytics;
    services_.shareSheet = &shareSheet;
    services_.browser = &browser;
    services_.network = &network;
    services_.app = &app;
    services_.sensors = &sensors;
    services_.screenCapture = &screenCapture;
    Services::Install(services_);
    LogInfo("Data folder: " + files.DataPath() + " (IndexedDB)");
}

WebServices::~WebServices() { Services::Install(previous_); }

}  // namespace wenlo::engine::web
