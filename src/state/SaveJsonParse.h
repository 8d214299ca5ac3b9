#pragma once
// From a save text to its record. Where the platform has simdjson (WENLO_SAVE_SIMDJSON) it
// parses; any text it refuses or cannot settle is read again by nlohmann, the reference, so the
// outcome and the messages never depend on the platform.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "state/NlohmannSaveValues.h"
#include "state/SaveJsonReader.h"
#ifdef WENLO_SAVE_SIMDJSON
#include "state/SimdjsonSaveValues.h"
#endif

namespace wenlo::save {

// Reads a parsed root into `record`; nothing when the reading must be left to the reference.
template <class A, Record T>
std::optional<bool> ReadParsed(typename A::Value root, T& record, std::string& error) {
    if (A::Kind(root) != JsonKind::Object) {
        error = std::string("the text is ") + KindName(A::Kind(root)) + ", not a JSON object";
        return false;
    }
    JsonReader<A> reader;
    reader.ReadRecord(root, record);
    if (reader.needsDigits) return std::nullopt;
    for (const std::string& warning : reader.warnings) engine::LogWarning(warning);
    if (reader.Failed()) {
        error = reader.error;
        return false;
    }
    return true;
}

template <Record T>
bool FromJsonReference(std::string_view text, T& record, std::string& error) {
    Json json;
    if (!ParseJson(text, json, error)) return false;
    return *ReadParsed<NlohmannSaveValues>(&json, record, error);
}

#ifdef WENLO_SAVE_SIMDJSON
// Nothing when simdjson refuses the text (not JSON, nested past its depth, a number past 64 bits
// or a double's range), or a real number needs its digits: the reference decides those.
template <Record T>
std::optional<bool> FromJsonFast(std::string_view text, T& record, std::string& error) {
    simdjson::dom::parser parser;
    if (parser.parse(text.data(), text.size()).error() != simdjson::SUCCESS) return std::nullopt;
    SimdjsonSaveValues::Tape tape = SimdjsonSaveValues::TapeOf(parser);
    return ReadParsed<SimdjsonSaveValues>(SimdjsonSaveValues::Root(tape), record, error);
}
#endif

// Parses `text` completely and reads it into `record`. On failure returns false with the
// reason in `error`; the record may then hold part of the text, so read into a fresh one.
template <Record T>
bool FromJson(std::string_view text, T& record, std::string& error) {
#ifdef WENLO_SAVE_SIMDJSON
    // A fast read given up halfway leaves only values the same text sets again.
    if (std::optional<bool> read = FromJsonFast(text, record, error)) return *read;
#endif
    return FromJsonReference(text, record, error);
}

}  // namespace wenlo::save
