// The search run over a word list, and the window's entry to it.
#include "search/find_words.h"

#include "search/letter_pool.h"
#include "search/word_list.h"

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto milliseconds = time_point_cast<std::chrono::milliseconds>(now);
    return static_cast<std::uint32_t>((milliseconds - floor<days>(milliseconds)).count());
}

void SearchWordList(const ListOpener& open, std::string_view typedWord, int coefficient,
                    SearchRandom& random, const std::function<void(std::string_view)>& accept) {
    LetterPool pool(typedWord);
    // The reader drops the entries that are too long or hold a letter the pool lacks.
    WordList list = open(EntryFilter{pool.usable(), typedWord.size()});
    while (const auto entry = list.next()) {
        if (*entry == typedWord) continue;
        if (entry->size() > pool.plentiful() && !pool.canMake(*entry)) continue;
        if (WinsDraw(random, coefficient)) accept(*entry);
    }
}

std::vector<std::string> FindWords(int languageIndex, const std::string& typedWord,
                                   int coefficient) {
    SearchRandom random(MillisecondsSinceMidnightUtc());
    std::vector<std::string> accepted;
    SearchWordList(
        [&](const EntryFilter& filter) { return LoadWordList(WordListFor(languageIndex), filter); },
        typedWord, coefficient, random,
        [&](std::string_view word) { accepted.emplace_back(word); });
    return accepted;
}
