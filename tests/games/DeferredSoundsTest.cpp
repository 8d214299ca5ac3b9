/*
 * Checks that sound clips stay unmade until their samples are read, and that the late-made samples
 * are right. The crystal test builds the expected samples directly with the Make functions and
 * compares them in full. The hands-on test has no such reference, so it listens for a minimum
 * loudness and for a length complaint in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioUtil.h"
#include "games/calm/crystals/CrystalTones.h"
#include "games/handson/HandsOnSounds.h"
#include "games/handson/books/BooksSounds.h"
#include "games/handson/massager/MassagerSounds.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace wenlo {
namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

TEST(DeferredSounds, CrystalClipsAreMadeOnFirstReadWithTheEagerSamples) {
    struct Case {
        Clip clip;
        std::vector<float> eager;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 7; ++i) {
        // Crystal i sounds degree i + 1, so i = 0 takes degree 1 and i = 6 takes degree 7.
        const float hz = CrystalTones::DEGREE_7_HZ * AudioUtil::CalculatePitchFromNote(i + 1, 0);
        cases.push_back({CrystalTones::Tone(i), CrystalTones::MakeBell(hz, CrystalTones::TONE_SECONDS)});
    }
    cases.push_back({CrystalTones::Failure(),
                     CrystalTones::MakeFailure(CrystalTones::DEGREE_7_HZ, CrystalTones::FAILURE_SECONDS)});
    cases.push_back(
        {CrystalTones::FinalChord(), CrystalTones::MakeChord(CrystalTones::DEGREE_7_HZ, CrystalTones::CHORD_SECONDS)});
    for (const Case& c : cases) {
        // Ready() has to be asked before Data(), because reading the samples is what makes them.
        EXPECT_FALSE(c.clip->Ready()) << c.clip->Name() << " is made before it is heard";
        EXPECT_EQ(c.clip->SampleCount(), static_cast<int64_t>(c.eager.size())) << c.clip->Name();
        EXPECT_EQ(c.clip->Data(), c.eager) << c.clip->Name();
    }
}

TEST(DeferredSounds, HandsOnClipsKeepTheirPromisedLengthAndSound) {
    // The capture must be in place before the loop reads a clip, or a complaint logged while the
    // samples are made would be missed.
    engine::LogCapture log;
    const std::vector<Clip> clips = {HandsOnSounds::FurRustle(), HandsOnSounds::Purr(),
                                     HandsOnSounds::TraceNote(), HandsOnSounds::FoldChime(),
                                     HandsOnSounds::ClothLanding(), BooksSounds::Failure(),
                                     MassagerSounds::Hum()};
    for (const Clip& clip : clips) {
        EXPECT_FALSE(clip->Ready()) << clip->Name() << " is made before it is heard";
        float peak = 0;
        for (float s : clip->Data()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << clip->Name() << " is silent";
    }
    // A maker whose length differs from the promised one would be cut or padded, and says so.
    EXPECT_FALSE(log.Contains("samples instead of"));
}

}  // namespace
}  // namespace wenlo
