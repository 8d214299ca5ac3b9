#pragma once

namespace wenlo {

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

struct PrivacyUi;

// What the first-start dialog and the privacy page share: their links and the status line.
namespace privacyview {

// Attaches the policy, terms and data buttons found under `root` by their names, each with the
// menu click first. Any of them may be missing (logged by the lookup).
void WireLinks(engine::SceneObject* root, engine::Button*& policyButton, engine::Button*& termsButton,
               engine::Button*& optOutButton, engine::Text*& optOutButtonLabel, engine::Text*& optOutText);
// The status line, and the data button with its label at full or half strength.
void Apply(const PrivacyUi& ui, engine::Button* optOutButton, engine::Text* optOutButtonLabel, engine::Text* optOutText);

}  // namespace privacyview

}  // namespace wenlo
