/*
 * Forwards a click to OnEntryTapped unless the pointer is dragging or journalGame is null.
 */
#include "journal/JournalTextField.h"

#include "journal/JournalGame.h"
#include "platform/ui/PointerEventData.h"

namespace wenlo {

void JournalTextField::OnPointerClick(engine::PointerEventData& data) {
    if (!data.dragging && journalGame) journalGame->OnEntryTapped();
}

}  // namespace wenlo
