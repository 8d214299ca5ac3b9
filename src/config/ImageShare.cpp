/*
 * Maps a picture's origin to its name; a number outside the enum gives "Unknown" as well.
 */
#include "config/ImageShare.h"

namespace wenlo {

const char* ToString(ImageShare share) {
    switch (share) {
        case ImageShare::Unknown: return "Unknown";
        case ImageShare::Altar: return "Altar";
        case ImageShare::Moon: return "Moon";
        case ImageShare::Tarot: return "Tarot";
    }
    return "Unknown";
}

}  // namespace wenlo
