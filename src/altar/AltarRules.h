#pragma once

namespace wenlo {

// Lets the game flow find, check and describe altar things. Installing twice is harmless.
class AltarRules {
public:
    static void Install();
};

}  // namespace wenlo
