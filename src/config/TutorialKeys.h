#pragma once
#include "config/ConfigLines.h"

namespace wenlo {

struct Tutorial;

// The keys that fill a tutorial and its texts, shared by the companion's main text and the
// care objects' tutorial texts. Returns false when the key is not a tutorial key. With no
// tutorial chosen yet (null), or a text key before any "TutorialText", the line is ignored.
bool ApplyTutorialKey(const ConfigLine& line, Tutorial* tutorial, ConfigValueReader& reader);

}  // namespace wenlo
