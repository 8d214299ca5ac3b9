#pragma once
#include <vector>

#include "config/AbsenceText.h"
#include "config/ConfigText.h"
#include "config/MoodText.h"
#include "config/Tutorial.h"
#include "config/VariableDefinition.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// The companion's own content: affirmations, text variables and the first-run welcome.
class WenloDefinition {
public:
    OptionalConfigText mainConfig;
    OptionalConfigText variablesConfig;
    MoodText affirmationText;
    AbsenceText absenceText;
    std::vector<VariableDefinition> variables;
    // The first-run welcome tutorial.
    Tutorial tutorial;
    // The arrow markers tutorial texts point with; scene references, set by the builder.
    std::vector<engine::SceneObject*> arrows;

    // False when a text held a value that does not parse.
    bool Initialize();
    bool ParseMainConfig();
    void ParseVariablesConfig();
};

}  // namespace wenlo
