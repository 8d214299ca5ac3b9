/*
 * Turns values of the game-flow enums into their enumerator names, with one overload per enum
 * type. The argument's type picks the table, so the same number can print differently: 2 is "Menu"
 * as a GameFlowState but "FoundThing" as a RoomState. The overloads share no state and return
 * string literals, so a caller may keep the pointer but must not free or change the text.
 */
#include "care/GameFlowState.h"

namespace wenlo {

// This enum has no Undefined and Room is 0, so a zero-initialised value prints as a real state.
const char* ToString(GameFlowState s) {
    switch (s) {
        case GameFlowState::Room: return "Room";
        case GameFlowState::Interaction: return "Interaction";
        case GameFlowState::Menu: return "Menu";
    }
    // Reached only by a number without an enumerator, such as one cast from an integer. With no
    // default in the switch, a compiler that checks enum switches can point out a new state that
    // lacks a case.
    return "Unknown";
}

const char* ToString(RoomState s) {
    switch (s) {
        case RoomState::Undefined: return "Undefined";
        case RoomState::Base: return "Base";
        case RoomState::FoundThing: return "FoundThing";
        case RoomState::Voice: return "Voice";
        case RoomState::Tutorial: return "Tutorial";
    }
    return "Unknown";
}

// The numbering skips 6, so 6 cast to this type gives "Unknown" while 7 gives "Nested".
const char* ToString(InteractionState s) {
    switch (s) {
        case InteractionState::Undefined: return "Undefined";
        case InteractionState::Base: return "Base";
        case InteractionState::Menu: return "Menu";
        case InteractionState::FoundThing: return "FoundThing";
        case InteractionState::Voice: return "Voice";
        case InteractionState::Tutorial: return "Tutorial";
        case InteractionState::Nested: return "Nested";
    }
    return "Unknown";
}

const char* ToString(MenuState s) {
    switch (s) {
        case MenuState::Undefined: return "Undefined";
        case MenuState::Base: return "Base";
        case MenuState::SkinOptions: return "SkinOptions";
        case MenuState::RoomOptions: return "RoomOptions";
        case MenuState::RoomCustomizationOptions: return "RoomCustomizationOptions";
        case MenuState::OtherOptions: return "OtherOptions";
        case MenuState::PrivacyOptions: return "PrivacyOptions";
        case MenuState::Credits: return "Credits";
    }
    return "Unknown";
}

const char* ToString(RoomCustomizationOptionsState s) {
    switch (s) {
        case RoomCustomizationOptionsState::Undefined: return "Undefined";
        case RoomCustomizationOptionsState::Base: return "Base";
        case RoomCustomizationOptionsState::Info: return "Info";
    }
    return "Unknown";
}

// The numbering jumps from 0 to 3, so 1 and 2 give "Unknown".
const char* ToString(InteractionMenuState s) {
    switch (s) {
        case InteractionMenuState::Undefined: return "Undefined";
        case InteractionMenuState::CustomizationOptions: return "CustomizationOptions";
        case InteractionMenuState::ToggleOptions: return "ToggleOptions";
        case InteractionMenuState::TextInput: return "TextInput";
    }
    return "Unknown";
}

const char* ToString(InteractionMenuCustomizationOptionsState s) {
    switch (s) {
        case InteractionMenuCustomizationOptionsState::Undefined: return "Undefined";
        case InteractionMenuCustomizationOptionsState::Base: return "Base";
        case InteractionMenuCustomizationOptionsState::Info: return "Info";
    }
    return "Unknown";
}

}  // namespace wenlo
