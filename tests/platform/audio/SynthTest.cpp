/*
 * Measures the generated effects and music loops for finite samples, peak, pitch, quiet ends and
 * smooth seams, using the tone helpers. It also compares the library's deferred clips with samples
 * made directly by the effect functions. The library keeps its clips between calls, so the test
 * that needs unmade ones clears it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ToneAnalysis.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDsp.h"
#include "platform/audio/SynthEffects.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/audio/SynthMusic.h"

using namespace wenlo::engine;
namespace fx = synth::effects;

namespace {
constexpr int RATE = synth::SAMPLE_RATE;

// Peak uses fmax, which passes over NaN, so a clip with NaN samples could pass the peak limits
// without this check.
bool AllFinite(const std::vector<float>& s) {
    for (float x : s)
        if (!std::isfinite(x)) return false;
    return true;
}
}  // namespace

TEST(SynthEffects, EveryEffectIsAudibleBoundedAndStartsAndEndsInSilence) {
    LogCapture quiet;
    for (const std::string& name : SynthLibrary::EffectNames()) {
        SCOPED_TRACE(name);
        auto clip = SynthLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float>& s = clip->Data();
        // Stops here on a clip that is too short, since front and back on an empty vector are
        // undefined.
        ASSERT_GT(s.size(), 100u);
        EXPECT_TRUE(AllFinite(s));
        EXPECT_GT(tone::Peak(s), 0.3f);
        EXPECT_LE(tone::Peak(s), 1.0f);
        // A clip that begins or ends away from zero would click when it starts or runs out.
        EXPECT_LT(std::fabs(s.front()), 0.02f);
        EXPECT_LT(std::fabs(s.back()), 0.02f);
    }
    EXPECT_EQ(SynthLibrary::Get("kazoo"), nullptr);
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "kazoo"));
}

TEST(SynthEffects, BellsAndCrystalsRingAtThePitchAskedFor) {
    for (float hz : {261.6f, 440.0f, 987.8f}) {
        SCOPED_TRACE(hz);
        for (auto samples : {fx::Bell(hz), fx::Crystal(hz)}) {
            // Listens from 0.1 s to 0.5 s, after the strike; the sound must last at least half a
            // second for this range to exist.
            std::vector<float> head(samples.begin() + RATE / 10, samples.begin() + RATE / 2);
            EXPECT_NEAR(tone::Strongest(head, hz * 0.9, hz * 1.1, RATE), hz, 3.0);
        }
    }
    // Out-of-range pitches fall back instead of producing nothing or noise.
    LogCapture log;
    auto clip = SynthLibrary::Bell(std::nanf(""));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(AllFinite(clip->Data()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of range"));
}

TEST(SynthEffects, LibraryClipsAreMadeOnFirstReadWithTheEagerSamples) {
    // Clips read by an earlier test would still be kept and Ready, which would fail the check
    // below.
    SynthLibrary::Clear();
    LogCapture log;
    struct Case {
        std::shared_ptr<const AudioClip> clip;
        std::vector<float> eager;
    };
    // The bell asked for at 659.3 must match the one rendered at 659.0, so the library doesn't
    // render at the exact pitch it is given.
    const std::vector<Case> cases = {
        {SynthLibrary::Get("bell"), fx::Bell(880.0f)},
        {SynthLibrary::Get("crystal"), fx::Crystal(523.25f)},
        {SynthLibrary::Get("click"), fx::Click()},
        {SynthLibrary::Get("whoosh"), fx::Whoosh()},
        {SynthLibrary::Get("paper_rustle"), fx::PaperRustle()},
        {SynthLibrary::Get("page_turn"), fx::PageTurn()},
        {SynthLibrary::Get("purr"), fx::Purr()},
        {SynthLibrary::Get("pop"), fx::Pop()},
        {SynthLibrary::Get("chime"), fx::Chime()},
        {SynthLibrary::Bell(659.3f), fx::Bell(659.0f, 2.5f)},
        {SynthLibrary::Crystal(392.0f), fx::Crystal(392.0f, 5.0f)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.clip, nullptr);
        SCOPED_TRACE(c.clip->Name());
        // Readiness and length come before Data, because that call makes the samples.
        EXPECT_FALSE(c.clip->Ready()) << "made before it is heard";
        EXPECT_EQ(c.clip->SampleCount(), static_cast<int64_t>(c.eager.size()));
        // Compared exactly, so two renderings of an effect must agree to the bit, random-sounding
        // ones included.
        EXPECT_EQ(c.clip->Data(), c.eager);
    }
    EXPECT_EQ(SynthLibrary::Get("bell"), cases[0].clip) << "kept for the run";
    EXPECT_FALSE(log.Contains("samples instead of"));
}

TEST(SynthMusic, EachLayerLoopsWithoutASeam) {
    auto loops = synth::AllMusicLoops();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(synth::ToString(static_cast<synth::MusicLayer>(i)));
        const std::vector<float>& s = loops[i];
        // More than ten seconds also keeps the two one-second windows below from overlapping.
        ASSERT_GT(s.size(), static_cast<size_t>(RATE * 10));
        EXPECT_TRUE(AllFinite(s));
        EXPECT_LE(tone::Peak(s), 0.51f);
        // The step from the last sample back to the first is no bigger than steps inside the loop.
        float seam = std::fabs(s.front() - s.back());
        // The seam may reach half of the largest inner step: if that is 0.1, up to 0.0501 passes.
        EXPECT_LE(seam, tone::LargestStep(s) * 0.5f + 1e-4f);
        // And the loudness carries across: a second either side of the seam sounds alike.
        std::vector<float> before(s.end() - RATE, s.end()), after(s.begin(), s.begin() + RATE);
        // The two may differ by half of the louder one: 0.2 against 0.1 is the limit, and 0.2
        // against 0.09 fails.
        EXPECT_NEAR(tone::Rms(before), tone::Rms(after), 0.5 * std::max(tone::Rms(before), tone::Rms(after)));
    }
    // Rendered the same on every run.
    EXPECT_EQ(synth::MusicLoop(synth::MusicLayer::Waves), loops[2]);
    // The length the music clips promise before they are made.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(synth::MusicLoopLength(static_cast<synth::MusicLayer>(i)), loops[i].size());
}
