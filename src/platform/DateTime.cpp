/*
 * Converts between tick counts and calendar fields by integer arithmetic on day numbers, where day
 * 0 is 0001-01-01. The constructor turns a date into days and then ticks; the getters split the
 * ticks again on each call and store nothing. The constructor does not check its fields, so
 * TryParseIso tests them first.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace wenlo::engine {

namespace {

// Days from 0001-01-01 to the given civil date (Gregorian, proleptic).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years run from March here, so the leap day comes last: January and February belong to the
    // year before.
    y -= m <= 2;
    // Rounds down for negative years as well, which keeps yoe within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0. January 1 has month index 10: (153 * 10 + 2) / 5 + 1 -
    // 1 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era-based count is from 0000-03-01; shift to 0001-01-01.
    return era * 146097 + doe - 306;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. The last day of an era,
    // 146096, gives (146096 - 100 + 4 - 1) / 365 = 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

// Rounds to the nearest tick, where a plain cast would cut the fraction off.
TimeSpan TimeSpan::FromSeconds(double s) { return {static_cast<int64_t>(std::llround(s * 1e7))}; }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    ticks_ = DaysFromCivil(year, month, day) * TICKS_PER_DAY +
             (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TICKS_PER_SECOND;
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

void DateTime::Civil(int& year, int& month, int& day) const {
    int64_t days = ticks_ / TICKS_PER_DAY;
    // Division truncates towards zero, so a moment before 0001-01-01 needs one day less: tick -1
    // belongs to day -1, not day 0.
    if (ticks_ < 0 && ticks_ % TICKS_PER_DAY != 0) --days;
    CivilFromDays(days, year, month, day);
}

int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay().ticks / (3600 * TICKS_PER_SECOND)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay().ticks / (60 * TICKS_PER_SECOND) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay().ticks / TICKS_PER_SECOND % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay().ticks / 10000 % 1000); }

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    int64_t days = ticks_ / TICKS_PER_DAY;
    return static_cast<engine::DayOfWeek>((days % 7 + 1) % 7);
}

std::string DateTime::ToIsoString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string t = text;
    if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.pop_back();
    // The whole text must be one of the three forms; "2026-03-01junk" is not a date.
    int used = -1;
    const int length = static_cast<int>(t.size());
    // %n stores how many characters were read, and only if the match gets that far. Resetting used
    // to -1 before each further form keeps an earlier count from passing for a new one.
    bool whole = (std::sscanf(t.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) == 3 && used == length) ||
                 (used = -1, std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &used) == 5 &&
                                 used == length) ||
                 (used = -1, std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6 &&
                                 used == length);
    if (!whole) return false;
    if (!IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    // out is written only on success; a failed parse leaves it as it was.
    out = DateTime(y, mo, d, h, mi, s);
    return true;
}

}  // namespace wenlo::engine
