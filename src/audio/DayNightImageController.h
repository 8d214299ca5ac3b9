#pragma once
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace wenlo {

// Gives the image on its object the day or the night picture, decided each time it is
// switched on.
class DayNightImageController : public engine::Component {
public:
    engine::Sprite day;
    engine::Sprite night;

protected:
    void OnEnable() override;
};

}  // namespace wenlo
