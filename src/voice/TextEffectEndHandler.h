#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

// Told when a text effect below it (on its own object or a descendant) has finished: the typer
// typed its last letter, or the fader finished fading in.
class TextEffectEndHandler {
public:
    virtual ~TextEffectEndHandler() = default;
    virtual void OnTextTyperEnd(engine::SceneObject* /*typer*/) {}
    virtual void OnTextFaderEnd(engine::SceneObject* /*fader*/) {}

    // Every handler on the sender's object and its ancestors hears of the end, nearest first.
    static void SendTyperEnd(engine::SceneObject* sender);
    static void SendFaderEnd(engine::SceneObject* sender);
};

}  // namespace wenlo
