/*
 * Reports the state of the user interface as one line of JSON per command. "dump focus" asks the
 * event system's keyboard part for the focused object, the possible targets and the engaged
 * pointer. "dump texts" rebuilds the UI draw list from the scene root and searches it for texts
 * and for what lies behind them. Both handlers only gather and print: they queue no input and step
 * no frame, so the answer describes the scene as the previous command left it.
 */
#include "platform/headless/UiScriptCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/headless/FrameDriver.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardPointer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"

namespace wenlo::engine {

namespace {

using Args = std::vector<std::string>;

// nlohmann::json turns a braced list into an object only when each element is a pair starting with
// a string. Plain numbers therefore give an array: [r, g, b, a].
nlohmann::ordered_json Rgba(Color c) { return {c.r, c.g, c.b, c.a}; }

nlohmann::ordered_json Box(Rect r) { return {r.x, r.y, r.width, r.height}; }

// The smallest upright box around the vertices, as corner and size. The mesh must have at least
// one vertex, since the first one seeds both corners. Vertices (10, 20), (30, 20) and (30, 50)
// give x 10, y 20, width 20, height 30.
Rect MeshBounds(const Mesh2D& mesh) {
    Vec2 lo = mesh.vertices[0].position, hi = lo;
    for (const Vertex2D& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Every text as drawn, with the drawing right behind the middle of its lines.
nlohmann::ordered_json DumpTexts(SceneObject& root) {
    const std::vector<UIDrawItem> items = UIDrawList::Build(root);
    const Rect screen{0, 0, Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT};
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (size_t i = 0; i < items.size(); ++i) {
        const UIDrawItem& item = items[i];
        // Glyphs are what marks an item as text here, and the cast to Text further down relies on
        // that.
        if (item.glyphs.empty()) continue;
        const Rect lines = MeshBounds(item.mesh);
        const Vec2 centre = lines.Center();
        // A text counts as seen by the middle of its bounds: it is left out when that point is off
        // the canvas or cut away by its clip, even if an edge still shows.
        if (!screen.Contains(centre) || (item.clip && !item.clip->Contains(centre))) continue;
        nlohmann::ordered_json behind = nullptr;
        // Later items are drawn over earlier ones, so walking back from the text meets the nearest
        // drawing first. The decrement sits in the test because `j` is unsigned; with i = 0 the
        // loop does not run.
        for (size_t j = i; j-- > 0;) {
            const UIDrawItem& under = items[j];
            // Other texts do not count as a background, nor does a drawing whose clip hides it at
            // this point.
            if (!under.glyphs.empty() || (under.clip && !under.clip->Contains(centre))) continue;
            // The test uses the bounding box, so a drawing with a hole or a transparent part at
            // the centre still counts. If no item matches, `behind` stays null.
            if (!MeshBounds(under.mesh).Contains(centre)) continue;
            behind = {{"name", under.graphic->Owner()->Name()},
                      {"sprite", under.sprite ? under.sprite->textureName : std::string()},
                      {"color", Rgba(under.mesh.vertices[0].color)},
                      {"bounds", Box(MeshBounds(under.mesh))}};
            break;
        }
        std::string text = static_cast<const Text*>(item.graphic)->text;
        out.push_back({{"name", item.graphic->Owner()->Name()},
                       {"text", text},
                       {"fontSize", item.fontSize},
                       {"color", Rgba(item.mesh.vertices[0].color)},
                       {"bounds", Box(lines)},
                       {"behind", behind}});
    }
    return out;
}

}  // namespace

void RegisterUiCommands(ScriptRunner& runner) {
    runner.Register("dump focus", "dump focus", [](ScriptRunner& r, const Args& a) -> std::string {
        if (!a.empty()) return "usage";
        EventSystem* events = EventSystem::Current();
        // Without an event system the reply keeps its shape: an empty focused name, no targets and
        // a null pointer.
        SceneObject* focused = events ? events->Keyboard().Focused() : nullptr;
        nlohmann::ordered_json targets = nlohmann::ordered_json::array();
        if (events)
            for (SceneObject* t : events->Keyboard().Targets(r.Driver().GetScene().Root()))
                targets.push_back(t->Name());
        nlohmann::ordered_json out = {{"focused", focused ? focused->Name() : std::string()}, {"targets", targets}};
        // The game's pointer the keys play through, if any: where its finger is, and whether it is down.
        const KeyboardPointer* pointer = events ? events->Keyboard().EngagedPointer() : nullptr;
        // Set before the test so that the key is present even when no pointer is engaged.
        out["pointer"] = nullptr;
        if (pointer)
            out["pointer"] = {{"object", pointer->Owner()->Name()},
                              {"x", pointer->Position().x},
                              {"y", pointer->Position().y},
                              {"down", pointer->IsDown()}};
        r.Out() << out.dump() << std::endl;
        return {};
    });
    runner.Register("dump texts", "dump texts", [](ScriptRunner& r, const Args& a) -> std::string {
        if (!a.empty()) return "usage";
        // A text is shown as given, so a broken byte in it is written as U+FFFD.
        const auto texts = DumpTexts(r.Driver().GetScene().Root());
        // The default error handler would throw on text that is not valid UTF-8. An indent of -1
        // keeps the output on one line.
        r.Out() << texts.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
        return {};
    });
}

}  // namespace wenlo::engine
