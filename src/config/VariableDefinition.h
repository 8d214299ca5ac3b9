#pragma once
#include <string>
#include <vector>

#include "config/ConfigText.h"

namespace wenlo {

// A text variable and the values it may be drawn from. Its name is the word a line writes
// between "[" and "]".
struct VariableDefinition {
    std::string name;
    std::vector<std::string> possibleValues;
};

// The two variable keys, "VariableKey" and "VariableValue", appended to `variables`.
// Values before the first key have no variable to fill and are ignored.
void ParseVariablesText(const ConfigText& text, std::vector<VariableDefinition>& variables);

}  // namespace wenlo
