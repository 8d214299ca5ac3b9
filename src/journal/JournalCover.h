#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

class JournalGame;
class JournalStickerController;

// The closed book's cover with one sticker per strength, sized by how strong the companion
// has grown in it.
class JournalCover : public engine::Component {
public:
    // Scene data: the template builds one sticker object; stickers are made under `stickerArea`.
    JournalGame* journalGame = nullptr;
    std::function<std::unique_ptr<engine::SceneObject>()> stickerTemplate;
    engine::SceneObject* stickerArea = nullptr;

    std::map<int32_t, JournalStickerController*> loadedStickers;

    // Resizes the stickers and puts each where its record says, in drawing order.
    void LayOutStickers();
    bool CanDragStickers() const;
    bool IsPaused() const;
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch);
};

}  // namespace wenlo
