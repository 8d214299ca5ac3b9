/*
 * Hands out synthesized sounds as clips from one cache shared by the whole process. A request
 * finds or adds a clip that already knows its length, and the maker stored in it renders the
 * samples later. Get turns music names over to Music and looks other names up in the effect table,
 * while Bell and Crystal share Pitched with a map each. PrepareMusicInBackground renders the loops
 * on worker threads, which Clear and the cache's destructor join. The mutex guards only the worker
 * list, not the maps or the music slots.
 */
#include "platform/audio/SynthLibrary.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"
#include "platform/audio/SynthEffects.h"

namespace wenlo::engine {

namespace {

using ClipPtr = std::shared_ptr<const AudioClip>;

struct Cache {
    std::map<std::string, ClipPtr, std::less<>> named;
    std::map<int, ClipPtr> bells, crystals;
    std::array<ClipPtr, 4> music;
    std::mutex workersMutex;
    std::vector<std::thread> workers;

    // Holds the lock while it waits, so a worker must never take workersMutex or the join would
    // not end.
    void JoinWorkers() {
        std::lock_guard<std::mutex> lock(workersMutex);
        for (std::thread& t : workers)
            if (t.joinable()) t.join();
        workers.clear();
    }
    // Destroying a std::thread that is still joinable ends the program, so the workers are joined
    // before the members go.
    ~Cache() { JoinWorkers(); }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Indexed by the number of the MusicLayer, so the order must follow the enum: layer 1 is Thunder
// and its name is music_thunder.
const char* MUSIC_NAMES[4] = {"music_main", "music_thunder", "music_waves", "music_chimes"};

// A clip of `seconds` whose samples `make` produces only when it is first heard, so building a
// scene that holds many sounds synthesizes none of them.
ClipPtr MakeDeferred(std::string name, float seconds, std::function<std::vector<float>()> make) {
    return AudioClip::CreateDeferred(std::move(name), static_cast<int64_t>(synth::SecondsToSamples(seconds)), 1,
                                     synth::SAMPLE_RATE, std::move(make));
}

ClipPtr Pitched(std::map<int, ClipPtr>& cache, const char* kind, float hz, std::vector<float> (*make)(float, float),
                float seconds) {
    // Tested before rounding: 19.6 is refused though it would round to 20, and NaN never reaches
    // lround.
    if (!std::isfinite(hz) || hz < 20 || hz > 12000) {
        LogWarning(std::string("A ") + kind + " pitch of " + std::to_string(hz) + " Hz is out of range; using 440");
        hz = 440;
    }
    // The rounded pitch is both the key and the pitch rendered, so the clip does not depend on who
    // asked first: 522.6 and 523.25 share crystal_523, made at 523 Hz.
    int key = static_cast<int>(std::lround(hz));
    auto& slot = cache[key];
    if (!slot)
        slot = MakeDeferred(std::string(kind) + "_" + std::to_string(key), seconds,
                            [make, key, seconds] { return make(static_cast<float>(key), seconds); });
    return slot;
}

struct NamedEffect {
    const char* name;
    // The length each maker gives its clip.
    float seconds;
    std::vector<float> (*make)();
};

const NamedEffect NAMED_EFFECTS[] = {
    {"bell", 2.5f, [] { return synth::effects::Bell(880.0f); }},
    {"crystal", 5.0f, [] { return synth::effects::Crystal(523.25f); }},
    {"click", 0.045f, [] { return synth::effects::Click(); }},
    {"whoosh", 0.6f, [] { return synth::effects::Whoosh(); }},
    {"paper_rustle", 0.5f, [] { return synth::effects::PaperRustle(); }},
    {"page_turn", 0.55f, [] { return synth::effects::PageTurn(); }},
    {"purr", 2.4f, [] { return synth::effects::Purr(); }},
    {"pop", 0.12f, [] { return synth::effects::Pop(); }},
    {"chime", 3.0f, [] { return synth::effects::Chime(); }},
};

}  // namespace

std::vector<std::string> SynthLibrary::EffectNames() {
    std::vector<std::string> names;
    for (const NamedEffect& effect : NAMED_EFFECTS) names.emplace_back(effect.name);
    return names;
}

ClipPtr SynthLibrary::Get(std::string_view name) {
    Cache& c = TheCache();
    if (auto it = c.named.find(name); it != c.named.end()) return it->second;
    // Music keeps its own slots, so asking by name or by layer gives the same clip.
    for (int i = 0; i < 4; ++i)
        if (name == MUSIC_NAMES[i]) return Music(static_cast<synth::MusicLayer>(i));
    for (const NamedEffect& effect : NAMED_EFFECTS) {
        if (name != effect.name) continue;
        ClipPtr clip = MakeDeferred(effect.name, effect.seconds, effect.make);
        c.named.emplace(std::string(name), clip);
        return clip;
    }
    LogWarning("No synthesized sound is called \"" + std::string(name) + "\"");
    return nullptr;
}

ClipPtr SynthLibrary::Bell(float hz) { return Pitched(TheCache().bells, "bell", hz, synth::effects::Bell, 2.5f); }

ClipPtr SynthLibrary::Crystal(float hz) {
    return Pitched(TheCache().crystals, "crystal", hz, synth::effects::Crystal, 5.0f);
}

ClipPtr SynthLibrary::Music(synth::MusicLayer layer) {
    int i = static_cast<int>(layer);
    if (i < 0 || i > 3) return nullptr;
    ClipPtr& slot = TheCache().music[i];
    // The loops are long to make; a run without sound never makes them.
    if (!slot)
        slot = AudioClip::CreateDeferred(MUSIC_NAMES[i], static_cast<int64_t>(synth::MusicLoopLength(layer)), 1,
                                         synth::SAMPLE_RATE, [layer] { return synth::MusicLoop(layer); });
    return slot;
}

void SynthLibrary::PrepareMusicInBackground() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.workersMutex);
    for (int i = 0; i < 4; ++i) {
        ClipPtr clip = Music(static_cast<synth::MusicLayer>(i));
        if (clip->Ready() || clip->BeingMade()) continue;
        // Marked here and not in the worker, so a second call skips this loop even before its
        // thread has begun to run.
        clip->MarkBeingMade();
        // Side by side, one worker a loop; each holds its clip, so Clear cannot pull it away.
        c.workers.emplace_back([clip] {
            auto start = std::chrono::steady_clock::now();
            clip->Prepare();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            LogInfo("Made " + clip->Name() + " in " + std::to_string(static_cast<int>(ms)) + " ms");
        });
    }
}

void SynthLibrary::Clear() {
    Cache& c = TheCache();
    // Waits for loops still rendering, which can take a while; afterwards no worker from before
    // the Clear runs beside new ones.
    c.JoinWorkers();
    c.named.clear();
    c.bells.clear();
    c.crystals.clear();
    c.music = {};
}

}  // namespace wenlo::engine
