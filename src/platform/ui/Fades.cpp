/*
 * Maps each fade target to the fade running on it, owning neither. Start wraps the fade in
 * Tracked, whose coroutine frame holds the lasting reference to a FadeToken; the registry has only
 * a weak one, so an expired entry means the fade is over.
 */
#include "platform/ui/Fades.h"

#include <memory>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace wenlo::engine {

namespace {

// Lives inside the running fade's coroutine frame, so it dies with the fade however it ends
// (finished, stopped, owner switched off, scene torn down).
struct FadeToken {
    Scene* scene = nullptr;
    SequenceHandle handle;
};

std::unordered_map<const void*, std::weak_ptr<FadeToken>>& Registry() {
    static std::unordered_map<const void*, std::weak_ptr<FadeToken>> registry;
    return registry;
}

Sequence Tracked(std::shared_ptr<FadeToken> token, Sequence fade) {
    (void)token;
    co_await std::move(fade);
}

}  // namespace

SequenceHandle Fades::Start(Component* runner, const void* target, Sequence fade) {
    // Runs before the runner check, so a null runner still stops the old fade.
    StopFor(target);
    // Sweeps out fades that ended by themselves, whose entries would otherwise pile up.
    std::erase_if(Registry(), [](auto& entry) { return entry.second.expired(); });
    if (!runner) return {};
    auto token = std::make_shared<FadeToken>();
    std::weak_ptr<FadeToken> weak = token;
    SequenceHandle h = runner->StartSequence(Tracked(std::move(token), std::move(fade)));
    // Null when the sequence was already over as StartSequence returned; then there is nothing to
    // register.
    if (auto live = weak.lock()) {
        live->scene = runner->Owner()->GetScene();
        live->handle = h;
        Registry()[target] = weak;
    }
    return h;
}

void Fades::StopFor(const void* target) {
    auto it = Registry().find(target);
    if (it == Registry().end()) return;
    auto token = it->second.lock();
    Registry().erase(it);
    if (token && token->scene) token->scene->Sequences().Stop(token->handle);
}

bool Fades::IsFading(const void* target) {
    auto it = Registry().find(target);
    return it != Registry().end() && !it->second.expired();
}

}  // namespace wenlo::engine
