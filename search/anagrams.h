// Anagrams: the sets of list words whose letters together are exactly a pool's letters, found
// over the words of the list that the pool can make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/length_limits.h"
#include "search/list_encoding.h"
#include "search/list_search.h"

// What sets a search for anagrams reports, in the list's encoding.
struct AnagramQuery {
    std::size_t maxWords = SIZE_MAX;
    // When not empty, only the sets that hold this word, one the finder holds.
    std::string containing;
    // The typed words: the set of exactly these is never reported, as the word search never
    // reports the typed word.
    std::vector<std::string> leftOut;
};

// Where the sets go. found gets a set's words in list order and returns false to end the search;
// keepGoing is asked every few thousand steps of the search, and ends it too by returning false.
struct AnagramSink {
    std::function<bool(std::span<const std::string_view>)> found;
    std::function<bool()> keepGoing = [] { return true; };
};

class AnagramFinder {
public:
    // Reads the list once: its entries that can be made from letters, with lengths within the
    // limits, each taken once however often the list holds it. An entry of no letters, or one
    // with a '!', stands in no set, and a pool with a '!' makes none.
    AnagramFinder(const ListOpener& open, std::string_view letters, ListEncoding encoding,
                  const LengthLimits& lengths = {});
    AnagramFinder(AnagramFinder&&) noexcept;
    AnagramFinder& operator=(AnagramFinder&&) noexcept;
    ~AnagramFinder();

    // True when word is among the entries read.
    bool holds(std::string_view word) const;

    // Calls sink.found with every set of at most query.maxWords of the words read (a word may
    // stand in a set more than once) whose letters together are exactly the pool's, each set
    // once, in this order: sets of fewer words first; sets of as many words in the list order
    // of their first words, then of their second, and so on; a set's words in list order. Each
    // set found draws once, as an entry of the word search does, and is reported when it wins.
    // Returns false when the sink ended the search.
    bool find(const AnagramQuery& query, int coefficient, SearchRandom& random,
              const AnagramSink& sink) const;

private:
    struct Tables;
    class SetSearch;

    std::unique_ptr<Tables> tables_;
};
