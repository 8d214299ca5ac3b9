#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class AudioClip;
class Image;
class Text;
}  // namespace engine

class BooksGame;
class LetterController;

// One gap in a row of the books' phrase. It owns one letter (its own character) and accepts
// every letter that bears the same character.
class LetterSlotController : public engine::Component, public engine::IDropHandler {
public:
    // Scene data.
    engine::Image* slotImage = nullptr;
    LetterController* primaryTargetLetter = nullptr;
    BooksGame* game = nullptr;
    // The character the gap waits for, drawn faintly inside it.
    engine::Text* hintText = nullptr;
    engine::Image* successImage = nullptr;
    std::shared_ptr<const engine::AudioClip> successClip;
    float successVolume = 1;
    std::shared_ptr<const engine::AudioClip> failClip;
    float failVolume = 1;

    LetterController* droppedLetter = nullptr;
    std::vector<LetterController*> targetLetters;
    float successPitch = 1;

    void OnDrop(engine::PointerEventData& data) override;

    // Shows the gap for `character` and hides its letter until the letters are dealt.
    void ActivateSlot(const std::string& character, float pitch);
    // Hides the gap and its letter.
    void DeactivateSlot();
    // Deals the slot's own letter to a local position of the letters' area.
    void ActivateTarget(engine::Vec2 position);
    // Lays the slot's own letter in it, as if the player had placed it.
    void FillTarget();
    // The letter lying in the gap is one it accepts.
    bool IsTargetFilled() const;
    bool Accepts(const LetterController* letter) const;
    bool HasDroppedLetter() const { return droppedLetter != nullptr; }
    LetterController* GetDroppedLetter() const { return droppedLetter; }
    void ClearDroppedLetter() { droppedLetter = nullptr; }
    LetterController* GetPrimaryTargetLetter() const { return primaryTargetLetter; }
    void AddTargetLetter(LetterController* letter) { targetLetters.push_back(letter); }
    void ClearTargetLetters() { targetLetters.clear(); }
    const std::string& Character() const { return character_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void CatchPointerEvents(bool catchThem);

    std::string character_;
};

}  // namespace wenlo
