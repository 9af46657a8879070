// The scan of a word list through the letter pool, and the draw over what it finds.
#include "search/list_search.h"

#include "search/letter_pool.h"
#include "search/word_list.h"

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto milliseconds = time_point_cast<std::chrono::milliseconds>(now);
    return static_cast<std::uint32_t>((milliseconds - floor<days>(milliseconds)).count());
}

void FindEntries(const ListOpener& open, const WordRules& rules, const AcceptWord& found) {
    LetterPool pool(rules.letters, rules.encoding);
    const std::size_t letters = pool.lengthOf(rules.letters);
    const std::size_t plentiful = pool.plentiful();
    const bool limited = rules.lengths != LengthLimits{};
    // The reader drops the entries that hold a byte of no letter in the pool, or more bytes than
    // the pool: one that can be made has no more, since its letters other than '!' come from the
    // pool and a '!' has one byte, the fewest a letter can have.
    WordList list = open(EntryFilter{pool.usable(), rules.letters.size()});
    while (const auto entry = list.next()) {
        if (*entry == rules.leftOut) continue;
        if (entry->size() > plentiful &&
            (pool.lengthOf(*entry) > letters || !pool.canMake(*entry))) {
            continue;
        }
        if (limited && !rules.lengths.admit(pool.lengthOf(*entry))) continue;
        found(*entry);
    }
}

bool ListHolds(const ListOpener& open, std::string_view entry) {
    EntryFilter filter{ByteSet(), entry.size()};
    for (const char c : entry) filter.allowed.add(static_cast<unsigned char>(c));
    WordList list = open(filter);
    bool held = false;
    while (const auto next = list.next()) held = held || *next == entry;
    return held;
}

void SearchWordList(const ListOpener& open, std::string_view typedWord, ListEncoding encoding,
                    int coefficient, SearchRandom& random, const AcceptWord& accept) {
    FindEntries(open, WordRules{typedWord, typedWord, encoding, {}}, [&](std::string_view entry) {
        if (WinsDraw(random, coefficient)) accept(entry);
    });
}
