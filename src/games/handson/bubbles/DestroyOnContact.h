#pragma once

#include "platform/Component.h"
#include "platform/physics/Collider2D.h"

namespace wenlo {

// Whatever enters this object's trigger area is destroyed, whole.
class DestroyOnContact : public engine::Component, public engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace wenlo
