#pragma once
#include "care/FadeUtil.h"
#include "care/StepRuleUtil.h"
#include "care/TimeUtil.h"
#include "care/TouchUtil.h"
#include "debug/GeometryUtil.h"
#include "state/TextChoiceUtil.h"

namespace wenlo {

// Small helpers shared across the game, under the one name the game knows them by: saved time
// stamps, the step rule every displayed mood quantity follows, the mini-games' mood feedback,
// fades, touch input and easing, and the choice of lines and the shuffles. Each topic lives in
// its own class in the lowest layer that needs it; this one only gathers them.
class WenloUtil : public TimeUtil,
                  public StepRuleUtil,
                  public FadeUtil,
                  public TouchUtil,
                  public GeometryUtil,
                  public TextChoiceUtil {};

}  // namespace wenlo
