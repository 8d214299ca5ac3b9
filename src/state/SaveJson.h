/*
 * Turns a record into compact JSON text by passing visitors through its `Fields` list. WriteJson
 * lends its string to a JsonWriter, WriteRecord runs a RecordWriter over the fields, and
 * WriteValue picks the form by the field's type at compile time, coming back to WriteRecord for
 * nested records. Key names, written keys and constructor defaults are matched by a field's
 * position, so `Fields` must visit the same fields in the same order on every call.
 */
#pragma once
// The save file's JSON form. Every persisted record lists its fields once,
//
//   template <class V> void Fields(V& v) { v("name", name); v("value", value); }
//
// and the writer here and the reader (state/SaveJsonReader.h) both walk that list, so the two can
// never disagree.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "platform/Math.h"
#include "state/JsonText.h"
#include "state/SavePath.h"
#include "state/SerializableDictionary.h"
#include "state/WenloVersionedData.h"

namespace wenlo::save {

struct AnyFieldVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};

// Checks only that the call to `Fields` is well formed. As `Fields` returns plain void, its body
// is not compiled for this test, so a field without a JSON form still passes here and is caught by
// the static_assert in WriteValue.
template <class T>
concept Record = requires(T& t, AnyFieldVisitor& v) { t.Fields(v); };

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<SerializableDictionary<K, V>> : std::true_type {};

// The integer type whose limits bound a value when it is read: PlantReadingAnswerType gives
// int32_t. The bool parameter picks the specialization below, so underlying_type_t is named for
// enums alone.
template <class T, bool = std::is_enum_v<T>>
struct IntegerOf {
    using type = T;
};
template <class T>
struct IntegerOf<T, true> {
    using type = std::underlying_type_t<T>;
};

// Strings are shut out by name because they also offer push_back, clear, begin and end.
template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T& c, typename T::value_type e) {
    c.push_back(std::move(e));
    c.clear();
    c.begin();
    c.end();
};

// Finds the address of the n-th field of a record, to read a field's constructor default.
struct FieldLocator {
    int target;
    int index = 0;
    const void* found = nullptr;
    template <class F>
    void operator()(const char*, F& field) {
        // The index is compared first and then advanced, so target 1 picks the second field.
        // `found` stays null when the record has fewer fields.
        if (index++ == target) found = &field;
    }
};

// Keys are short: compared inline in a few loads that may overlap, never past either end.
[[gnu::always_inline]] inline bool SameKey(std::string_view a, std::string_view b) {
    size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    // `word` is passed only for its type, which sets how many bytes are compared; memcpy allows
    // unaligned addresses.
    auto same = [](const char* p, const char* q, auto word) {
        decltype(word) u, v;
        std::memcpy(&u, p, sizeof u);
        std::memcpy(&v, q, sizeof v);
        return u == v;
    };
    if (n >= 8) {
        // With n = 11 the loop compares bytes 0 to 7 and the last load bytes 3 to 10. With n = 8
        // the loop does not run and the last load covers everything.
        for (size_t i = 0; i + 8 < n; i += 8)
            if (!same(x + i, y + i, uint64_t{})) return false;
        return same(x + n - 8, y + n - 8, uint64_t{});
    }
    // With n = 6 these are bytes 0 to 3 and 2 to 5; with n = 4 the same word is compared twice.
    if (n >= 4) return same(x, y, uint32_t{}) && same(x + n - 4, y + n - 4, uint32_t{});
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// A record's field names in `Fields` order, and each as the writer puts it before its value.
struct RecordKeys {
    // Views of the names given in `Fields`, not copies. KeysOf keeps them until the program ends,
    // so the names must be string literals or live as long.
    std::vector<std::string_view> names;
    std::vector<std::string> quoted;

    // The index of `key`, trying `hint` first since keys usually come in written order; -1 when
    // the record has no such field.
    int Find(std::string_view key, size_t hint) const {
        // A hint past the last field is allowed and just leads to the search.
        if (hint < names.size() && SameKey(names[hint], key)) return static_cast<int>(hint);
        for (size_t i = 0; i < names.size(); ++i)
            if (SameKey(names[i], key)) return static_cast<int>(i);
        return -1;
    }
};

// Fills both lists in step, so one index serves both. The field `ver` is stored in `quoted` as
// "ver": with its quotes and colon, ready to append.
struct KeyCollector {
    RecordKeys& keys;
    template <class F>
    void operator()(const char* key, F&) {
        keys.names.emplace_back(key);
        std::string& quoted = keys.quoted.emplace_back();
        AppendJsonString(quoted, key);
        quoted += ':';
    }
};

// The names never depend on the record's contents, so they are collected once per type.
template <class T>
const RecordKeys& KeysOf(T& record) {
    // The first call for a type walks the record it was given; later calls ignore their argument
    // and return the same table. The static outlives every writer, so RecordWriter can hold a
    // reference to it.
    static const RecordKeys keys = [&record] {
        RecordKeys collected;
        KeyCollector collector{collected};
        record.Fields(collector);
        return collected;
    }();
    return keys;
}

// ---- Writing ----

class JsonWriter {
public:
    std::string text;

    template <Record T>
    void WriteRecord(T& record);

    // `defaultOf` returns a pointer to the field's constructor default, or null. It is called only
    // when a number is not finite.
    template <class F, class Default>
    void WriteValue(F& value, Default&& defaultOf);

    // Where the writer stands in the record tree, so a warning can name the field it concerns.
    SavePath path;

private:
    void WriteFloat(float value, const float* fallback);
    void WriteString(const std::string& value);
    template <class I>
    void WriteInteger(I value);
};

template <Record T>
class RecordWriter {
public:
    RecordWriter(JsonWriter& writer, const RecordKeys& keys) : writer_(writer), keys_(keys) {}

    template <class F>
    void operator()(const char* key, F& field) {
        // The comma goes before each field but the first, so none is left before the closing
        // brace.
        if (index_ > 0) writer_.text += ',';
        writer_.text += keys_.quoted[static_cast<size_t>(index_)];
        SavePath::Step step(writer_.path, key);
        int index = index_;
        // The default is passed as a function, because finding it may mean constructing a whole
        // record.
        writer_.WriteValue(field, [this, index]() { return DefaultOf<F>(index); });
        ++index_;
    }

private:
    template <class F>
    const F* DefaultOf(int index) {
        // Built at the first request and kept for the record's other fields, so a record whose
        // numbers are all finite never pays for it. T must be default constructible.
        if (!defaults_) defaults_ = std::make_unique<T>();
        FieldLocator locator{index};
        defaults_->Fields(locator);
        // The cast holds because the default record is also a T, whose field at this index has the
        // same type F.
        return static_cast<const F*>(locator.found);
    }

    JsonWriter& writer_;
    const RecordKeys& keys_;
    int index_ = 0;
    std::unique_ptr<T> defaults_;
};

template <class I>
void JsonWriter::WriteInteger(I value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and its error code needs no check.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, static_cast<size_t>(result.ptr - buffer));
}

template <Record T>
void JsonWriter::WriteRecord(T& record) {
    // Must come before the fields are walked, so that the `ver` written is the current one. It
    // changes the record itself, which is why the writing functions take a non-const reference.
    if constexpr (std::is_base_of_v<WenloVersionedData, T>) record.ver = record.GetCurrentVersion();
    text += '{';
    RecordWriter<T> fields(*this, KeysOf(record));
    record.Fields(fields);
    text += '}';
}

// For list elements and dictionary entries, which have no constructor default of their own. The
// const void* result makes WriteValue pass a null fallback, and WriteFloat then writes 0 for a
// number that is not finite.
inline auto NoDefault() {
    return []() -> const void* { return nullptr; };
}

template <class F, class Default>
void JsonWriter::WriteValue(F& value, Default&& defaultOf) {
    using Fallback = decltype(defaultOf());
    auto fallbackPtr = [&]() -> const F* {
        if constexpr (std::is_same_v<Fallback, const F*>) return defaultOf();
        else return nullptr;
    };
    // Tested before the integral case, which would also accept bool.
    if constexpr (std::is_same_v<F, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<F>) {
        // Enums are saved by number, PlantReadingAnswerType::No as 1, so renumbering an enum
        // changes what existing saves mean.
        WriteInteger(static_cast<std::underlying_type_t<F>>(value));
    } else if constexpr (std::is_integral_v<F>) {
        WriteInteger(value);
    } else if constexpr (std::is_same_v<F, float>) {
        if (std::isfinite(value)) {
            AppendJsonFloat(text, value);
        } else {
            WriteFloat(value, fallbackPtr());
        }
    } else if constexpr (std::is_same_v<F, std::string>) {
        WriteString(value);
    } else if constexpr (std::is_same_v<F, engine::Vec3>) {
        // The default is fetched once if any component is not finite, but WriteFloat uses it only
        // for those that need it: with y NaN, x and z keep their own values.
        const engine::Vec3* d = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)
                                    ? nullptr
                                    : fallbackPtr();
        text += std::string_view("{\"x\":");
        WriteFloat(value.x, d ? &d->x : nullptr);
        text += std::string_view(",\"y\":");
        WriteFloat(value.y, d ? &d->y : nullptr);
        text += std::string_view(",\"z\":");
        WriteFloat(value.z, d ? &d->z : nullptr);
        text += '}';
    } else if constexpr (std::is_same_v<F, engine::Quaternion>) {
        bool finite = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
                      std::isfinite(value.w);
        const engine::Quaternion* d = finite ? nullptr : fallbackPtr();
        text += std::string_view("{\"x\":");
        WriteFloat(value.x, d ? &d->x : nullptr);
        text += std::string_view(",\"y\":");
        WriteFloat(value.y, d ? &d->y : nullptr);
        text += std::string_view(",\"z\":");
        WriteFloat(value.z, d ? &d->z : nullptr);
        text += std::string_view(",\"w\":");
        WriteFloat(value.w, d ? &d->w : nullptr);
        text += '}';
    } else if constexpr (IsSharedPtr<F>::value) {
        // A record field that holds no record is written as a default record.
        if (value) {
            WriteRecord(*value);
        } else {
            // This also covers null entries in a list, so the text never holds a null and reading
            // it back gives an object there. WriteRecord needs a named record because it may set
            // the version.
            typename F::element_type empty;
            WriteRecord(empty);
        }
    } else if constexpr (IsDictionary<F>::value) {
        // Two parallel arrays: a to 1 and b to 2 becomes {"keys":["a","b"],"values":[1,2]}. The
        // reader pairs them by position, so both loops must walk the entries in the same order.
        text += std::string_view("{\"keys\":[");
        bool first = true;
        for (auto& entry : value.Entries()) {
            if (!first) text += ',';
            first = false;
            // The copy drops any const from the key's type, which would otherwise match none of
            // the type tests above.
            auto key = entry.first;
            WriteValue(key, NoDefault());
        }
        text += std::string_view("],\"values\":[");
        first = true;
        for (auto& entry : value.Entries()) {
            if (!first) text += ',';
            first = false;
            WriteValue(entry.second, NoDefault());
        }
        text += std::string_view("]}");
    } else if constexpr (List<F>) {
        text += '[';
        size_t i = 0;
        for (auto& element : value) {
            if (i > 0) text += ',';
            // The index becomes part of the path, so a warning tells which element it means.
            SavePath::Step step(path, i);
            WriteValue(element, NoDefault());
            ++i;
        }
        text += ']';
    } else if constexpr (Record<F>) {
        WriteRecord(value);
    } else {
        // The condition depends on F, so it fails only when this branch is compiled for a real
        // field type.
        static_assert(sizeof(F) == 0, "this field type has no JSON form");
    }
}

// Replaces `out` with the record's text, keeping its storage: a large save written again
// touches no fresh memory.
template <Record T>
void WriteJson(T& record, std::string& out) {
    JsonWriter writer;
    // `out` has given up its text until the end, so it must not be a field of the record being
    // written.
    writer.text = std::move(out);
    writer.text.clear();
    writer.WriteRecord(record);
    out = std::move(writer.text);
}

template <Record T>
std::string ToJson(T& record) {
    std::string text;
    WriteJson(record, text);
    return text;
}

}  // namespace wenlo::save
