#pragma once

namespace wenlo::save {

// The kinds of JSON value the save reader tells apart, whichever parser read the text.
enum class JsonKind { Null, Boolean, Integer, Unsigned, Real, String, Array, Object };

// As the warnings name them: "number" for every kind of number.
inline const char* KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null: return "null";
        case JsonKind::Boolean: return "boolean";
        case JsonKind::Integer:
        case JsonKind::Unsigned:
        case JsonKind::Real: return "number";
        case JsonKind::String: return "string";
        case JsonKind::Array: return "array";
        case JsonKind::Object: return "object";
    }
    return "null";
}

}  // namespace wenlo::save
