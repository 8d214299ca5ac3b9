#include "config/BooksGameUtil.h"

#include <vector>

#include "platform/ui/Utf8.h"

namespace wenlo {

namespace {

int Length(const std::u32string& s) { return static_cast<int>(s.size()); }

}  // namespace

void BooksGameUtil::SplitPhrase(std::string_view phrase, int count0, int count1, std::string& word0,
                                std::string& word1) {
    const std::u32string text = engine::DecodeUtf8(phrase);
    // Cut at every single space, so two spaces in a row make an empty word.
    std::vector<std::u32string> words(1);
    for (char32_t c : text) {
        if (c != U' ') {
            words.back() += c;
        } else if (words.size() < MAX_WORDS + 1) {
            words.emplace_back();
        }
    }
    if (words.size() > MAX_WORDS) words.resize(MAX_WORDS);
    const int count = static_cast<int>(words.size());

    std::u32string row0 = words[0];
    std::u32string row1 = count > 1 ? words[1] : std::u32string();
    if (count >= 3) {
        // Word m spans the middle of the phrase; it goes on the first row when most of it lies
        // before the middle. The walk stops at the last kept word, whatever the phrase's length.
        const int h = Length(text) / 2;
        int m = 0, start = 0, end = Length(words[0]);
        while (end < h && m + 1 < count) {
            ++m;
            start = end + 1;
            end += Length(words[static_cast<size_t>(m)]) + 1;
        }
        const int limit = (h - start) > (end - h) ? m + 1 : m;

        int next = 2;
        for (int j = 1; !row1.empty() && j < limit && Length(row0) + Length(row1) + 1 <= count0; ++j) {
            row0 += U' ';
            row0 += row1;
            row1 = next < count ? words[static_cast<size_t>(next++)] : std::u32string();
        }
        while (next < count && Length(row1) + Length(words[static_cast<size_t>(next)]) + 1 <= count1) {
            row1 += U' ';
            row1 += words[static_cast<size_t>(next++)];
        }
    }
    word0 = engine::EncodeUtf8(row0);
    word1 = engine::EncodeUtf8(row1);
}

}  // namespace wenlo
