/*
 * Shows where the analytics records are kept and handles the buttons that stop recording, delete
 * the records and close the page.
 */
#include "flow/DataSettingsMenu.h"

#include "analytics/Privacy.h"
#include "platform/Analytics.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Text.h"

namespace wenlo {

void DataSettingsMenu::OnEnable() {
    auto* analytics = engine::Services::Current().analytics;
    const std::string where = analytics ? analytics->RecordsLocation() : std::string();
    // An empty location covers both a missing analytics service and one that names no place.
    if (whereText) whereText->text = where.empty() ? "Nothing is kept on this device." : "It is kept in " + where;
    // A result from the last visit must not greet the player on reopening.
    if (resultText) resultText->text.clear();
}

void DataSettingsMenu::OnStopButton() {
    Privacy::StopCollection();
    if (resultText) resultText->text = "Recording stopped. Nothing more is written.";
}

void DataSettingsMenu::OnDeleteButton() {
    auto* analytics = engine::Services::Current().analytics;
    // Without a service nothing is called and the page reports failure.
    const bool deleted = analytics && analytics->DeleteRecords();
    if (resultText) resultText->text = deleted ? "Deleted." : "The file could not be deleted.";
}

void DataSettingsMenu::OnCloseButton() { Owner()->SetActive(false); }

}  // namespace wenlo
