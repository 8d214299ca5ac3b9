#!/usr/bin/python3
"""Writes tests/readings/moon/NewMoons.h: every new moon from 2018 to 2035 in UTC.

Run once with Debian's python3-ephem (apt-get install python3-ephem); the output is checked in,
so neither the build nor the tests need it.
"""
import ephem

lines = []
d = ephem.Date("2018/01/01")
end = ephem.Date("2036/01/01")
while True:
    d = ephem.next_new_moon(d)
    if d >= end:
        break
    y, mo, da, h, mi, s = d.tuple()
    lines.append("    {%d, %d, %d, %d, %d}," % (y, mo, da, h, mi))

print("""#pragma once

namespace wenlo::test {

// New moons from 2018 to 2035, UTC to the minute. Made by scripts/new_moons.py with python3-ephem.
struct NewMoon {
    int year, month, day, hour, minute;
};

inline constexpr NewMoon NEW_MOONS[] = {""")
print("\n".join(lines))
print("""};

}  // namespace wenlo::test""")
