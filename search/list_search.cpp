// The scan of a word list through the letter pool, and the draw over what it finds.
#include "search/list_search.h"

#include "search/letter_pool.h"
#include "search/word_list.h"

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto milliseconds = time_point_cast<std::chrono::milliseconds>(now);
    return static_cast<std::uint32_t>((milliseconds - floor<days>(milliseconds)).count());
}

EntryRules::EntryRules(const WordRules& rules)
    : pool_(std::make_unique<LetterPool>(rules.letters, rules.encoding)),
      rules_(rules),
      letters_(pool_->lengthOf(rules.letters)),
      plentiful_(pool_->plentiful()),
      limited_(rules.lengths != LengthLimits{}) {}

EntryRules::EntryRules(EntryRules&&) noexcept = default;
EntryRules::~EntryRules() = default;

// An entry that can be made has no more bytes than the pool, since its letters other than '!'
// come from the pool and a '!' has one byte, the fewest a letter can have.
EntryFilter EntryRules::filter() const {
    return EntryFilter{pool_->usable(), rules_.letters.size()};
}

bool EntryRules::accepts(std::string_view entry) {
    if (entry == rules_.leftOut) return false;
    if (entry.size() > plentiful_ &&
        (pool_->lengthOf(entry) > letters_ || !pool_->canMake(entry))) {
        return false;
    }
    return !limited_ || rules_.lengths.admit(pool_->lengthOf(entry));
}

bool EntryRules::finds(std::string_view entry) {
    if (entry.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
    return filter().passes(entry) && accepts(entry);
}

bool FindEntries(const ListOpener& open, const WordRules& rules, const AcceptWord& found) {
    EntryRules entryRules(rules);
    WordList list = open(entryRules.filter());
    while (const auto entry = list.next()) {
        if (!entryRules.accepts(*entry)) continue;
        if (!found(*entry)) {
            list.checkUnchanged();
            return false;
        }
    }
    return !list.stopped();
}

bool ListHolds(const ListOpener& open, std::string_view entry) {
    EntryFilter filter{ByteSet(), entry.size()};
    for (const char c : entry) filter.allowed.add(static_cast<unsigned char>(c));
    WordList list = open(filter);
    while (const auto next = list.next()) {
        if (*next == entry) {
            list.checkUnchanged();
            return true;
        }
    }
    return false;
}

void SearchWordList(const ListOpener& open, std::string_view typedWord, ListEncoding encoding,
                    int coefficient, SearchRandom& random, const AcceptWord& accept) {
    FindEntries(open, WordRules{typedWord, typedWord, encoding, {}}, [&](std::string_view entry) {
        return !WinsDraw(random, coefficient) || accept(entry);
    });
}
