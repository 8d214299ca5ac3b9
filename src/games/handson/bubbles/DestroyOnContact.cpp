/*
 * Destroys the object that owns a collider entering the trigger, if any.
 */
#include "games/handson/bubbles/DestroyOnContact.h"

#include "platform/SceneObject.h"

namespace wenlo {

void DestroyOnContact::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->Owner()) other->Owner()->Destroy();
}

}  // namespace wenlo
