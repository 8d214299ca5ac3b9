#pragma once
#include <deque>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class KeyboardPointer;
}  // namespace engine

class ClothesGame;
class ClothesTileController;

// The clothes with keys: the arrows move a ring over the board (two together go diagonally),
// Return or Space puts the keyboard's finger down on the piece under it, the arrows then glide
// the finger from piece to piece, and Return or Space again lifts it. The game sees a finger
// trace, so its own rules decide what joins the line and what folds.
class ClothesKeyboardPlay : public engine::Component {
public:
    // Canvas units per second: a piece's width in about a fifth of a second.
    static constexpr float GLIDE_SPEED = 520;
    // Arrows pressed while the finger is still on its way wait their turn, at most this many.
    static constexpr size_t MAX_WAITING_STEPS = 12;
    static constexpr const char* HINT =
        "Arrows move  ·  two together go diagonally\nReturn or Space starts a line, and again folds it";

    ClothesGame* game = nullptr;
    engine::KeyboardPointer* pointer = nullptr;

protected:
    void Update(float dt) override;

private:
    // Where a tile rests on the board, whether or not it is falling into place just now.
    static engine::Vec2 Home(const ClothesTileController& tile);
    static engine::Rect HomeBounds(const ClothesTileController& tile);
    void TakeStep(engine::Vec2 direction);
    // The pieces still on the board (not folded away) and where they rest.
    void CollectPieces();
    void MoveToNearestPiece();

    ClothesTileController* cursor_ = nullptr;
    std::deque<engine::Vec2> steps_;
    bool liftWhenThere_ = false;
    bool pressWhenSettled_ = false;
    std::vector<engine::Vec2> homes_;
    std::vector<ClothesTileController*> pieces_;
};

}  // namespace wenlo
