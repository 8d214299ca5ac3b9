#pragma once
#include <string>

namespace wenlo {

// The room lists and the interaction lists behave alike; they differ only in the game flow
// operations they call.
enum class CustomizationMenuKind { Room, Interaction };

class CustomizationMenuFlow {
public:
    static void StartInfo(CustomizationMenuKind kind, const std::string& itemID);
    static void TryCloseInfo(CustomizationMenuKind kind);
    static void PostStartOptions(CustomizationMenuKind kind);
    static void PreCloseOptions(CustomizationMenuKind kind);
    static void CloseOptions(CustomizationMenuKind kind);
};

}  // namespace wenlo
