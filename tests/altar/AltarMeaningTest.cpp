/*
 * Checks the text a thing shows as its meaning, from the bottom up. The first test gives fixed
 * strings to the step that adds the reversed word, the next ones go through the random pick, and
 * the last through the composed default. Lists of one element make the random pick certain, so
 * whole sentences can be compared.
 */
#include <gtest/gtest.h>

#include "config/AltarThingDefinition.h"
#include <set>

#include "platform/fakes/FakeServices.h"

using namespace wenlo;

TEST(AltarMeaning, AReversedClassifierGoesBeforeTheFirstFullStop) {
    AltarThingDefinition card;
    struct Case {
        const char* meaning;
        const char* reversed;
    };
    for (Case c : {Case{"The Moon. Dreams and doubts.", "The Moon Reversed. Dreams and doubts."},
                   Case{"Strength.", "Strength Reversed."},
                   // Nowhere to put it: it goes at the end rather than failing.
                   Case{"The Fool", "The Fool Reversed"}, Case{"", ""}})
        EXPECT_EQ(card.AddReverseClassifier(c.meaning), c.reversed) << c.meaning;
}

TEST(AltarMeaning, OnlyAReversedTarotCardSaysReversed) {
    engine::FakeServices services;
    AltarThingDefinition thing;
    thing.meaningList = {"The Star. Hope."};
    EXPECT_EQ(thing.GetRandomMeaning(false), "The Star. Hope.");
    thing.type = AltarThingDefinition::AltarThingType::Tarot;
    EXPECT_EQ(thing.GetRandomMeaning(true), "The Star. Hope.");
    // The flag stands for upright: false adds the word, but just for a Tarot card, as the same
    // call above left the untyped thing alone.
    EXPECT_EQ(thing.GetRandomMeaning(false), "The Star Reversed. Hope.");
}

TEST(AltarMeaning, RandomElementsComeFromTheListAndAnEmptyListGivesNothing) {
    engine::FakeServices services;
    EXPECT_EQ(AltarThingDefinition::GetRandomElementFromList({}), "");
    const std::vector<std::string> list = {"a", "b", "c"};
    std::set<std::string> seen;
    // With an even draw, the chance that one of the three is still unseen after sixty is below one
    // in a billion.
    for (int i = 0; i < 60; ++i) seen.insert(AltarThingDefinition::GetRandomElementFromList(list));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(AltarMeaning, TheDefaultMeaningAddsTheExtendedOrElseTheSecondaryMeaning) {
    engine::FakeServices services;
    AltarThingDefinition card;
    card.type = AltarThingDefinition::AltarThingType::Tarot;
    card.meaningList = {"The Sun. Joy."};
    card.extendedMeaningList = {"Warmth."};
    card.secondaryMeaningList = {"Too much light."};
    EXPECT_EQ(card.ComposeDefaultMeaning(true), "The Sun. Joy. Warmth.");
    // Reversed, the card takes the secondary text even though an extended one is there.
    EXPECT_EQ(card.ComposeDefaultMeaning(false), "The Sun Reversed. Joy. Too much light.");
    card.extendedMeaningList.clear();
    EXPECT_EQ(card.ComposeDefaultMeaning(true), "The Sun. Joy. Too much light.");
    card.secondaryMeaningList.clear();
    // With both lists empty no space may trail the meaning.
    EXPECT_EQ(card.ComposeDefaultMeaning(false), "The Sun Reversed. Joy.");
}
