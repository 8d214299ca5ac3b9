#pragma once
#include "games/handson/cat/CatReactor.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/physics/Collider2D.h"

namespace wenlo {

class CatGame;

// A trigger laid over one part of the cat's face. While the finger's toucher is on it the part
// reacts; it lets go when the toucher leaves or the finger lifts.
class CatReactionCollider : public engine::Component, public engine::ITriggerHandler2D {
public:
    // Scene data.
    CatGame* game = nullptr;
    CatReactor reactor = CatReactor::None;
    // The whisker's index on its side.
    int reactorId = 0;

    bool IsReacting() const { return reacting_; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool IsToucher(const engine::Collider2D* other) const;
    void Release();

    engine::Subscription toucherDisabled_;
    bool reacting_ = false;
};

}  // namespace wenlo
