#include "platform/audio/SynthLibrary.h"

#include <chrono>
#include <cmath>
#include <functional>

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
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

ClipPtr MakeClip(std::string name, std::vector<float> samples) {
    return AudioClip::Create(std::move(name), std::move(samples), 1, synth::SAMPLE_RATE);
}

const char* MUSIC_NAMES[4] = {"music_main", "music_thunder", "music_waves", "music_chimes"};

ClipPtr Pitched(std::map<int, ClipPtr>& cache, const char* kind, float hz,
                std::vector<float> (*make)(float, float), float seconds) {
    if (!std::isfinite(hz) || hz < 20 || hz > 12000) {
        LogWarning(std::string("A ") + kind + " pitch of " + std::to_string(hz) + " Hz is out of range; using 440");
        hz = 440;
    }
    int key = static_cast<int>(std::lround(hz));
    auto& slot = cache[key];
    if (!slot) slot = MakeClip(std::string(kind) + "_" + std::to_string(key), make(static_cast<float>(key), seconds));
    return slot;
}

}  // namespace

std::vector<std::string> SynthLibrary::EffectNames() {
    return {"bell", "crystal", "click", "whoosh", "paper_rustle", "page_turn", "purr", "pop", "chime"};
}

ClipPtr SynthLibrary::Get(std::string_view name) {
    Cache& c = TheCache();
    if (auto it = c.named.find(name); it != c.named.end()) return it->second;
    for (int i = 0; i < 4; ++i)
        if (name == MUSIC_NAMES[i]) return Music(static_cast<synth::MusicLayer>(i));
    using namespace synth::effects;
    std::vector<float> samples;
    if (name == "bell") samples = synth::effects::Bell(880.0f);
    else if (name == "crystal") samples = synth::effects::Crystal(523.25f);
    else if (name == "click") samples = Click();
    else if (name == "whoosh") samples = Whoosh();
    else if (name == "paper_rustle") samples = PaperRustle();
    else if (name == "page_turn") samples = PageTurn();
    else if (name == "purr") samples = Purr();
    else if (name == "pop") samples = Pop();
    else if (name == "chime") samples = Chime();
    else {
        LogWarning("No synthesized sound is called \"" + std::string(name) + "\"");
        return nullptr;
    }
    ClipPtr clip = MakeClip(std::string(name), std::move(samples));
    c.named.emplace(std::string(name), clip);
    return clip;
}

ClipPtr SynthLibrary::Bell(float hz) { return Pitched(TheCache().bells, "bell", hz, synth::effects::Bell, 2.5f); }

ClipPtr SynthLibrary::Crystal(float hz) {
    return Pitched(TheCache().crystals, "crystal", hz, synth::effects::Crystal, 5.0f);
}

ClipPtr SynthLibrary::Music(synth::MusicLayer layer) {
    int i = static_cast<int>(layer);
    if (i < 0 || i > 3) return nullptr;
    ClipPtr& slot = TheCache().music[i];
    if (!slot) slot = MakeClip(MUSIC_NAMES[i], synth::MusicLoop(layer));
    return slot;
}

void SynthLibrary::PrepareMusic() {
    Cache& c = TheCache();
    if (c.music[0] && c.music[1] && c.music[2] && c.music[3]) return;
    auto start = std::chrono::steady_clock::now();
    auto loops = synth::AllMusicLoops();
    for (int i = 0; i < 4; ++i)
        if (!c.music[i]) c.music[i] = MakeClip(MUSIC_NAMES[i], std::move(loops[i]));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    LogInfo("Made the music loops in " + std::to_string(static_cast<int>(ms)) + " ms");
}

void SynthLibrary::Clear() { TheCache() = Cache{}; }

}  // namespace wenlo::engine
