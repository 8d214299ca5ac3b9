/*
 * Groups value lines under the variable key line before them: key "a", values "x" and "y", key "b"
 * give a with x and y, and b with no values.
 */
#include "config/VariableDefinition.h"

#include "config/ConfigLines.h"

namespace wenlo {

void ParseVariablesText(const ConfigText& text, std::vector<VariableDefinition>& variables) {
    // Index, not pointer: appending may move the list.
    size_t open = variables.size();
    // Local to this call, so values never attach to a variable that was already in the list.
    bool anyOpen = false;
    for (const ConfigLine& line : SplitConfigLines(text.text)) {
        if (line.key == "VariableKey") {
            variables.push_back({std::string(line.value), {}});
            open = variables.size() - 1;
            anyOpen = true;
        } else if (line.key == "VariableValue" && anyOpen) {
            variables[open].possibleValues.emplace_back(line.value);
        } else {
            ConfigValueReader(text).Unknown(line);
        }
    }
}

}  // namespace wenlo
