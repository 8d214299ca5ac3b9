#pragma once
// The save reader's view of simdjson's DOM: the fast reading, where the platform has simdjson.
#include <simdjson.h>

#include <cstdint>
#include <string_view>

#include "state/JsonKind.h"

namespace wenlo::save {

struct SimdjsonSaveValues {
    using Value = simdjson::dom::element;
    using ArrayIterator = simdjson::dom::array::iterator;

    static JsonKind Kind(Value v) {
        switch (v.type()) {
            case simdjson::dom::element_type::BOOL: return JsonKind::Boolean;
            case simdjson::dom::element_type::INT64: return JsonKind::Integer;
            case simdjson::dom::element_type::UINT64: return JsonKind::Unsigned;
            case simdjson::dom::element_type::DOUBLE: return JsonKind::Real;
            case simdjson::dom::element_type::STRING: return JsonKind::String;
            case simdjson::dom::element_type::ARRAY: return JsonKind::Array;
            case simdjson::dom::element_type::OBJECT: return JsonKind::Object;
            default: return JsonKind::Null;
        }
    }
    static bool Boolean(Value v) { return v.get_bool().value_unsafe(); }
    static int64_t Integer(Value v) { return v.get_int64().value_unsafe(); }
    static uint64_t Unsigned(Value v) { return v.get_uint64().value_unsafe(); }
    // The real number as the reference reading settles it from its digits, or false when the
    // double simdjson made lies exactly halfway between two 32-bit values: the digits decide.
    static bool RealAsFloat(Value v, double& out);
    static std::string_view String(Value v) { return v.get_string().value_unsafe(); }

    static size_t Size(Value array);
    static ArrayIterator Begin(Value array) { return Array(array).begin(); }
    static ArrayIterator End(Value array) { return Array(array).end(); }
    static Value At(ArrayIterator it) { return *it; }

    template <class Fn>
    static void ForEachMember(Value object, Fn&& fn) {
        simdjson::dom::object members = object.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair member : members) fn(member.key, member.value);
    }

private:
    static simdjson::dom::array Array(Value array) {
        simdjson::dom::array elements = array.get_array().value_unsafe();
        return elements;
    }
};

}  // namespace wenlo::save
