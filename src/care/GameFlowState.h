#pragma once
#include <cstdint>

namespace wenlo {

// The numbers are fixed; the names are what the guard messages print.
enum class GameFlowState : int32_t { Room = 0, Interaction = 1, Menu = 2 };
enum class RoomState : int32_t { Undefined = 0, Base = 1, FoundThing = 2, Voice = 3, Tutorial = 4 };
enum class InteractionState : int32_t { Undefined = 0, Base = 1, Menu = 2, FoundThing = 3, Voice = 4, Tutorial = 5, Nested = 7 };
enum class MenuState : int32_t {
    Undefined = 0,
    Base = 1,
    SkinOptions = 2,
    RoomOptions = 3,
    RoomCustomizationOptions = 4,
    OtherOptions = 5,
    PrivacyOptions = 6,
    Credits = 7,
};
enum class RoomCustomizationOptionsState : int32_t { Undefined = 0, Base = 1, Info = 2 };
// Stays Undefined while only the interaction menu itself is open.
enum class InteractionMenuState : int32_t { Undefined = 0, CustomizationOptions = 3, ToggleOptions = 4, TextInput = 5 };
enum class InteractionMenuCustomizationOptionsState : int32_t { Undefined = 0, Base = 1, Info = 2 };

const char* ToString(GameFlowState s);
const char* ToString(RoomState s);
const char* ToString(InteractionState s);
const char* ToString(MenuState s);
const char* ToString(RoomCustomizationOptionsState s);
const char* ToString(InteractionMenuState s);
const char* ToString(InteractionMenuCustomizationOptionsState s);

}  // namespace wenlo
