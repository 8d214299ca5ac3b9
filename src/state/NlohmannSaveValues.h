#pragma once
// The save reader's view of nlohmann's JSON values: the reference reading, on every platform.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "state/JsonKind.h"

namespace wenlo::save {

using Json = nlohmann::json;

// Parses a whole JSON text. Real numbers are taken from their digits as 32-bit values, since
// going through a double first rounds a few of them to the neighbouring float.
bool ParseJson(std::string_view text, Json& out, std::string& error);

struct NlohmannSaveValues {
    using Value = const Json*;
    using ArrayIterator = Json::const_iterator;

    static JsonKind Kind(Value v) {
        switch (v->type()) {
            case Json::value_t::boolean: return JsonKind::Boolean;
            case Json::value_t::number_integer: return JsonKind::Integer;
            case Json::value_t::number_unsigned: return JsonKind::Unsigned;
            case Json::value_t::number_float: return JsonKind::Real;
            case Json::value_t::string: return JsonKind::String;
            case Json::value_t::array: return JsonKind::Array;
            case Json::value_t::object: return JsonKind::Object;
            default: return JsonKind::Null;
        }
    }
    static bool Boolean(Value v) { return v->get<bool>(); }
    static int64_t Integer(Value v) { return v->get<int64_t>(); }
    static uint64_t Unsigned(Value v) { return v->get<uint64_t>(); }
    // ParseJson has already settled every real number from its digits.
    static bool RealAsFloat(Value v, double& out) {
        out = v->get<double>();
        return true;
    }
    static std::string_view String(Value v) { return v->get_ref<const std::string&>(); }

    static size_t Size(Value array) { return array->size(); }
    static ArrayIterator Begin(Value array) { return array->cbegin(); }
    static ArrayIterator End(Value array) { return array->cend(); }
    static Value At(ArrayIterator it) { return &*it; }

    using MemberIterator = Json::const_iterator;
    static size_t MemberCount(Value object) { return object->size(); }
    static MemberIterator MembersBegin(Value object) { return object->cbegin(); }
    static MemberIterator MembersEnd(Value object) { return object->cend(); }
    static std::string_view Key(const MemberIterator& it) { return it.key(); }
    static Value MemberValue(const MemberIterator& it) { return &it.value(); }
};

}  // namespace wenlo::save
