// Prints the mood curves of scripted play on the shipped content, as docs/tuning.md shows them:
//   build/bench/tuning_sim [seeds]
// The care code is the game's; the session (tests/content/TuningSession.h) plays the objects.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "../tests/content/TuningSession.h"
#include "config/MoodLevel.h"
#include "state/GameState.h"
#include "state/WenloState.h"

using namespace wenlo;
using namespace wenlo::tuning;

namespace {

const char* LevelName(float mood) {
    switch (WenloState::CalculateMoodLevel(mood)) {
        case MoodLevel::VeryGoodMood: return "VeryGood";
        case MoodLevel::GoodMood: return "Good";
        case MoodLevel::NeutralMood: return "Neutral";
        case MoodLevel::BadMood: return "Bad";
        default: return "VeryBad";
    }
}

// Needs at least one value, since an empty vector would divide 0 by 0 and print nan. The vectors
// here get one value per seed, and main keeps seeds at 1 or more.
double Mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); }
// Takes its own copy, so sorting leaves the caller's order alone. It picks an existing value
// without interpolating: with 200 values, p 0.5 reads index 100 and p 0.9 index 180. The min keeps
// p = 1 on the last element. The vector must not be empty, because size() - 1 would wrap round.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

// A bar of the mood on a 0..100 scale, one mark per 2.5 points.
std::string Bar(double mood) { return std::string(static_cast<size_t>(mood / 2.5), '#'); }

// Plays the same script once per seed and gathers the moods by minute, so each table row describes
// one minute across all seeds, not one run.
void Curve(TuningRoom& room, const PlayScript& script, const char* title, int seeds) {
    const int LAST_MINUTE = 30;
    std::map<int, std::vector<double>> marks;
    std::vector<double> firstVeryGood;
    for (int seed = 1; seed <= seeds; ++seed) {
        room.NewCompanion(static_cast<uint32_t>(seed));
        room.PlayFor(script, LAST_MINUTE);
        for (int m = 0; m <= LAST_MINUTE; m += 2) marks[m].push_back(room.MoodAt(m));
        // A seed that never gets there counts as 99, above the 30 minutes played. It then sorts to
        // the end and pushes the percentiles up instead of dropping out of them.
        firstVeryGood.push_back(room.FirstMinuteAt(MoodLevel::VeryGoodMood).value_or(99));
    }
    std::printf("### %s\n\n", title);
    std::printf("| minute | mean mood | min | max | level of mean | curve |\n|---|---|---|---|---|---|\n");
    // The map is ordered by minute, so the rows come out in time order: 0, 2, 4 up to 30.
    for (auto& [m, v] : marks) {
        double mean = Mean(v);
        std::printf("| %d | %.1f | %.1f | %.1f | %s | `%s` |\n", m, mean, *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()), LevelName(static_cast<float>(mean)), Bar(mean).c_str());
    }
    std::printf("\nFirst VeryGoodMood after %.1f minutes (median of %d seeds; 10th percentile %.1f, 90th %.1f).\n\n",
                Percentile(firstVeryGood, 0.5), seeds, Percentile(firstVeryGood, 0.1),
                Percentile(firstVeryGood, 0.9));
}

// One row per sitting: the base effect of each of its rounds.
void Trace(TuningRoom& room, const PlayScript& script, uint32_t seed) {
    room.NewCompanion(seed);
    // Printed before the script is played, because Mood() must still give the start mood here.
    std::printf("### One session, sitting by sitting (full room, seed %u, start mood %.1f)\n\n", seed, room.Mood());
    for (const Sitting& s : script) room.Play(s);
    std::printf("| minute | object | base effect of each round | mood after | level |\n|---|---|---|---|---|\n");
    const auto& uses = room.Uses();
    // The step is at the bottom of the body: i jumps to end. The inner loop takes at least uses[i]
    // itself, so end is past i and the loop finishes. Uses A, A, B give one row for indexes 0 and
    // 1 and one for index 2; two sittings in a row with the same object share a row.
    for (size_t i = 0; i < uses.size();) {
        size_t end = i;
        std::string bases;
        for (; end < uses.size() && uses[end].object == uses[i].object; ++end) {
            // Room for a separating space and a short number; snprintf cuts off anything longer
            // than 15 characters instead of writing past the end.
            char cell[16];
            std::snprintf(cell, sizeof cell, "%s%.2f", end == i ? "" : " ", uses[end].baseEffect);
            bases += cell;
        }
        // Minute, mood and level are those of the last round in the row.
        const UseRecord& last = uses[end - 1];
        std::printf("| %.1f | %s | %s | %.1f | %s |\n", last.minute, last.object.c_str(), bases.c_str(), last.moodAfter,
                    LevelName(last.moodAfter));
        i = end;
    }
    std::printf("\n");
}

std::vector<std::string> ObjectIds(TuningRoom& room) {
    std::vector<std::string> ids;
    for (const auto& d : room.Definitions().wenloObjects) ids.push_back(d.ID);
    return ids;
}

// Base effect of the n-th use in a row, with the random part set to 0.
void Repetition(TuningRoom& room) {
    std::printf("### Repeating one object: base effect of the n-th use in a row (random part 0)\n\n");
    std::printf("| object | M | memory (2T) |");
    for (int i = 1; i <= 10; ++i) std::printf(" %d |", i);
    std::printf("\n|---|---|---|");
    for (int i = 1; i <= 10; ++i) std::printf("---|");
    std::printf("\n");
    for (const std::string& id : ObjectIds(room)) {
        WenloObjectDefinition* d = room.Definitions().FindWenloObjectDefinition(StringHash(id));
        // The definitions belong to the room and are used by the later reports too, so the random
        // factors are kept here in effect order and put back after the ten uses.
        std::vector<float> savedRandom;
        for (auto& e : d->configValues.effects) {
            savedRandom.push_back(e.randomFactor);
            e.randomFactor = 0;
        }
        // The same seed and the same mood of 40 for each object, so that the rows can be compared.
        room.NewCompanion(1, 40.0f);
        // The first effect of objects that draw one.
        WenloObjectState& state = GameState::Instance().RegisterWenloObject(id);
        // Index 0 is pinned because the M and memory columns below are read from effects[0]; the
        // uses must come from that same effect.
        state.currentEffectIndex = 0;
        state.randomEffectIndexDirty = false;
        for (int i = 0; i < 10; ++i) room.Play({id, 1});
        // Restored before the next object. Without this the reports that follow would run with no
        // random part.
        for (size_t i = 0; i < savedRandom.size(); ++i) d->configValues.effects[i].randomFactor = savedRandom[i];
        const auto& effect = d->configValues.effects[0];
        // The stored time is in seconds: 300 would print as 2 * 300 / 60 = 10 min.
        std::printf("| %s | %d | %.0f min |", id.c_str(), effect.numEffectiveUses, 2 * effect.timeEffectiveUses / 60);
        for (const UseRecord& u : room.Uses()) std::printf(" %.2f |", u.baseEffect);
        std::printf("\n");
    }
    std::printf("\n");
}

void OneObjectOnly(TuningRoom& room, int seeds) {
    std::printf("### Nothing but one object, from mood 7.5, waiting out its rest\n\n");
    std::printf("| object | uses in 20 min | after 5 min | after 10 min | after 20 min | level |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const std::string& id : ObjectIds(room)) {
        std::vector<double> uses, at5, at10, at20;
        for (int seed = 1; seed <= seeds; ++seed) {
            room.NewCompanion(static_cast<uint32_t>(seed), 7.5f);
            room.PlayFor({{id, 1}}, 20);
            // Counts the uses of this seed alone, which relies on NewCompanion starting a fresh
            // record.
            uses.push_back(static_cast<double>(room.Uses().size()));
            at5.push_back(room.MoodAt(5));
            at10.push_back(room.MoodAt(10));
            at20.push_back(room.MoodAt(20));
        }
        std::printf("| %s | %.0f | %.1f | %.1f | %.1f | %s |\n", id.c_str(), Mean(uses), Mean(at5), Mean(at10),
                    Mean(at20), LevelName(static_cast<float>(Mean(at20))));
    }
    std::printf("\n");
}

void TimeAway(TuningRoom& room, const PlayScript& script, int seeds) {
    std::printf("### Time away\n\n| mood before | away | mood after | level after |\n|---|---|---|---|\n");
    for (float before : {85.0f, 75.0f, 60.0f, 40.0f, 25.0f}) {
        for (double minutes : {10.0, 30.0, 45.0}) {
            room.NewCompanion(1, before);
            room.Away(minutes);
            // Used for the label only; the mood printed comes from the room. The loss is taken as
            // minutes squared over 36: 10 minutes cost 2.8, 30 cost 25 and 45 cost 56.25. So 40
            // falls below 0 after 45 minutes, while 25 after 30 minutes lands on exactly 0 and
            // does not count as starting over. If the game's decay changes, this line must follow.
            bool restarted = before - minutes * minutes / 36 < 0;
            std::printf("| %.0f | %.0f min | %s%.1f | %s |\n", before, minutes, restarted ? "below 0, starts over: " : "",
                        room.Mood(), LevelName(room.Mood()));
        }
    }
    std::vector<double> left, back, replay;
    for (int seed = 1; seed <= seeds; ++seed) {
        room.NewCompanion(static_cast<uint32_t>(seed));
        // The result is not needed here: a seed that misses the level within 60 minutes goes away
        // with whatever mood it has. The same companion is then left alone and played with again,
        // so these steps must stay in this order.
        room.PlayUntil(script, MoodLevel::VeryGoodMood, 60);
        left.push_back(room.Mood());
        room.Away(30);
        back.push_back(room.Mood());
        replay.push_back(room.PlayUntil(script, MoodLevel::VeryGoodMood, 60).value_or(99));
    }
    std::printf("\nPlayed up to VeryGoodMood (mean %.1f), away 30 minutes: back at %.1f (%s); VeryGoodMood again "
                "after %.1f minutes of the same play (median of %d seeds; 90th percentile %.1f).\n\n",
                Mean(left), Mean(back), LevelName(static_cast<float>(Mean(back))), Percentile(replay, 0.5), seeds,
                Percentile(replay, 0.9));
}

void Sensitivity(TuningRoom& room, int seeds) {
    std::printf("### How much the result leans on the assumed durations\n\n");
    std::printf("| every duration times | full room | starting room | first day |\n|---|---|---|---|\n");
    for (double scale : {0.75, 1.0, 1.25, 1.5}) {
        std::printf("| %.2f |", scale);
        // The columns follow this order, which must match the header line above.
        for (const PlayScript* script : {&FullRoomScript(), &StartingRoomScript(), &FirstDayScript()}) {
            std::vector<double> minutes;
            for (int seed = 1; seed <= seeds; ++seed) {
                room.NewCompanion(static_cast<uint32_t>(seed));
                room.durationScale = scale;
                // 99 lies above the 60-minute limit, so if more than half of the seeds never reach
                // the level the median itself shows 99.0.
                minutes.push_back(room.PlayUntil(*script, MoodLevel::VeryGoodMood, 60).value_or(99));
            }
            std::printf(" %.1f |", Percentile(minutes, 0.5));
        }
        std::printf("\n");
    }
    std::printf("\nMedian minutes to the first VeryGoodMood, %d seeds.\n\n", seeds);
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, which max raises to 1, so the averages always have
    // a value to work on.
    int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    TuningRoom room;
    if (!room.ContentLoaded()) {
        std::fprintf(stderr, "tuning_sim: the content did not load\n");
        return 1;
    }
    // All reports share one room, and each run inside them begins with NewCompanion.
    Curve(room, FullRoomScript(), "Varied play in the full room", seeds);
    Curve(room, StartingRoomScript(), "Varied play in a starting room", seeds);
    Curve(room, FirstDayScript(), "A new game's first day", seeds);
    Trace(room, FullRoomScript(), 1);
    Repetition(room);
    // Half the seeds, but never none: 200 gives 100, and 1 gives 0, raised to 1.
    OneObjectOnly(room, std::max(1, seeds / 2));
    TimeAway(room, FullRoomScript(), seeds);
    Sensitivity(room, seeds);
    // Checked last so that it covers all the reports. The tables are already out by then, and the
    // exit code still tells a script that the run went wrong.
    if (room.Errors() > 0) {
        std::fprintf(stderr, "tuning_sim: %d errors were logged\n", room.Errors());
        return 1;
    }
    return 0;
}
