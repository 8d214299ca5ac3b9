#pragma once
// Reads a parsed save into its records by walking their `Fields` lists (see state/SaveJson.h).
// `A` adapts one JSON parser's values (state/NlohmannSaveValues.h, state/SimdjsonSaveValues.h),
// so every parser reads the same way and warns with the same words.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/JsonKind.h"
#include "state/SaveJson.h"
#include "state/SavePath.h"

namespace wenlo::save {

template <class T>
concept Reservable = requires(T& c) { c.reserve(size_t{}); };

template <class A>
class JsonReader {
public:
    using Value = typename A::Value;

    // Set once the text is unreadable as a whole (a broken dictionary); every later step stops.
    std::string error;
    // Set when a number is one this parser cannot settle; the text must be read again by the
    // reference parser. Every later step stops.
    bool needsDigits = false;
    // In the order they arose; the caller logs them once the read is settled.
    std::vector<std::string> warnings;

    bool Failed() const { return !error.empty(); }
    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
    }

    template <Record T>
    bool ReadRecord(Value json, T& record);

    // Applies the value when it has the field's type; otherwise warns and leaves it. Returns
    // whether the value was taken.
    template <class F>
    bool ReadValue(Value json, F& value) {
        return ReadValue(json, A::Kind(json), value);
    }
    template <class F>
    bool ReadValue(Value json, JsonKind kind, F& value);

    SavePath path;

private:
    template <class>
    friend class RecordFieldReader;
    template <class>
    friend class SequentialFieldReader;

    struct Slot {
        Value value{};
        bool present = false;
    };

    void Warn(std::string message) { warnings.push_back(std::move(message)); }
    // One field of a record from its member's value; a JSON null counts as absent.
    template <class F>
    [[gnu::always_inline]] void ReadField(const char* key, Value json, F& field) {
        if (Failed()) return;
        JsonKind kind = A::Kind(json);
        if (kind == JsonKind::Null) return;
        SavePath::Step step(path, key);
        ReadValue(json, kind, field);
    }
    bool WrongType(JsonKind kind, const char* expected);
    // A whole number in range is settled inline, anything else by the call.
    [[gnu::always_inline]] bool ReadInteger(Value json, JsonKind kind, int64_t min, int64_t max, int64_t& out) {
        if (kind == JsonKind::Integer) {
            int64_t n = A::Integer(json);
            if (n >= min && n <= max) {
                out = n;
                return true;
            }
        }
        return ReadOtherInteger(json, kind, min, max, out);
    }
    bool ReadOtherInteger(Value json, JsonKind kind, int64_t min, int64_t max, int64_t& out);
    // Most numbers in a save are reals of a float's range: settled inline, the rest by the call.
    [[gnu::always_inline]] bool ReadFloat(Value json, JsonKind kind, float& out) {
        double d;
        if (kind == JsonKind::Real && A::RealAsFloat(json, d) && std::fabs(d) <= static_cast<double>(FLT_MAX)) {
            out = static_cast<float>(d);
            return true;
        }
        return ReadOtherFloat(json, kind, out);
    }
    bool ReadOtherFloat(Value json, JsonKind kind, float& out);
    template <class Fn>
    static void ForEachMember(Value object, Fn&& fn) {
        for (auto it = A::MembersBegin(object), end = A::MembersEnd(object); it != end; ++it)
            fn(A::Key(it), A::MemberValue(it));
    }
    // The last member named `key`, as a parser keeping one value per key would.
    bool FindMember(Value object, std::string_view key, Value& out);
    // Whether the object holds each of the record's fields once, in their order, and nothing
    // else: as the game writes a record.
    static bool InFieldOrder(Value object, const RecordKeys& keys);

    template <class F>
    bool ReadDictionary(Value json, F& value);
    template <class F>
    bool ReadList(Value json, F& value);

    // The values of the records being read, a run per nesting level, one slot per field.
    std::vector<Slot> slots_;
    size_t slotsInUse_ = 0;
};

template <class A>
bool JsonReader<A>::WrongType(JsonKind kind, const char* expected) {
    Warn("Save field " + path.Text() + " holds " + KindName(kind) + " where " + expected +
         " belongs; keeping its value");
    return false;
}

template <class A>
bool JsonReader<A>::ReadOtherInteger(Value json, JsonKind kind, int64_t min, int64_t max, int64_t& out) {
    if (kind == JsonKind::Unsigned) {
        uint64_t u = A::Unsigned(json);
        if (u > static_cast<uint64_t>(max)) return WrongType(kind, "a whole number in range");
        out = static_cast<int64_t>(u);
        return true;
    }
    if (kind != JsonKind::Integer) return WrongType(kind, "a whole number");
    int64_t n = A::Integer(json);
    if (n < min || n > max) return WrongType(kind, "a whole number in range");
    out = n;
    return true;
}

template <class A>
bool JsonReader<A>::ReadOtherFloat(Value json, JsonKind kind, float& out) {
    double d;
    if (kind == JsonKind::Integer) {
        d = static_cast<double>(A::Integer(json));
    } else if (kind == JsonKind::Unsigned) {
        d = static_cast<double>(A::Unsigned(json));
    } else if (kind == JsonKind::Real) {
        if (!A::RealAsFloat(json, d)) {
            needsDigits = true;
            Fail("a number needs its digits");
            return false;
        }
    } else {
        return WrongType(kind, "a number");
    }
    if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) return WrongType(kind, "a number in range");
    out = static_cast<float>(d);
    return true;
}

template <class A>
bool JsonReader<A>::FindMember(Value object, std::string_view key, Value& out) {
    bool found = false;
    ForEachMember(object, [&](std::string_view name, Value value) {
        if (name != key) return;
        out = value;
        found = true;
    });
    return found;
}

template <class A>
bool JsonReader<A>::InFieldOrder(Value object, const RecordKeys& keys) {
    if (A::MemberCount(object) != keys.names.size()) return false;
    size_t i = 0;
    for (auto it = A::MembersBegin(object), end = A::MembersEnd(object); it != end; ++it, ++i)
        if (!SameKey(A::Key(it), keys.names[i])) return false;
    return true;
}

// Reads each field from the member in its place, for an object written in field order.
template <class A>
class SequentialFieldReader {
public:
    SequentialFieldReader(JsonReader<A>& reader, typename A::MemberIterator member)
        : reader_(reader), member_(member) {}

    template <class F>
    void operator()(const char* key, F& field) {
        typename A::Value value = A::MemberValue(member_);
        ++member_;
        reader_.ReadField(key, value, field);
    }

private:
    JsonReader<A>& reader_;
    typename A::MemberIterator member_;
};

// Reads each field from the slot its key filled.
template <class A>
class RecordFieldReader {
public:
    RecordFieldReader(JsonReader<A>& reader, size_t base) : reader_(reader), base_(base) {}

    template <class F>
    void operator()(const char* key, F& field) {
        // Copied out: reading a nested record grows the slots.
        auto slot = reader_.slots_[base_ + index_++];
        if (slot.present) reader_.ReadField(key, slot.value, field);
    }

private:
    JsonReader<A>& reader_;
    size_t base_;
    size_t index_ = 0;
};

template <class A>
template <Record T>
bool JsonReader<A>::ReadRecord(Value json, T& record) {
    if (JsonKind kind = A::Kind(json); kind != JsonKind::Object) return WrongType(kind, "an object");
    const RecordKeys& keys = KeysOf(record);
    if (InFieldOrder(json, keys)) {
        SequentialFieldReader<A> fields(*this, A::MembersBegin(json));
        record.Fields(fields);
        return true;
    }
    // A run of slots above the enclosing records'; kept between records, so nothing is allocated
    // once the deepest record was seen.
    size_t base = slotsInUse_;
    slotsInUse_ += keys.names.size();
    if (slots_.size() < slotsInUse_) slots_.resize(slotsInUse_);
    for (size_t i = base; i < slotsInUse_; ++i) slots_[i].present = false;
    size_t hint = 0;
    // One pass over the members; a repeated key keeps its last value.
    for (auto it = A::MembersBegin(json), end = A::MembersEnd(json); it != end; ++it) {
        int index = keys.Find(A::Key(it), hint);
        if (index < 0) continue;
        slots_[base + static_cast<size_t>(index)] = {A::MemberValue(it), true};
        hint = static_cast<size_t>(index) + 1;
    }
    RecordFieldReader<A> fields(*this, base);
    record.Fields(fields);
    slotsInUse_ = base;
    return true;
}

template <class A>
template <class F>
bool JsonReader<A>::ReadValue(Value json, JsonKind kind, F& value) {
    if constexpr (std::is_same_v<F, bool>) {
        if (kind != JsonKind::Boolean) return WrongType(kind, "true or false");
        value = A::Boolean(json);
        return true;
    } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
        using I = typename IntegerOf<F>::type;
        int64_t n = 0;
        if (!ReadInteger(json, kind, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), n)) return false;
        value = static_cast<F>(static_cast<I>(n));
        return true;
    } else if constexpr (std::is_same_v<F, float>) {
        return ReadFloat(json, kind, value);
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (kind != JsonKind::String) return WrongType(kind, "a text");
        value.assign(A::String(json));
        return true;
    } else if constexpr (std::is_same_v<F, engine::Vec3> || std::is_same_v<F, engine::Quaternion>) {
        if (kind != JsonKind::Object) return WrongType(kind, "an object");
        Value found[4]{};
        bool present[4] = {false, false, false, false};
        constexpr size_t count = std::is_same_v<F, engine::Quaternion> ? 4 : 3;
        // As written: x, y, z (and w) in order, each once.
        size_t next = 0;
        if (A::MemberCount(json) == count) {
            for (auto it = A::MembersBegin(json), end = A::MembersEnd(json); it != end; ++it, ++next) {
                std::string_view key = A::Key(it);
                if (key.size() != 1 || key[0] != "xyzw"[next]) break;
                found[next] = A::MemberValue(it);
                present[next] = true;
            }
        }
        if (next != count) {
            for (bool& p : present) p = false;
            ForEachMember(json, [&](std::string_view key, Value member) {
                if (key.size() != 1) return;
                int i = key[0] == 'x' ? 0 : key[0] == 'y' ? 1 : key[0] == 'z' ? 2 : key[0] == 'w' ? 3 : -1;
                if (i < 0) return;
                found[i] = member;
                present[i] = true;
            });
        }
        float* targets[4] = {&value.x, &value.y, &value.z, nullptr};
        if constexpr (std::is_same_v<F, engine::Quaternion>) targets[3] = &value.w;
        static constexpr const char* KEYS[4] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < count; ++i) {
            if (Failed() || !present[i]) continue;
            JsonKind componentKind = A::Kind(found[i]);
            if (componentKind == JsonKind::Null) continue;
            SavePath::Step step(path, KEYS[i]);
            ReadFloat(found[i], componentKind, *targets[i]);
        }
        return true;
    } else if constexpr (IsSharedPtr<F>::value) {
        if (kind != JsonKind::Object) return WrongType(kind, "an object");
        // Always a record of its own: a field read never writes through into a record shared
        // with another field.
        using R = typename F::element_type;
        auto fresh = value ? std::make_shared<R>(*value) : std::make_shared<R>();
        ReadRecord(json, *fresh);
        value = std::move(fresh);
        return true;
    } else if constexpr (IsDictionary<F>::value) {
        if (kind != JsonKind::Object) return WrongType(kind, "an object");
        return ReadDictionary(json, value);
    } else if constexpr (List<F>) {
        if (kind != JsonKind::Array) return WrongType(kind, "an array");
        return ReadList(json, value);
    } else if constexpr (Record<F>) {
        return ReadRecord(json, value);
    } else {
        static_assert(sizeof(F) == 0, "this field type has no JSON form");
    }
}

template <class A>
template <class F>
bool JsonReader<A>::ReadList(Value json, F& value) {
    using E = typename F::value_type;
    F result;
    if constexpr (Reservable<F>) result.reserve(A::Size(json));
    size_t i = 0;
    for (auto it = A::Begin(json), end = A::End(json); it != end; ++it) {
        if (Failed()) return false;
        Value element = A::At(it);
        JsonKind kind = A::Kind(element);
        SavePath::Step step(path, i++);
        if (kind == JsonKind::Null) {
            // A missing entry; lists of shared records keep the gap for their integrity pass.
            if constexpr (IsSharedPtr<E>::value) result.push_back(nullptr);
            else Warn("Save field " + path.Text() + " is null; the entry is dropped");
        } else {
            // Read in place: a fresh entry, taken back when its value is not readable.
            result.emplace_back();
            if (!ReadValue(element, kind, result.back())) result.pop_back();
        }
    }
    if (Failed()) return false;
    value = std::move(result);
    return true;
}

template <class A>
template <class F>
bool JsonReader<A>::ReadDictionary(Value json, F& value) {
    using K = typename F::Map::key_type;
    using V = typename F::Map::mapped_type;
    Value keysJson{}, valuesJson{};
    bool hasKeys = FindMember(json, "keys", keysJson);
    bool hasValues = FindMember(json, "values", valuesJson);
    if (hasKeys && hasValues && A::Kind(keysJson) == JsonKind::Array && A::Kind(valuesJson) == JsonKind::Array &&
        A::Size(keysJson) == A::Size(valuesJson)) {
        // Pair by pair: one wrongly typed entry drops its own pair, not the whole save.
        F result;
        size_t i = 0;
        auto valueIt = A::Begin(valuesJson);
        for (auto keyIt = A::Begin(keysJson), end = A::End(keysJson); keyIt != end; ++keyIt, ++valueIt) {
            K key{};
            V entry{};
            Value keyJson = A::At(keyIt), entryJson = A::At(valueIt);
            SavePath::Step step(path, i++);
            bool read = A::Kind(keyJson) != JsonKind::Null && A::Kind(entryJson) != JsonKind::Null &&
                        ReadValue(keyJson, key) && ReadValue(entryJson, entry);
            if (Failed()) return false;
            if (!read) {
                Warn("Save field " + path.Text() + " of keys and values is not readable; the pair is dropped");
            } else if (result.ContainsKey(key)) {
                Fail("An item with the same key has already been added (" + path.Text(1) + ").");
                return false;
            } else {
                result.Set(key, std::move(entry));
            }
        }
        value = std::move(result);
        return true;
    }
    std::vector<K> keys;
    std::vector<V> values;
    for (auto& entry : value.Entries()) {
        keys.push_back(entry.first);
        values.push_back(entry.second);
    }
    if (hasKeys && A::Kind(keysJson) != JsonKind::Null) {
        SavePath::Step step(path, "keys");
        ReadValue(keysJson, keys);
    }
    if (hasValues && A::Kind(valuesJson) != JsonKind::Null) {
        SavePath::Step step(path, "values");
        ReadValue(valuesJson, values);
    }
    if (Failed()) return false;
    if (keys.size() != values.size()) {
        Fail("there are " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size()) +
             " values after deserialization. Make sure that both key and value types are serializable.");
        return false;
    }
    F result;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (result.ContainsKey(keys[i])) {
            Fail("An item with the same key has already been added (" + path.Text() + ").");
            return false;
        }
        result.Set(keys[i], std::move(values[i]));
    }
    value = std::move(result);
    return true;
}

}  // namespace wenlo::save
