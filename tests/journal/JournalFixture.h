/*
 * Sets up the game state, scene and journal definitions that the journal tests share. The
 * constructor resets the global GameState, puts a definition manager in the scene and replaces
 * each level's shipped prompts with generated text run through the real parser, so lookups behave
 * as with a real file. Only one fixture should live at a time, as they would all share the one
 * GameState.
 */
#pragma once
#include <memory>
#include <string>

#include "config/CompanionStrengthUtil.h"
#include "config/DefinitionManager.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

namespace wenlo::testing {

// A fresh game with a definition manager whose journal holds, at every level, three prompts
// per strength named "<Strength> <level> <n>", one sticker per strength and the five phases.
struct JournalFixture {
    engine::FakeServices services;
    // Owns the definition manager, so the raw pointer below is valid only as long as this scene.
    // Members are destroyed in reverse order, so the scene goes before the services.
    engine::Scene scene;
    DefinitionManager* definitions = nullptr;

    JournalFixture() {
        GameState::ResetInstance();
        GameState::Instance().FirstInit();
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions = owner->AddComponent<DefinitionManager>();
        scene.Add(std::move(owner));
        definitions->companionDefinition.narrative = {StrengthLevel::Safety, StrengthLevel::Care, StrengthLevel::Context,
                                                      StrengthLevel::Epiphany, StrengthLevel::Celebration};
        JournalGameDefinition& journal = Journal();
        journal = JournalGameDefinition::Shipped();
        for (JournalStrengthLevelDefinition& level : journal.levelDefinitions) {
            std::string text;
            // Counts from 0 up to Trancendence and so relies on the factors being numbered without
            // gaps, with Undefined outside that range.
            for (int f = 0; f <= static_cast<int>(StrengthFactor::Trancendence); ++f) {
                const auto factor = static_cast<StrengthFactor>(f);
                // The text spells this factor with an "s" that the enum's name lacks, so ToString
                // alone would not give the spelling used in the text.
                text += std::string("Factor=") + (factor == StrengthFactor::Trancendence ? "Transcendence" : ToString(factor)) + "\n";
                for (int s = 0; s < STRENGTH_COUNT; ++s) {
                    // Each strength is written under its own factor only, since lookups ignore it
                    // anywhere else.
                    if (static_cast<int>(CompanionStrengthUtilFactor(s)) != f) continue;
                    const std::string name = ToString(static_cast<StrengthType>(s));
                    text += "Strength=" + name + "\n";
                    for (int n = 0; n < 3; ++n)
                        text += "Prompt=" + name + " " + ToString(level.strengthLevel) + " " + std::to_string(n) + "\n";
                }
            }
            level.config = ConfigText{"journal/test.txt", text};
            // Needs the config set just above; the factor blocks come from parsing that text.
            JournalGameDefinition::ParseConfig(level);
        }
    }
    // Leaves no pages, points or candles behind for the next test.
    ~JournalFixture() { GameState::ResetInstance(); }

    JournalGameDefinition& Journal() { return definitions->interactionDefinitions.journalGameDefinition; }
    GameState& Game() { return GameState::Instance(); }

    static StrengthFactor CompanionStrengthUtilFactor(int strength) {
        return CompanionStrengthUtil::GetFactor(static_cast<StrengthType>(strength));
    }
};

}  // namespace wenlo::testing
