#pragma once
#include <cstdint>
#include <string>

namespace wenlo::engine {

// A span of time in 100-nanosecond ticks.
struct TimeSpan {
    int64_t ticks = 0;

    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(ticks) / 1e7; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    // Whole days, truncated towards zero.
    int64_t Days() const { return ticks / 864000000000LL; }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time, counted in ticks since 0001-01-01 00:00 of its own zone. The
// proleptic Gregorian calendar is computed directly, never through time_t, so 1601 and every
// date before 1970 convert exactly.
class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10000000LL;
    static constexpr int64_t TICKS_PER_DAY = 864000000000LL;
    // 1601-01-01, the origin of saved time stamps.
    static constexpr int64_t FILE_TIME_EPOCH_TICKS = 504911232000000000LL;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

    DateTime() = default;
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TICKS_PER_DAY); }
    TimeSpan TimeOfDay() const { return {ticks_ % TICKS_PER_DAY}; }

    DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t); }
    DateTime AddSeconds(double s) const { return AddTicks(TimeSpan::FromSeconds(s).ticks); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }

    // ISO 8601, "2026-03-01T09:00:00".
    std::string ToIsoString() const;
    // Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM", "YYYY-MM-DDTHH:MM:SS", with an optional trailing "Z".
    static bool TryParseIso(const std::string& text, DateTime& out);

    auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
    DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.ticks); }
    DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.ticks); }

private:
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};

}  // namespace wenlo::engine
