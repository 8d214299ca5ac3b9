/*
 * File changes go to the in-memory copy first, and those that succeed start a sync to IndexedDB
 * that finishes later. A true result from a write, copy or delete therefore means the change is in
 * memory, not yet that it is stored. MountThen has to come first: it loads the stored files in the
 * browser's own time and continues through the callback kept in g_ready.
 */
#include "platform/web/WebFileSystem.h"

#include <emscripten.h>

namespace wenlo::engine::web {

namespace {

// One sync at a time: IndexedDB would otherwise see two writers of the same folder.
EM_JS(void, wenlo_persist, (), {
    if (Module.wenloSyncing) {
        // One flag is enough, since a sync covers the whole folder: three requests during a
        // running sync lead to a single further one.
        Module.wenloSyncAgain = true;
        return;
    }
    Module.wenloSyncing = true;
    FS.syncfs(false, function(err) {
        Module.wenloSyncing = false;
        if (err) console.warn("Wenlo: could not write the save to IndexedDB: " + err);
        else Module.wenloSyncs = (Module.wenloSyncs || 0) + 1;
        if (Module.wenloSyncAgain) {
            // Cleared before restarting; left set, it would start another sync after each one.
            Module.wenloSyncAgain = false;
            _wenlo_persist_again();
        }
    });
});

void (*g_ready)() = nullptr;

EM_JS(void, wenlo_mount, (const char* folder), {
    var path = UTF8ToString(folder);
    try { FS.mkdir(path); } catch (e) {}
    try {
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        // No IndexedDB (a locked-down or private window): the game plays, but forgets on reload.
        console.warn("Wenlo: no IndexedDB here, so the save lasts only as long as the page: " + e);
        // Without this call the ready callback would never run when mounting fails.
        _wenlo_storage_ready();
        return;
    }
    FS.syncfs(true, function(err) {
        if (err) console.warn("Wenlo: could not read the save from IndexedDB: " + err);
        _wenlo_storage_ready();
    });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wenlo_persist_again() { wenlo_persist(); }

extern "C" EMSCRIPTEN_KEEPALIVE void wenlo_storage_ready() {
    if (g_ready) g_ready();
}

void WebFileSystem::MountThen(const std::string& folder, void (*ready)()) {
    // Stored before mounting, because a failed mount calls back before wenlo_mount returns.
    g_ready = ready;
    wenlo_mount(folder.c_str());
}

void WebFileSystem::Persist() { wenlo_persist(); }

bool WebFileSystem::WriteAllText(const std::string& name, std::string_view text) {
    if (!local_.WriteAllText(name, text)) return false;
    Persist();
    return true;
}

bool WebFileSystem::Copy(const std::string& from, const std::string& to) {
    if (!local_.Copy(from, to)) return false;
    Persist();
    return true;
}

bool WebFileSystem::Delete(const std::string& name) {
    if (!local_.Delete(name)) return false;
    Persist();
    return true;
}

}  // namespace wenlo::engine::web
