/*
 * Checks the real journal content rather than made-up prompts. The manifest is applied to a
 * definition manager, the definitions are initialized, and then the prompts of each level are
 * looked up strength by strength, as well as the colours, stickers and narrative. Most checks
 * record a failure and go on, so one run lists many content mistakes together, with file and line
 * for the prompts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "config/CompanionStrengthUtil.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "journal/JournalGameDefinitionUtil.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace wenlo;

namespace {

// Where a prompt set starts in its file, to name it in a failure.
int LineOf(const ConfigText& text, StrengthFactor factor, StrengthType strength) {
    // Lines count from 1, which leaves 0 free to mean that the set was not found.
    int line = 1;
    bool inFactor = false;
    size_t start = 0;
    while (start <= text.text.size()) {
        size_t end = text.text.find('\n', start);
        // A last line without a line break is read too; start then passes the end of the text and
        // the loop stops.
        if (end == std::string::npos) end = text.text.size();
        const std::string l = text.text.substr(start, end - start);
        StrengthFactor f;
        // A strength may also stand under another factor, so only lines below the right one count.
        // Each new factor line sets this afresh, and f is compared only when the name could be
        // read.
        if (l.rfind("Factor=", 0) == 0) inFactor = JournalGameDefinition::ParseFactorName(l.substr(7), f) && f == factor;
        if (inFactor && l == std::string("Strength=") + ToString(strength)) return line;
        start = end + 1;
        ++line;
    }
    return 0;
}

}  // namespace

TEST(JournalContent, EveryPhaseHasThreeKindPromptsForEachStrengthUnderItsFactor) {
    // Must exist before the manifest is applied, since any line logged while loading counts as a
    // failure below.
    engine::LogCapture log;
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    DefinitionManager* definitions = owner->AddComponent<DefinitionManager>();
    // Moving the owner hands over ownership but not the object itself, so the definitions pointer
    // stays valid while the scene lives.
    scene.Add(std::move(owner));
    ASSERT_TRUE(ContentManifest::Apply(*definitions));
    definitions->interactionDefinitions.Initialize();
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;

    const JournalGameDefinition& journal = definitions->interactionDefinitions.journalGameDefinition;
    ASSERT_EQ(journal.levelDefinitions.size(), 5u);
    for (const JournalStrengthLevelDefinition& level : journal.levelDefinitions) {
        ASSERT_TRUE(level.config) << level.strengthLevelDefinitionID;
        const std::string& file = level.config->name;
        // Made anew for each level: a prompt may return at another level, but not twice within
        // one, even under different strengths.
        std::map<std::string, std::string> seen;
        for (int s = 0; s < STRENGTH_COUNT; ++s) {
            const auto strength = static_cast<StrengthType>(s);
            const auto* set = JournalGameDefinitionUtil::FindJournalStrengthPromptsDefinition(level, strength);
            if (!set) {
                ADD_FAILURE() << file << ": no prompts for " << ToString(strength) << " under "
                              << ToString(CompanionStrengthUtil::GetFactor(strength));
                continue;
            }
            const int line = LineOf(*level.config, CompanionStrengthUtil::GetFactor(strength), strength);
            EXPECT_GE(set->prompts.size(), 3u) << file << ":" << line << ": " << ToString(strength);
            for (const JournalPromptDefinition& p : set->prompts) {
                EXPECT_FALSE(p.prompt.empty()) << file << ":" << line << ": an empty prompt";
                // size() counts bytes, so a character outside ASCII takes up more than one of the
                // 120.
                EXPECT_LE(p.prompt.size(), 120u) << file << ":" << line << ": too long for a card: " << p.prompt;
                EXPECT_TRUE(seen.emplace(p.prompt, ToString(strength)).second) << file << ":" << line << ": twice: " << p.prompt;
            }
        }
    }
    for (const JournalStrengthFactorColorDefinition& c : journal.factorColorDefinitions)
        EXPECT_GT(c.color.a, 0) << ToString(c.strengthFactor);
    // The loop above would pass on an empty list, so the number of factors is checked as well.
    EXPECT_EQ(journal.factorColorDefinitions.size(), 6u);
    for (int s = 0; s < STRENGTH_COUNT; ++s)
        EXPECT_NE(JournalGameDefinitionUtil::FindStickerDefinitionForStrength(static_cast<StrengthType>(s)), nullptr) << s;
    EXPECT_FALSE(definitions->companionDefinition.narrative.empty());
}
