#pragma once
// Scripted play sessions on the shipped content and the game's own care code, under the fake
// clock: the mood curve a player would see. Shared by the tuning test and bench/tuning_sim.
//
// The care lifecycle is the game's (StartWenlo, OnRestartMiniGame, ApplyWenlo, FinishWenlo,
// CanDoWenlo, the time away). What the session supplies is the player: how long each mini-game
// takes, how often it applies its effect, and the factor it finishes with. Those are the
// assumptions below, one line per object.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "care/CareRules.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "config/MoodLevel.h"
#include "config/StringHash.h"
#include "flow/GameFlowHooks.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"
#include "state/ProgressionState.h"
#include "state/WenloState.h"

namespace wenlo::tuning {

// Tapping, the fades and reading the line around every sitting.
constexpr double OVERHEAD_SECONDS = 6;

// One tap of a care object; `rounds` counts the rounds played of a game that restarts itself.
struct Sitting {
    std::string object;
    int rounds = 1;
};
using PlayScript = std::vector<Sitting>;

// A player who wanders round the full room, one or a few rounds per object.
inline const PlayScript& FullRoomScript() {
    static const PlayScript script = {
        {"tarot"}, {"cat"}, {"books", 3}, {"plantbreathe"}, {"bubbles", 6}, {"clothes", 3}, {"moon"},
        {"candle"}, {"crystals", 4}, {"painting", 3}, {"massager", 3}, {"plantreading"}, {"journal"},
        {"altar"}, {"cat"}, {"books", 2}, {"bubbles", 5}, {"clothes", 2}, {"crystals", 3}, {"massager", 3},
    };
    return script;
}

// A new game's room: only a handful of objects.
inline const PlayScript& StartingRoomScript() {
    static const PlayScript script = {
        {"candle"}, {"books", 3}, {"plantbreathe"}, {"bubbles", 6}, {"cat"},
        {"books", 3}, {"candle"}, {"bubbles", 6}, {"plantbreathe"}, {"cat"},
        {"books", 3}, {"bubbles", 6}, {"candle"}, {"cat"}, {"plantbreathe"},
        {"books", 3}, {"bubbles", 6}, {"cat"}, {"candle"},
    };
    return script;
}

// A new game's first day in the bedroom as it grows: the four starting objects, the clothes
// after the third book, the painting after the third bubble round, the crystals after the third
// candle. Long enough that half an hour never reaches its end.
inline const PlayScript& FirstDayScript() {
    static const PlayScript script = [] {
        PlayScript s;
        for (int pass = 0; pass < 4; ++pass) {
            s.push_back({"candle"});
            if (pass >= 2) s.push_back({"crystals", 4});
            s.push_back({"books", 3});
            s.push_back({"plantbreathe"});
            s.push_back({"bubbles", 6});
            s.push_back({"clothes", 3});
            s.push_back({"painting", 3});
        }
        return s;
    }();
    return script;
}

// Games that finish one use per round and start the next round by themselves.
inline bool RestartsRounds(const std::string& id) {
    return id == "books" || id == "bubbles" || id == "clothes" || id == "crystals" || id == "massager" ||
           id == "painting";
}

// One finished use, as the log of a session keeps it.
struct UseRecord {
    double minute = 0;
    std::string object;
    float baseEffect = 0;
    float moodAfter = 0;
};

struct MoodPoint {
    double seconds = 0;
    float mood = 0;
};

// The shipped content in a scene of its own, loaded once; each session starts a new
// companion on it.
class TuningRoom {
public:
    TuningRoom() : log_(false) {
        scene_ = std::make_unique<engine::Scene>();
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions_ = owner->AddComponent<DefinitionManager>();
        scene_->Add(std::move(owner));
        contentComplete_ = ContentManifest::Apply(*definitions_) && definitions_->Initialize();
    }
    ~TuningRoom() { Forget(); }
    TuningRoom(const TuningRoom&) = delete;
    TuningRoom& operator=(const TuningRoom&) = delete;

    bool ContentLoaded() const { return contentComplete_; }
    DefinitionManager& Definitions() { return *definitions_; }
    // Errors logged since the room was built.
    int Errors() const { return log_.Count(engine::LogLevel::Error); }

    // A new companion: a new game's mood (5 to 10) unless one is given.
    void NewCompanion(uint32_t seed, std::optional<float> mood = std::nullopt) {
        Forget();
        CareRules::Install();
        services_.random = engine::Random(seed);
        services_.clock.SetUtcNow(engine::DateTime(2026, 3, 2, 9, 0, 0));
        start_ = services_.clock.UtcNow();
        GameState::Instance().FirstInit();
        if (mood) GameState::Instance().state.SetMood(*mood);
        durationScale = 1;
        uses_.clear();
        curve_ = {{0, Mood()}};
        readingsToday_.clear();
        lastPlantReading_.reset();
    }

    float Mood() const { return GameState::Instance().state.GetMood(); }
    double Seconds() const { return (services_.clock.UtcNow() - start_).TotalSeconds(); }
    const std::vector<UseRecord>& Uses() const { return uses_; }
    const std::vector<MoodPoint>& Curve() const { return curve_; }

    // The mood at that minute: the value after the last change at or before it.
    float MoodAt(double minute) const {
        float mood = curve_.front().mood;
        for (const MoodPoint& p : curve_) {
            if (p.seconds > minute * 60) break;
            mood = p.mood;
        }
        return mood;
    }
    std::optional<double> FirstMinuteAt(MoodLevel level) const {
        for (const MoodPoint& p : curve_)
            if (WenloState::CalculateMoodLevel(p.mood) == level) return p.seconds / 60;
        return std::nullopt;
    }

    // The script, from its start and round again, until that many minutes have passed.
    void PlayFor(const PlayScript& script, double minutes) {
        for (size_t i = 0; Seconds() < minutes * 60; ++i) Play(script[i % script.size()]);
    }
    // The script until the level is reached; the minutes of play until the mood got there
    // (it may be in the middle of a sitting), or none.
    std::optional<double> PlayUntil(const PlayScript& script, MoodLevel level, double maxMinutes) {
        double from = Seconds();
        size_t firstPoint = curve_.size();
        for (size_t i = 0; Seconds() - from < maxMinutes * 60; ++i) {
            for (size_t p = firstPoint; p < curve_.size(); ++p)
                if (WenloState::CalculateMoodLevel(curve_[p].mood) == level) return (curve_[p].seconds - from) / 60;
            firstPoint = curve_.size();
            Play(script[i % script.size()]);
        }
        return std::nullopt;
    }

    // One tap and the whole sitting that follows it.
    void Play(const Sitting& sitting) {
        const std::string& id = sitting.object;
        WenloObjectDefinition* definition = definitions_->FindWenloObjectDefinition(StringHash(id));
        if (!definition) {
            engine::LogError("Tuning: no care object " + id);
            return;
        }
        WenloObjectState& state = GameState::Instance().RegisterWenloObject(id);
        Play(OVERHEAD_SECONDS);
        // A resting object only speaks a waiting line: the player waits until it can start.
        while (!state.CanDoWenlo()) Advance(1);
        state.StartWenlo(*definition);
        state.currentState = WenloObjectState::State::MiniGame;
        if (RestartsRounds(id)) PlayRounds(state, id, std::max(1, sitting.rounds));
        else PlayOnce(state, id);
    }

    // The game in the background: saved on leaving, the time away applied on return.
    void Away(double minutes) {
        GameState::Instance().state.SetLastTimePlayed();
        Advance(minutes * 60);
        GameState::Instance().OnApplicationResumed();
        curve_.push_back({Seconds(), Mood()});
    }

    void Advance(double seconds) { services_.clock.AdvanceSeconds(seconds); }

    // Stretches every play duration (not the waits for a resting object): how much the curve
    // leans on the assumed lengths.
    double durationScale = 1;

private:
    void Play(double seconds) { Advance(seconds * durationScale); }
    static MoodLevel Level(float mood) { return WenloState::CalculateMoodLevel(mood); }

    // Readings give their full effect once: tarot and moon on the day's first visit, the plant
    // once its last answer is 30 minutes old; a tenth otherwise.
    float ReadingFactor(const std::string& id) {
        if (id == "plantreading") {
            bool fresh = !lastPlantReading_ || Seconds() - *lastPlantReading_ >= 30 * 60;
            lastPlantReading_ = Seconds();
            return fresh ? 1.0f : 0.1f;
        }
        bool first = std::find(readingsToday_.begin(), readingsToday_.end(), id) == readingsToday_.end();
        if (first) readingsToday_.push_back(id);
        return first ? 1.0f : 0.1f;
    }

    // Games that finish once per tap. Offsets are seconds from the start of play.
    void PlayOnce(WenloObjectState& state, const std::string& id) {
        struct Step {
            double at;
            float factor;
        };
        std::vector<Step> applications;
        Step finish{60, 1};
        if (id == "tarot" || id == "moon") {
            finish = {60, ReadingFactor(id)};
        } else if (id == "plantreading") {
            finish = {50, ReadingFactor(id)};
        } else if (id == "journal") {
            finish = {150, 1};
        } else if (id == "altar") {
            finish = {60, 1};
        } else if (id == "plantbreathe") {
            // Eight breaths of 12 s, then the player closes the game.
            for (int i = 1; i <= 8; ++i) applications.push_back({12.0 * i, 1});
            finish = {100, 1};
        } else if (id == "candle") {
            // The "1 Minute" candle: one application per 10 s burnt, one more as the minute
            // starts again, then the player closes it.
            for (int i = 1; i <= 7; ++i) applications.push_back({std::min(10.0 * i, 60.0), 1});
            finish = {65, 1};
        } else if (id == "cat") {
            // Stroked for most of a minute: a purr every 5 s.
            for (int i = 1; i <= 9; ++i) applications.push_back({5.0 * i, 1});
            finish = {60, 1};
        }
        double played = 0;
        for (const Step& step : applications) {
            Play(step.at - played);
            played = step.at;
            state.ApplyWenlo(nullptr, true, step.factor);
            curve_.push_back({Seconds(), Mood()});
        }
        Play(finish.at - played);
        Finish(state, id, true, finish.factor);
    }

    // Games that restart: each round is one use, its length set by the game's own growth.
    void PlayRounds(WenloObjectState& state, const std::string& id, int rounds) {
        for (int round = 0; round < rounds; ++round) {
            if (round > 0) state.OnRestartMiniGame();
            Play(RoundSeconds(id, static_cast<int>(state.uses.size()), Level(Mood())));
            if (id == "crystals") {
                // The song's glow gives the effect; the finish itself adds nothing.
                state.ApplyWenlo(nullptr, round == 0, 1);
                curve_.push_back({Seconds(), Mood()});
                Finish(state, id, round == 0, 0);
            } else {
                Finish(state, id, round == 0, 1);
            }
        }
    }

    // Seconds of one round, given the object's recent uses and the mood at its start.
    static double RoundSeconds(const std::string& id, int recentUses, MoodLevel level) {
        // Melody notes and board rows grow with recent use.
        auto grows = [&](int most) {
            if (recentUses < 6) return 2;
            if (recentUses < 12) return (recentUses - 3) / 3 + 2;
            return std::min(most, (recentUses - 12) / 6 + 5);
        };
        if (id == "books") return 35;
        if (id == "bubbles") return 12;
        if (id == "crystals") return 12 + 2.0 * grows(10);
        if (id == "clothes") return 8 + 6.0 * grows(6);
        if (id == "painting") return recentUses < 3 ? 15 : recentUses < 20 ? 45 : 90;
        if (id == "massager") {
            switch (level) {
                case MoodLevel::VeryBadMood: return 10;
                case MoodLevel::BadMood: return 15;
                case MoodLevel::NeutralMood: return 22;
                case MoodLevel::GoodMood: return 35;
                default: return 50;
            }
        }
        return 30;
    }

    void Finish(WenloObjectState& state, const std::string& id, bool firstRound, float factor) {
        float base = state.nextBaseEffect;
        state.FinishWenlo(nullptr, firstRound, factor);
        curve_.push_back({Seconds(), Mood()});
        uses_.push_back({Seconds() / 60, id, base, Mood()});
    }

    static void Forget() {
        GameState::ResetInstance();
        ResetGameGlobals();
    }

    engine::LogCapture log_;
    engine::FakeServices services_;
    std::unique_ptr<engine::Scene> scene_;
    DefinitionManager* definitions_ = nullptr;
    bool contentComplete_ = false;
    engine::DateTime start_;
    std::vector<UseRecord> uses_;
    std::vector<MoodPoint> curve_;
    std::vector<std::string> readingsToday_;
    std::optional<double> lastPlantReading_;
};

}  // namespace wenlo::tuning
