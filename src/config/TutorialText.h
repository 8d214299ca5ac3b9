#pragma once
#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace wenlo {

enum class TextDisplayType : int32_t {
    // Cross-fade from the previous text.
    Fade = 0,
    // Letter by letter.
    Type = 1,
    // The shown text stays; only the hint starts.
    Normal = 2,
};

const char* ToString(TextDisplayType type);

// One text of a tutorial, with what it does to the room while it shows.
struct TutorialText {
    std::string tutorialText;
    TextDisplayType displayType = TextDisplayType::Fade;
    // Index into the bubble's arrows; outside the list means no arrow.
    int32_t arrowIndex = -1;
    engine::Vec3 arrowPosition;
    bool pauseIntroductionTutorials = false;
    bool unpauseIntroductionTutorials = false;
    bool showTopLevel = false;
    bool showObjectsA = false;
    bool hideObjectsA = false;
    bool showObjectsB = false;
    bool hideObjectsB = false;
    bool pauseMoodManager = false;
    bool unpauseMoodManager = false;
    bool finishStory = false;
    // When x or y is not 0, the room scrolls there.
    engine::Vec3 scrollPosition;
};

}  // namespace wenlo
