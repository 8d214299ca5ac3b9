#pragma once
#include <string>
#include <string_view>

namespace wenlo {

class BooksGameUtil {
public:
    // Splits a phrase into two rows of at most count0 and count1 characters (code points):
    // the words before the phrase's middle go to the first row, the rest to the second, and
    // words that fit on neither are dropped. Only the first six words are ever used, and a
    // phrase of one or two words puts one on each row whatever their lengths.
    static void SplitPhrase(std::string_view phrase, int count0, int count1, std::string& word0, std::string& word1);

    static constexpr int MAX_WORDS = 6;
};

}  // namespace wenlo
