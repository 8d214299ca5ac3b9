#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The singing crystals: a night backdrop with a glow that takes each crystal's colour, rising
// sparkles, the mood's glow at the top, and seven crystals on a velvet stand ("Crystal0" ...
// "Crystal6", left to right), each a button that sings. The packs are added to the
// customization catalogue.
std::unique_ptr<engine::SceneObject> BuildCrystalsGame();

}  // namespace wenlo
