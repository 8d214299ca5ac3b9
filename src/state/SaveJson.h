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

template <class T, bool = std::is_enum_v<T>>
struct IntegerOf {
    using type = T;
};
template <class T>
struct IntegerOf<T, true> {
    using type = std::underlying_type_t<T>;
};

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
        if (index++ == target) found = &field;
    }
};

// ---- Writing ----

class JsonWriter {
public:
    std::string text;

    template <Record T>
    void WriteRecord(T& record);

    template <class F, class Default>
    void WriteValue(F& value, Default&& defaultOf);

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
    explicit RecordWriter(JsonWriter& writer) : writer_(writer) {}

    template <class F>
    void operator()(const char* key, F& field) {
        if (index_ > 0) writer_.text += ',';
        AppendJsonString(writer_.text, key);
        writer_.text += ':';
        writer_.path.Push(key);
        int index = index_;
        writer_.WriteValue(field, [this, index]() { return DefaultOf<F>(index); });
        writer_.path.Pop();
        ++index_;
    }

private:
    template <class F>
    const F* DefaultOf(int index) {
        if (!defaults_) defaults_ = std::make_unique<T>();
        FieldLocator locator{index};
        defaults_->Fields(locator);
        return static_cast<const F*>(locator.found);
    }

    JsonWriter& writer_;
    int index_ = 0;
    std::unique_ptr<T> defaults_;
};

template <class I>
void JsonWriter::WriteInteger(I value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, static_cast<size_t>(result.ptr - buffer));
}

template <Record T>
void JsonWriter::WriteRecord(T& record) {
    if constexpr (std::is_base_of_v<WenloVersionedData, T>) record.ver = record.GetCurrentVersion();
    text += '{';
    RecordWriter<T> fields(*this);
    record.Fields(fields);
    text += '}';
}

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
    if constexpr (std::is_same_v<F, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<F>) {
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
        const engine::Vec3* d = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)
                                    ? nullptr
                                    : fallbackPtr();
        text += "{\"x\":";
        WriteFloat(value.x, d ? &d->x : nullptr);
        text += ",\"y\":";
        WriteFloat(value.y, d ? &d->y : nullptr);
        text += ",\"z\":";
        WriteFloat(value.z, d ? &d->z : nullptr);
        text += '}';
    } else if constexpr (std::is_same_v<F, engine::Quaternion>) {
        bool finite = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
                      std::isfinite(value.w);
        const engine::Quaternion* d = finite ? nullptr : fallbackPtr();
        text += "{\"x\":";
        WriteFloat(value.x, d ? &d->x : nullptr);
        text += ",\"y\":";
        WriteFloat(value.y, d ? &d->y : nullptr);
        text += ",\"z\":";
        WriteFloat(value.z, d ? &d->z : nullptr);
        text += ",\"w\":";
        WriteFloat(value.w, d ? &d->w : nullptr);
        text += '}';
    } else if constexpr (IsSharedPtr<F>::value) {
        // A record field that holds no record is written as a default record.
        if (value) {
            WriteRecord(*value);
        } else {
            typename F::element_type empty;
            WriteRecord(empty);
        }
    } else if constexpr (IsDictionary<F>::value) {
        text += "{\"keys\":[";
        bool first = true;
        for (auto& entry : value.Entries()) {
            if (!first) text += ',';
            first = false;
            auto key = entry.first;
            WriteValue(key, NoDefault());
        }
        text += "],\"values\":[";
        first = true;
        for (auto& entry : value.Entries()) {
            if (!first) text += ',';
            first = false;
            WriteValue(entry.second, NoDefault());
        }
        text += "]}";
    } else if constexpr (List<F>) {
        text += '[';
        size_t i = 0;
        for (auto& element : value) {
            if (i > 0) text += ',';
            path.PushIndex(i);
            WriteValue(element, NoDefault());
            path.Pop();
            ++i;
        }
        text += ']';
    } else if constexpr (Record<F>) {
        WriteRecord(value);
    } else {
        static_assert(sizeof(F) == 0, "this field type has no JSON form");
    }
}

template <Record T>
std::string ToJson(T& record) {
    JsonWriter writer;
    writer.WriteRecord(record);
    return std::move(writer.text);
}

}  // namespace wenlo::save
