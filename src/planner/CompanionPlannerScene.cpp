/*
 * Puts the plan manager on the given object, and the agent and its actions on a new child. The
 * agent and the actions are thus components of one object, each with a fixed ID set here. The
 * agent is returned so that the caller can go on working with it.
 */
#include "planner/CompanionPlannerScene.h"

#include "planner/CompanionAgent.h"
#include "planner/CompanionDoJournalPromptAction.h"
#include "planner/CompanionGiveJournalPromptAction.h"
#include "planner/CompanionPlanManager.h"
#include "planner/CompanionShowMessageAction.h"
#include "platform/SceneObject.h"

namespace wenlo {

CompanionAgent* AddCompanionPlanner(engine::SceneObject& managers) {
    managers.AddComponent<CompanionPlanManager>();
    engine::SceneObject* companion = managers.CreateChild("CompanionAgent");
    auto* agent = companion->AddComponent<CompanionAgent>();
    agent->ID = "Companion";
    // Actions are switched on only while they run as a step.
    auto* doPrompt = companion->AddComponent<CompanionDoJournalPromptAction>();
    doPrompt->ID = "DoJournalPrompt";
    auto* givePrompt = companion->AddComponent<CompanionGiveJournalPromptAction>();
    givePrompt->ID = "GiveJournalPrompt";
    auto* showMessage = companion->AddComponent<CompanionShowMessageAction>();
    showMessage->ID = "ShowMessage";
    // The casts give the list a single element type; three different pointer types could not form
    // one braced list to loop over.
    for (CompanionAction* action : {static_cast<CompanionAction*>(doPrompt), static_cast<CompanionAction*>(givePrompt),
                                    static_cast<CompanionAction*>(showMessage)})
        action->SetEnabled(false);
    return agent;
}

}  // namespace wenlo
