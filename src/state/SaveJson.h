#pragma once
// The save file's JSON form. Every persisted record lists its fields once,
//
//   template <class V> void Fields(V& v) { v("name", name); v("value", value); }
//
// and the writer and the reader below both walk that list, so the two can never disagree.
// Include this only in .cpp files: it brings in the JSON library.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "platform/Math.h"
#include "state/JsonText.h"
#include "state/SerializableDictionary.h"
#include "state/WenloVersionedData.h"

namespace wenlo::save {

using Json = nlohmann::json;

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

std::string JoinPath(const std::vector<std::string>& path);

// ---- Writing ----

class JsonWriter {
public:
    std::string text;

    template <Record T>
    void WriteRecord(T& record);

    template <class F, class Default>
    void WriteValue(F& value, Default&& defaultOf);

    void PushPath(std::string segment) { path_.push_back(std::move(segment)); }
    void PopPath() { path_.pop_back(); }

private:
    void WriteFloat(float value, const float* fallback);
    void WriteString(const std::string& value);

    std::vector<std::string> path_;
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
        writer_.PushPath(key);
        int index = index_;
        writer_.WriteValue(field, [this, index]() { return DefaultOf<F>(index); });
        writer_.PopPath();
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
        text += std::to_string(static_cast<std::underlying_type_t<F>>(value));
    } else if constexpr (std::is_integral_v<F>) {
        text += std::to_string(value);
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
            // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + a temporary string.
            std::string segment = "[";
            segment += std::to_string(i);
            segment += ']';
            PushPath(std::move(segment));
            WriteValue(element, NoDefault());
            PopPath();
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

// ---- Reading ----

class JsonReader {
public:
    // Set once the text is unreadable as a whole (a broken dictionary); every later step stops.
    std::string error;
    bool Failed() const { return !error.empty(); }
    void Fail(std::string message) {
        if (error.empty()) error = std::move(message);
    }

    template <Record T>
    bool ReadRecord(const Json& json, T& record);

    // Applies the value when it has the field's type; otherwise warns and leaves it. Returns
    // whether the value was taken.
    template <class F>
    bool ReadValue(const Json& json, F& value);

    void PushPath(std::string segment) { path_.push_back(std::move(segment)); }
    void PopPath() { path_.pop_back(); }

private:
    bool WrongType(const Json& json, const char* expected);
    bool ReadInteger(const Json& json, int64_t min, int64_t max, int64_t& out);
    bool ReadFloat(const Json& json, float& out);

    std::vector<std::string> path_;
};

template <Record T>
class RecordReader {
public:
    RecordReader(JsonReader& reader, const Json& object) : reader_(reader), object_(object) {}

    template <class F>
    void operator()(const char* key, F& field) {
        if (reader_.Failed()) return;
        auto it = object_.find(key);
        // A JSON null counts as absent.
        if (it == object_.end() || it->is_null()) return;
        reader_.PushPath(key);
        reader_.ReadValue(*it, field);
        reader_.PopPath();
    }

private:
    JsonReader& reader_;
    const Json& object_;
};

template <Record T>
bool JsonReader::ReadRecord(const Json& json, T& record) {
    if (!json.is_object()) return WrongType(json, "an object");
    RecordReader<T> fields(*this, json);
    record.Fields(fields);
    return true;
}

template <class F>
bool JsonReader::ReadValue(const Json& json, F& value) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!json.is_boolean()) return WrongType(json, "true or false");
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
        using I = typename IntegerOf<F>::type;
        int64_t n;
        if (!ReadInteger(json, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), n)) return false;
        value = static_cast<F>(static_cast<I>(n));
        return true;
    } else if constexpr (std::is_same_v<F, float>) {
        return ReadFloat(json, value);
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!json.is_string()) return WrongType(json, "a text");
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<F, engine::Vec3> || std::is_same_v<F, engine::Quaternion>) {
        if (!json.is_object()) return WrongType(json, "an object");
        auto component = [&](const char* key, float& target) {
            auto it = json.find(key);
            if (it == json.end() || it->is_null()) return;
            PushPath(key);
            ReadFloat(*it, target);
            PopPath();
        };
        component("x", value.x);
        component("y", value.y);
        component("z", value.z);
        if constexpr (std::is_same_v<F, engine::Quaternion>) component("w", value.w);
        return true;
    } else if constexpr (IsSharedPtr<F>::value) {
        if (!json.is_object()) return WrongType(json, "an object");
        // Always a record of its own: a field read never writes through into a record shared
        // with another field.
        using R = typename F::element_type;
        auto fresh = value ? std::make_shared<R>(*value) : std::make_shared<R>();
        ReadRecord(json, *fresh);
        value = std::move(fresh);
        return true;
    } else if constexpr (IsDictionary<F>::value) {
        if (!json.is_object()) return WrongType(json, "an object");
        using K = typename F::Map::key_type;
        using V = typename F::Map::mapped_type;
        auto keysIt = json.find("keys");
        auto valuesIt = json.find("values");
        if (keysIt != json.end() && valuesIt != json.end() && keysIt->is_array() && valuesIt->is_array() &&
            keysIt->size() == valuesIt->size()) {
            // Pair by pair: one wrongly typed entry drops its own pair, not the whole save.
            F result;
            for (size_t i = 0; i < keysIt->size(); ++i) {
                K key{};
                V entry{};
                PushPath("[" + std::to_string(i) + "]");
                bool read = !(*keysIt)[i].is_null() && !(*valuesIt)[i].is_null() && ReadValue((*keysIt)[i], key) &&
                            ReadValue((*valuesIt)[i], entry);
                if (Failed()) return false;
                if (!read) {
                    engine::LogWarning("Save field " + JoinPath(path_) + " of keys and values is not readable; the pair is dropped");
                } else if (result.ContainsKey(key)) {
                    PopPath();
                    Fail("An item with the same key has already been added (" + JoinPath(path_) + ").");
                    return false;
                } else {
                    result.Set(key, std::move(entry));
                }
                PopPath();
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
        if (auto it = json.find("keys"); it != json.end() && !it->is_null()) {
            PushPath("keys");
            ReadValue(*it, keys);
            PopPath();
        }
        if (auto it = json.find("values"); it != json.end() && !it->is_null()) {
            PushPath("values");
            ReadValue(*it, values);
            PopPath();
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
                Fail("An item with the same key has already been added (" + JoinPath(path_) + ").");
                return false;
            }
            result.Set(keys[i], std::move(values[i]));
        }
        value = std::move(result);
        return true;
    } else if constexpr (List<F>) {
        if (!json.is_array()) return WrongType(json, "an array");
        using E = typename F::value_type;
        F result;
        size_t i = 0;
        for (auto& element : json) {
            if (Failed()) return false;
            PushPath("[" + std::to_string(i++) + "]");
            if (element.is_null()) {
                // A missing entry; lists of shared records keep the gap for their integrity pass.
                if constexpr (IsSharedPtr<E>::value) result.push_back(nullptr);
                else engine::LogWarning("Save field " + JoinPath(path_) + " is null; the entry is dropped");
            } else {
                E fresh{};
                if (ReadValue(element, fresh)) result.push_back(std::move(fresh));
            }
            PopPath();
        }
        if (Failed()) return false;
        value = std::move(result);
        return true;
    } else if constexpr (Record<F>) {
        return ReadRecord(json, value);
    } else {
        static_assert(sizeof(F) == 0, "this field type has no JSON form");
    }
}

// Parses a whole JSON text. Real numbers are taken from their digits as 32-bit values, since
// going through a double first rounds a few of them to the neighbouring float.
bool ParseJson(std::string_view text, Json& out, std::string& error);

// Parses `text` completely and reads it into `record`. On failure returns false with the
// reason in `error`; the record may then hold part of the text, so read into a fresh one.
template <Record T>
bool FromJson(std::string_view text, T& record, std::string& error) {
    Json json;
    if (!ParseJson(text, json, error)) return false;
    if (!json.is_object()) {
        error = std::string("the text is ") + json.type_name() + ", not a JSON object";
        return false;
    }
    JsonReader reader;
    reader.ReadRecord(json, record);
    if (reader.Failed()) {
        error = reader.error;
        return false;
    }
    return true;
}

}  // namespace wenlo::save
