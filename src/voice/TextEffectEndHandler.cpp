#include "voice/TextEffectEndHandler.h"

#include "platform/SceneObject.h"

namespace wenlo {

namespace {

template <class F>
void SendUpwards(engine::SceneObject* sender, F notify) {
    // Collected first: a handler may switch objects or start another effect while told.
    std::vector<TextEffectEndHandler*> handlers;
    for (engine::SceneObject* o = sender; o; o = o->Parent())
        for (auto* h : o->GetComponents<TextEffectEndHandler>()) handlers.push_back(h);
    for (auto* h : handlers) notify(h);
}

}  // namespace

void TextEffectEndHandler::SendTyperEnd(engine::SceneObject* sender) {
    SendUpwards(sender, [sender](TextEffectEndHandler* h) { h->OnTextTyperEnd(sender); });
}

void TextEffectEndHandler::SendFaderEnd(engine::SceneObject* sender) {
    SendUpwards(sender, [sender](TextEffectEndHandler* h) { h->OnTextFaderEnd(sender); });
}

}  // namespace wenlo
