// The search run over a word list, and the window's entry to it.
#include "search/find_words.h"

#include <chrono>

#include "search/letter_pool.h"

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    return static_cast<std::uint32_t>((now - floor<days>(now)).count());
}

void SearchWordList(WordList& list, std::string_view typedWord, int coefficient,
                    SearchRandom& random, const std::function<void(std::string_view)>& accept) {
    LetterPool pool(typedWord);
    // The reader already drops entries that are too long or hold a letter the pool lacks.
    const ByteSet usable = pool.usable();
    while (const auto entry = list.next(usable, typedWord.size())) {
        if (*entry == typedWord) continue;
        if (entry->size() > pool.plentiful() && !pool.canMake(*entry)) continue;
        const auto draw = static_cast<int>(random() % 100);
        if (draw <= coefficient) accept(*entry);
    }
}

std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient) {
    SearchRandom random(MillisecondsSinceMidnightUtc());
    WordList list = LoadWordList(WordListFor(languageIndex));
    std::vector<std::string> accepted;
    SearchWordList(list, typedWord, coefficient, random,
                   [&](std::string_view word) { accepted.emplace_back(word); });
    return accepted;
}
