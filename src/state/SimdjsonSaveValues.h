#pragma once
// The save reader's view of simdjson's DOM: the fast reading, where the platform has simdjson.
//
// It walks the parsed document's tape directly (simdjson's documented layout: one 64-bit word
// per value, its kind in the top byte; numbers take a second word; an array or object word
// holds the index just past its closing word; a string word holds the offset of its 32-bit
// length and bytes). Through `dom::element` every step went through checked, out-of-line calls.
#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "state/JsonKind.h"

namespace wenlo::save {

struct SimdjsonSaveValues {
    // The document a value lives in.
    struct Tape {
        const uint64_t* words = nullptr;
        const uint8_t* strings = nullptr;
    };
    // A value's first word; null for none.
    struct Value {
        const uint64_t* word = nullptr;
        const Tape* tape = nullptr;
    };

    // The root of a document `parser` has just parsed.
    static Tape TapeOf(const simdjson::dom::parser& parser) {
        return {parser.doc.tape.get(), parser.doc.string_buf.get()};
    }
    static Value Root(const Tape& tape) { return {tape.words + 1, &tape}; }

    [[gnu::always_inline]] static JsonKind Kind(Value v) { return KINDS[Type(v.word) & 0x7F]; }
    static bool Boolean(Value v) { return Type(v.word) == 't'; }
    static int64_t Integer(Value v) { return static_cast<int64_t>(v.word[1]); }
    static uint64_t Unsigned(Value v) { return v.word[1]; }
    // The real number as the reference reading settles it from its digits, or false when the
    // double simdjson made lies exactly halfway between two 32-bit values: the digits decide.
    // Any other double falls on the same side of every midpoint as the digits it came from.
    [[gnu::always_inline]] static bool RealAsFloat(Value v, double& out) {
        uint64_t bits = v.word[1];
        double d;
        std::memcpy(&d, &bits, sizeof d);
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
    static std::string_view String(Value v) { return StringAt(v.tape, *v.word); }

    // An array's elements, and an object's members (a key word, then its value).
    struct Iterator {
        const uint64_t* word;
        const Tape* tape;
        bool operator!=(const Iterator& other) const { return word != other.word; }
        [[gnu::always_inline]] Iterator& operator++() {
            word = After(word, tape);
            return *this;
        }
    };
    struct MemberIterator {
        const uint64_t* word;
        const Tape* tape;
        bool operator!=(const MemberIterator& other) const { return word != other.word; }
        [[gnu::always_inline]] MemberIterator& operator++() {
            word = After(word + 1, tape);
            return *this;
        }
    };
    using ArrayIterator = Iterator;

    static size_t Size(Value array);
    static ArrayIterator Begin(Value array) { return {array.word + 1, array.tape}; }
    static ArrayIterator End(Value array) { return {Closing(array), array.tape}; }
    static Value At(ArrayIterator it) { return {it.word, it.tape}; }

    // Saturates at 0xFFFFFF, far above any record's field count.
    static size_t MemberCount(Value object) { return static_cast<size_t>((*object.word >> 32) & 0xFFFFFF); }
    static MemberIterator MembersBegin(Value object) { return {object.word + 1, object.tape}; }
    static MemberIterator MembersEnd(Value object) { return {Closing(object), object.tape}; }
    static std::string_view Key(MemberIterator it) { return StringAt(it.tape, *it.word); }
    static Value MemberValue(MemberIterator it) { return {it.word + 1, it.tape}; }

private:
    [[gnu::always_inline]] static unsigned Type(const uint64_t* word) { return static_cast<unsigned>(*word >> 56); }
    // The word past the value at `word`.
    [[gnu::always_inline]] static const uint64_t* After(const uint64_t* word, const Tape* tape) {
        switch (Type(word)) {
            case '[':
            case '{': return tape->words + static_cast<uint32_t>(*word);
            case 'l':
            case 'u':
            case 'd': return word + 2;
            default: return word + 1;
        }
    }
    // The closing word of an array or object.
    static const uint64_t* Closing(Value container) {
        return container.tape->words + static_cast<uint32_t>(*container.word) - 1;
    }
    [[gnu::always_inline]] static std::string_view StringAt(const Tape* tape, uint64_t word) {
        const uint8_t* at = tape->strings + (word & simdjson::internal::JSON_VALUE_MASK);
        uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }

    static constexpr std::array<JsonKind, 128> KINDS = [] {
        std::array<JsonKind, 128> kinds{};
        kinds['t'] = JsonKind::Boolean;
        kinds['f'] = JsonKind::Boolean;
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
