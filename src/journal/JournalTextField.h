#pragma once
#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

class JournalGame;

// The page's writing area: a tap (not the end of a drag) opens the text-input menu with the
// page's words in it.
class JournalTextField : public engine::Component, public engine::IPointerClickHandler {
public:
    JournalGame* journalGame = nullptr;

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace wenlo
