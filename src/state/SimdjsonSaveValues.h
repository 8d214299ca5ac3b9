#pragma once
// The save reader's view of simdjson's DOM: the fast reading, where the platform has simdjson.
#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "state/JsonKind.h"

namespace wenlo::save {

struct SimdjsonSaveValues {
    using Value = simdjson::dom::element;
    using ArrayIterator = simdjson::dom::array::iterator;
    using MemberIterator = simdjson::dom::object::iterator;

    [[gnu::always_inline]] static JsonKind Kind(Value v) { return KINDS[static_cast<unsigned char>(v.type()) & 0x7F]; }
    static bool Boolean(Value v) { return v.get_bool().value_unsafe(); }
    static int64_t Integer(Value v) { return v.get_int64().value_unsafe(); }
    static uint64_t Unsigned(Value v) { return v.get_uint64().value_unsafe(); }
    // The real number as the reference reading settles it from its digits, or false when the
    // double simdjson made lies exactly halfway between two 32-bit values: the digits decide.
    // Any other double falls on the same side of every midpoint as the digits it came from.
    static bool RealAsFloat(Value v, double& out) {
        double d = v.get_double().value_unsafe();
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
        if (exponent >= -126 && exponent < 128) {
            // A float's 24-bit grid: halfway has the next bit set and nothing below it.
            if ((bits & 0x1FFFFFFFULL) == 0x10000000ULL) return false;
        } else if (exponent < -126 && (bits << 1) != 0 && IsSubnormalMidpoint(d)) {
            return false;
        }
        float f = static_cast<float>(d);
        out = std::isfinite(f) ? static_cast<double>(f) : d;
        return true;
    }
    static std::string_view String(Value v) { return v.get_string().value_unsafe(); }

    using Array = simdjson::dom::array;
    static Array AsArray(Value v) {
        Array elements = v.get_array().value_unsafe();
        return elements;
    }
    static size_t Size(const Array& array);
    static ArrayIterator Begin(const Array& array) { return array.begin(); }
    static ArrayIterator End(const Array& array) { return array.end(); }
    static Value At(ArrayIterator it) { return *it; }

    using Object = simdjson::dom::object;
    static Object AsObject(Value v) {
        Object members = v.get_object().value_unsafe();
        return members;
    }
    // Saturates at 0xFFFFFF, far above any record's field count.
    static size_t MemberCount(const Object& object) { return object.size(); }
    static MemberIterator MembersBegin(const Object& object) { return object.begin(); }
    static MemberIterator MembersEnd(const Object& object) { return object.end(); }
    static std::string_view Key(MemberIterator it) { return it.key(); }
    static Value MemberValue(MemberIterator it) { return it.value(); }

private:
    static constexpr std::array<JsonKind, 128> KINDS = [] {
        std::array<JsonKind, 128> kinds{};
        kinds['t'] = JsonKind::Boolean;
        kinds['l'] = JsonKind::Integer;
        kinds['u'] = JsonKind::Unsigned;
        kinds['d'] = JsonKind::Real;
        kinds['"'] = JsonKind::String;
        kinds['['] = JsonKind::Array;
        kinds['{'] = JsonKind::Object;
        return kinds;
    }();

    static bool IsSubnormalMidpoint(double d);
};

}  // namespace wenlo::save
