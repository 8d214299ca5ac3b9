#pragma once

namespace wenlo {

// Reports every found thing to analytics and lets the game flow find, check and describe altar
// things. Installing twice is harmless.
class AltarRules {
public:
    static void Install();
};

}  // namespace wenlo
