/*
 * Matches the sticker objects on the cover to the journal's sticker records. LayOutStickers
 * refreshes the records, hides the loaded objects, then builds missing ones from the template and
 * initializes one per record, reusing objects between calls through loadedStickers. The remaining
 * methods pass the stickers' questions and sounds on to the journal game, and answer no or do
 * nothing without one.
 */
#include "journal/JournalCover.h"

#include "journal/JournalGame.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "journal/JournalStateUtil.h"
#include "journal/JournalStickerController.h"
#include "platform/SceneObject.h"

namespace wenlo {

void JournalCover::LayOutStickers() {
    JournalStateUtil::UpdateStickers();
    if (!stickerArea || !stickerTemplate) return;
    const engine::Vec2 half = stickerArea->Transform().sizeDelta * 0.5f;
    // Hidden first, so that a sticker whose record has gone does not linger.
    for (auto& [id, controller] : loadedStickers) controller->Owner()->SetActive(false);
    for (const JournalState::JournalSticker& sticker : JournalStateUtil::State().stickers) {
        const JournalStickerDefinition* def = JournalGameDefinitionUtil::FindStickerDefinitionByID(sticker.stickerId);
        if (!def) continue;
        JournalStickerController*& controller = loadedStickers[sticker.stickerId];
        if (!controller) {
            engine::SceneObject* object = stickerArea->AddChild(stickerTemplate());
            controller = object->GetComponent<JournalStickerController>();
            if (!controller) {
                object->Destroy();
                // The lookup above has already inserted a null entry for this id; left in the map,
                // it would be dereferenced by the hiding loop on the next call.
                loadedStickers.erase(sticker.stickerId);
                continue;
            }
            controller->cover = this;
        }
        controller->enabledHalfSize = half;
        controller->Initialize(sticker.stickerId, *def, sticker.x, sticker.y, sticker.scale);
        // Drawing order follows the records: the last is on top.
        controller->Owner()->SetAsLastSibling();
    }
}

bool JournalCover::CanDragStickers() const {
    return journalGame && journalGame->state == JournalGame::State::ClosedJournal && !journalGame->IsPaused();
}

bool JournalCover::IsPaused() const { return journalGame && journalGame->IsPaused(); }

void JournalCover::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch) {
    if (journalGame) journalGame->PlaySound(clip, volume, pitch, false);
}

}  // namespace wenlo
