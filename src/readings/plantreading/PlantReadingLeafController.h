#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class PlantReadingGame;

// The leaf of one slot: a bud while the finger approaches, then it unfurls with a note of the
// mood's melody and shows its yes or no until a higher leaf opens.
class PlantReadingLeafController : public engine::Component {
public:
    enum class State : int32_t { Initialize = 0, Idle = 1, Bud = 2, Unfurling = 3, UnfurledActive = 4, Unfurled = 5 };
    static const char* ToString(State state);

    // Seconds an unfurling takes.
    static constexpr float UNFURL_TIME = 1;

    // Scene data.
    PlantReadingGame* plantGame = nullptr;
    engine::Animator* animator = nullptr;
    // The leaf picture, mirrored for a leaf that leans left.
    engine::Image* picture = nullptr;
    engine::Text* text = nullptr;

    // Degrees about z; negative leans the leaf the other way.
    float rotation = 0;
    float pitch = 1;
    std::string answer;
    State state = State::Initialize;
    float timer = 0;

    void Initialize(float pitch, float rotation, const std::string& answer);
    void StartBud();
    void StartUnfurling();
    void StartUnfurled();
    float GetRotation() const { return rotation; }
    const std::string& GetAnswer() const { return answer; }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void ApplyMirror();
    void ShowAnswer(bool show);
};

}  // namespace wenlo
