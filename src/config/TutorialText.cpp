/*
 * Gives the display type's name; a value outside the enum reads as "Fade", TutorialText's default.
 */
#include "config/TutorialText.h"

namespace wenlo {

const char* ToString(TextDisplayType type) {
    switch (type) {
        case TextDisplayType::Fade: return "Fade";
        case TextDisplayType::Type: return "Type";
        case TextDisplayType::Normal: return "Normal";
    }
    return "Fade";
}

}  // namespace wenlo
