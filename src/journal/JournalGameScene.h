#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The journal care object's mini-game: the desk, the closed book "JournalCover" with its
// stickers, the open book with the page "JournalPage", its five prompt cards
// "JournalPrompt0".."4", the sticky note, the writing area "JournalEntryArea", the buttons
// "JournalPrevButton", "JournalNextButton", "JournalDeleteButton", the confirmation
// "JournalDeleteYes"/"JournalDeleteCancel" and the close button "JournalCloseButton".
std::unique_ptr<engine::SceneObject> BuildJournalGame();

// One cover sticker with its controller.
std::unique_ptr<engine::SceneObject> BuildJournalSticker();

}  // namespace wenlo
