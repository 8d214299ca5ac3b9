/*
 * Connects the shared privacy controls to the Privacy functions and keeps them up to date. The
 * dialog and the page each call WireLinks from Awake, which fills their pointers by child name,
 * and then Apply from every Update with the current status.
 */
#include "flow/PrivacyView.h"

#include "analytics/Privacy.h"
#include "flow/Menu.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wenlo::privacyview {

void WireLinks(engine::SceneObject* root, engine::Button*& policyButton, engine::Button*& termsButton,
               engine::Button*& optOutButton, engine::Text*& optOutButtonLabel, engine::Text*& optOutText) {
    policyButton = Menu::GetChildButton(root, "Policy Button");
    termsButton = Menu::GetChildButton(root, "Terms of Use Button");
    optOutButton = Menu::GetChildButton(root, "Opt-out Button");
    // A missing child leaves a null pointer, which Apply checks for before it writes.
    optOutButtonLabel = optOutButton ? Menu::GetChildText(optOutButton->Owner(), "Text") : nullptr;
    engine::SceneObject* status = root ? root->FindDescendant("Opt-out Text") : nullptr;
    optOutText = status ? Menu::GetChildText(status, "Text") : nullptr;
    Menu::SetButtonListener(policyButton, [] { Privacy::OpenPolicy(); });
    Menu::SetButtonListener(termsButton, [] { Privacy::OpenTermsOfUse(); });
    Menu::SetButtonListener(optOutButton, [] { Privacy::OpenOptOut(); });
}

void Apply(const PrivacyUi& ui, engine::Button* optOutButton, engine::Text* optOutButtonLabel, engine::Text* optOutText) {
    // Compared first, so the text is assigned only when the message changes, although this runs
    // every frame.
    if (optOutText && optOutText->text != ui.msg) optOutText->text.assign(ui.msg);
    if (optOutButton) optOutButton->interactable = ui.buttonEnabled;
    if (optOutButtonLabel) {
        if (optOutButtonLabel->text != ui.label) optOutButtonLabel->text.assign(ui.label);
        // Only the alpha changes, so the label keeps its own colour.
        optOutButtonLabel->color.a = ui.buttonEnabled ? 1.0f : 0.5f;
    }
}

}  // namespace wenlo::privacyview
