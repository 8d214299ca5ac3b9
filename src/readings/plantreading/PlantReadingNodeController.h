#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Animator;
class Text;
}  // namespace engine

class PlantReadingGame;
class PlantReadingLeafController;

// One slot of the plant's stalk: it waits for the finger and is stroked when the pointer
// reaches it; a slot that carries a leaf passes both on to the leaf.
class PlantReadingNodeController : public engine::Component {
public:
    enum class State : int32_t { Initialize = 0, Idle = 1, WaitingForStroke = 2, Stroked = 3 };
    static const char* ToString(State state);

    // Scene data.
    PlantReadingGame* plantGame = nullptr;
    PlantReadingLeafController* leaf = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* text = nullptr;

    State state = State::Initialize;

    void Initialize();
    void StartIdle();
    void StartWaitingForStroke();
    void StartStroked();

private:
    bool HasLeaf() const;
};

}  // namespace wenlo
