#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace wenlo {

// The companion's first words after time away, by how long the player was gone: an hour or
// more, a day, a week, a month, a year.
struct AbsenceText {
    std::vector<std::string> hourText;
    std::vector<std::string> dayText;
    std::vector<std::string> weekText;
    std::vector<std::string> monthText;
    std::vector<std::string> yearText;

    // The lines for an absence of that length; none under an hour.
    const std::vector<std::string>& GetText(engine::TimeSpan away) const {
        static const std::vector<std::string> none;
        const double days = away.TotalDays();
        if (away.TotalHours() < 1) return none;
        if (days < 1) return hourText;
        if (days < 7) return dayText;
        if (days < 30) return weekText;
        if (days < 365) return monthText;
        return yearText;
    }
};

}  // namespace wenlo
