// The anagram search: a depth-first walk over the words a pool can make, in list order, with
// their letters counted in packed fields so that a word is tried against what is left at once.
#include "search/anagrams.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "search/guarded_fields.h"
#include "search/letter_pool.h"

namespace {

using Lane = std::uint64_t;

// An invariant the search relies on, checked in every build: each check stands where a step
// costs far more than it.
void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(std::string("anagram search: ") + what);
}

Lane Mix(Lane h) {
    h ^= h >> 31;
    h *= 0x9e3779b97f4a7c15u;
    return h ^ (h >> 29);
}

// The lane layout. The pool's letters are counted in guarded fields (guarded_fields.h) packed
// into 64-bit lanes, a field for each distinct letter, wide enough for its count in the pool and
// its guard; no field straddles two lanes. What is left of the pool holds count + guard in each
// field, a word just its counts.
//
// No field borrows from the next, whether the word fits or not: every word read has no more of a
// letter than the pool (the reader keeps only words the pool can make; WordTable::add checks
// it), and the guard stands above the pool's count, so count + guard - the word's count stays
// above zero even where none of the letter is left. What is left after a word that fits is
// again count + guard in each field, ready for the next word, and two multisets of letters are
// equal exactly when their lanes are.
struct LaneLayout {
    std::size_t lanes = 0;
    std::vector<GuardedFields<Lane>> fields;  // a lane's guards and lowest bits
    std::vector<unsigned> laneOf;             // by distinct letter
    std::vector<unsigned> shiftOf;

    // counts[f]: how often the f-th distinct letter stands in the pool.
    explicit LaneLayout(const std::vector<std::uint32_t>& counts) {
        unsigned shift = 64;
        for (const std::uint32_t count : counts) {
            const unsigned width = GuardedFieldWidth(count);
            if (shift + width > 64) {
                ++lanes;
                fields.emplace_back();
                shift = 0;
            }
            laneOf.push_back(static_cast<unsigned>(lanes - 1));
            shiftOf.push_back(shift);
            fields.back().guards |= Lane{1} << (shift + width - 1);
            fields.back().ones |= Lane{1} << shift;
            shift += width;
        }
    }

    // The lanes with every guard standing and no letter counted.
    std::vector<Lane> guards() const {
        std::vector<Lane> lanesOf;
        for (const auto& lane : fields) lanesOf.push_back(lane.guards);
        return lanesOf;
    }

    bool fits(const Lane* left, const Lane* word) const {
        for (std::size_t l = 0; l < lanes; ++l) {
            if (!fields[l].fits(left[l], word[l])) return false;
        }
        return true;
    }

    void subtract(const Lane* left, const Lane* word, Lane* rest) const {
        for (std::size_t l = 0; l < lanes; ++l) rest[l] = left[l] - word[l];
    }

    Lane hash(const Lane* key) const {
        Lane h = 0;
        for (std::size_t l = 0; l < lanes; ++l) h = Mix(h ^ key[l]);
        return h;
    }
};

// The word table: the words read, in list order, each with its letters' number, counts, the
// guards of the letters it has, and the longest word at or after it.
struct WordTable {
    std::size_t lanes = 0;
    std::vector<std::string> text;
    std::vector<std::uint32_t> length;
    std::vector<Lane> counts;
    std::vector<Lane> present;
    std::vector<std::uint32_t> longestFrom;
    std::uint32_t shortest = 0;

    const Lane* countsOf(std::uint32_t word) const { return &counts[word * lanes]; }
    const Lane* presentOf(std::uint32_t word) const { return &present[word * lanes]; }

    std::int64_t indexOf(std::string_view word) const {
        const auto found = std::find(text.begin(), text.end(), word);
        return found == text.end() ? -1 : found - text.begin();
    }

    // letters: the pool's distinct letters in order; pool: the pool as lanes.
    void add(std::string_view entry, const std::u32string& entryLetters,
             const std::u32string& letters, const LaneLayout& layout,
             const std::vector<Lane>& pool) {
        Require(!entryLetters.empty(), "a word of no letters");
        const std::size_t at = counts.size();
        counts.resize(at + lanes);
        for (const char32_t c : entryLetters) {
            const auto f = static_cast<std::size_t>(
                std::lower_bound(letters.begin(), letters.end(), c) - letters.begin());
            Require(f < letters.size() && letters[f] == c, "a word's letter is not the pool's");
            counts[at + layout.laneOf[f]] += Lane{1} << layout.shiftOf[f];
        }
        Require(layout.fits(pool.data(), &counts[at]), "a word has more of a letter than the pool");
        for (std::size_t l = 0; l < lanes; ++l) {
            present.push_back(layout.fields[l].nonzero(counts[at + l]));
        }
        text.emplace_back(entry);
        length.push_back(static_cast<std::uint32_t>(entryLetters.size()));
    }

    void finish() {
        longestFrom.assign(text.size() + 1, 0);
        for (std::size_t word = text.size(); word-- > 0;) {
            longestFrom[word] = std::max(longestFrom[word + 1], length[word]);
        }
        shortest = text.empty() ? 0 : *std::min_element(length.begin(), length.end());
    }
};

// The group index: words of the same letters form a group, found by the lanes of its letters
// with guards, as what is left of a pool is held. The table holds group + 1 in open addressing,
// 0 for none.
struct GroupIndex {
    std::vector<Lane> keys;
    std::vector<std::uint32_t> start;    // group g's words: members[start[g], start[g + 1])
    std::vector<std::uint32_t> members;  // in list order within a group
    std::vector<std::uint32_t> groupOfWord;
    std::vector<std::uint32_t> table;

    std::size_t size(std::uint32_t group) const { return start[group + 1] - start[group]; }

    // The group of words whose letters are exactly those left, or -1 when there is none.
    std::int64_t groupOf(const Lane* left, const LaneLayout& layout) const {
        const std::size_t lanes = layout.lanes;
        const std::size_t mask = table.size() - 1;
        for (std::size_t slot = layout.hash(left) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = table[slot];
            if (entry == 0) return -1;
            if (std::equal(left, left + lanes, &keys[(entry - 1) * lanes])) return entry - 1;
        }
    }

    void build(const WordTable& words, const LaneLayout& layout) {
        const std::size_t lanes = layout.lanes;
        std::unordered_map<Lane, std::vector<std::uint32_t>> byHash;
        std::vector<std::vector<std::uint32_t>> groups;
        std::vector<Lane> key(lanes);
        for (std::uint32_t word = 0; word < words.text.size(); ++word) {
            for (std::size_t l = 0; l < lanes; ++l) {
                key[l] = words.countsOf(word)[l] + layout.fields[l].guards;
            }
            auto& candidates = byHash[layout.hash(key.data())];
            const auto same = std::find_if(candidates.begin(), candidates.end(), [&](auto g) {
                return std::equal(key.begin(), key.end(), &keys[g * lanes]);
            });
            if (same != candidates.end()) {
                groups[*same].push_back(word);
                continue;
            }
            candidates.push_back(static_cast<std::uint32_t>(groups.size()));
            groups.push_back({word});
            keys.insert(keys.end(), key.begin(), key.end());
        }
        groupOfWord.resize(words.text.size());
        for (const auto& group : groups) {
            for (const std::uint32_t word : group) {
                groupOfWord[word] = static_cast<std::uint32_t>(start.size());
            }
            start.push_back(static_cast<std::uint32_t>(members.size()));
            members.insert(members.end(), group.begin(), group.end());
        }
        start.push_back(static_cast<std::uint32_t>(members.size()));
        table.assign(std::bit_ceil(2 * groups.size() + 1), 0);
        const std::size_t mask = table.size() - 1;
        for (std::uint32_t g = 0; g < groups.size(); ++g) {
            std::size_t slot = layout.hash(&keys[g * lanes]) & mask;
            while (table[slot] != 0) slot = (slot + 1) & mask;
            table[slot] = g + 1;
        }
    }
};

// The pool's distinct letters, in order, and how often each stands in it.
struct PoolLetters {
    std::u32string letters;
    std::vector<std::uint32_t> counts;

    explicit PoolLetters(const std::u32string& pool) : letters(pool) {
        std::sort(letters.begin(), letters.end());
        letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
        counts.resize(letters.size());
        for (const char32_t c : pool) {
            ++counts[std::lower_bound(letters.begin(), letters.end(), c) - letters.begin()];
        }
    }
};

}  // namespace

// What the search reads: the pool as lanes, the words read and their groups.
struct AnagramFinder::Tables {
    explicit Tables(const PoolLetters& distinct)
        : letters(distinct.letters), layout(distinct.counts), pool(layout.guards()) {
        for (std::size_t f = 0; f < distinct.counts.size(); ++f) {
            pool[layout.laneOf[f]] += Lane{distinct.counts[f]} << layout.shiftOf[f];
        }
        words.lanes = layout.lanes;
    }

    bool fits(const Lane* left, std::uint32_t word) const {
        return layout.fits(left, words.countsOf(word));
    }
    void subtract(const Lane* left, std::uint32_t word, Lane* rest) const {
        layout.subtract(left, words.countsOf(word), rest);
    }

    std::u32string letters;  // the pool's distinct letters, in order
    LaneLayout layout;
    std::vector<Lane> pool;  // the pool as what is left before any word: counts + guards
    std::size_t poolLetters = 0;
    bool usable = true;  // false when the pool holds a '!', which no word can use up
    WordTable words;
    GroupIndex groups;
};

AnagramFinder::AnagramFinder(const ListOpener& open, std::string_view letters,
                             ListEncoding encoding, const LengthLimits& lengths) {
    const std::u32string poolLetters = DecodeEntry(letters, encoding);
    tables_ = std::make_unique<Tables>(PoolLetters(poolLetters));
    Tables& t = *tables_;
    t.poolLetters = poolLetters.size();
    t.usable = poolLetters.find(char32_t{kUsedMarker}) == std::u32string::npos;
    std::unordered_set<std::string> seen;
    // An entry of no letters would stand in a set any number of times: it stands in none.
    FindEntries(open, WordRules{letters, {}, encoding, lengths}, [&](std::string_view entry) {
        if (!t.usable || entry.empty() ||
            entry.find(static_cast<char>(kUsedMarker)) != std::string_view::npos) {
            return true;
        }
        if (seen.emplace(entry).second) {
            t.words.add(entry, DecodeEntry(entry, encoding), t.letters, t.layout, t.pool);
        }
        return true;
    });
    t.words.finish();
    t.groups.build(t.words, t.layout);
}

AnagramFinder::AnagramFinder(AnagramFinder&&) noexcept = default;
AnagramFinder& AnagramFinder::operator=(AnagramFinder&&) noexcept = default;
AnagramFinder::~AnagramFinder() = default;

bool AnagramFinder::holds(std::string_view word) const { return tables_->words.indexOf(word) >= 0; }

// One search for sets, a number of words at a time. A set is chosen as a sequence of words in
// list order, each at or after the one before, so that each set is met once and the sets come
// in the order promised; each step keeps only the words that still fit what is left.
class AnagramFinder::SetSearch {
public:
    SetSearch(const Tables& tables, const AnagramQuery& query, int coefficient,
              SearchRandom& random, const AnagramSink& sink)
        : t_(tables), coefficient_(coefficient), random_(random), sink_(sink) {
        if (!query.containing.empty()) {
            const std::int64_t index = t_.words.indexOf(query.containing);
            if (index < 0)
                throw std::invalid_argument("the word to contain is not among those read");
            containing_ = static_cast<std::uint32_t>(index);
        }
        for (const auto& word : query.leftOut) {
            const std::int64_t index = t_.words.indexOf(word);
            if (index < 0) leftOutPossible_ = false;
            leftOut_.push_back(static_cast<std::uint32_t>(index));
        }
        std::sort(leftOut_.begin(), leftOut_.end());
        maxWords_ = query.maxWords;
    }

    bool run() {
        if (!t_.usable || t_.words.text.empty() || maxWords_ == 0) return true;
        const std::size_t lanes = t_.layout.lanes;
        std::vector<Lane> start = t_.pool;
        std::size_t letters = t_.poolLetters;
        std::size_t restWords = maxWords_;
        if (containing_ >= 0) {
            t_.subtract(t_.pool.data(), static_cast<std::uint32_t>(containing_), start.data());
            letters -= t_.words.length[containing_];
            --restWords;
            if (letters == 0) return report(0);
        }
        std::vector<std::uint32_t> first;
        for (std::uint32_t word = 0; word < t_.words.text.size(); ++word) {
            if (t_.fits(start.data(), word)) first.push_back(word);
        }
        if (first.empty()) return true;
        // Every word read has a letter (see add), so neither length below is 0.
        Require(t_.words.shortest > 0 && t_.words.longestFrom[0] > 0, "a word of no letters");
        const std::size_t fewest =
            (letters + t_.words.longestFrom[0] - 1) / t_.words.longestFrom[0];
        const std::size_t most = std::min(restWords, letters / t_.words.shortest);
        candidates_.resize(most + 1);
        candidates_[0] = std::move(first);
        shared_.resize(most + 1);
        for (auto& shared : shared_) shared.slotOf.assign(t_.groups.start.size() - 1, kNoSlot);
        left_.resize((most + 1) * lanes);
        have_.resize(lanes);
        chosen_.resize(most + 1);
        for (std::size_t k = std::max<std::size_t>(fewest, 1); k <= most; ++k) {
            const bool goOn = k == 1 ? complete(start.data(), 0, 0)
                                     : extend(0, candidates_[0], start.data(), letters, k);
            if (!goOn) return false;
        }
        return true;
    }

private:
    // Chooses `wanted` more words (at least 2), the first from candidates, to spell exactly the
    // letters left. Words of the same letters leave the same rest and keep the same words after
    // them: the first of a group met here filters the words once, and each later one takes the
    // part of that list from itself on.
    bool extend(std::size_t depth, std::span<const std::uint32_t> candidates, const Lane* left,
                std::size_t letters, std::size_t wanted) {
        const std::size_t lanes = t_.layout.lanes;
        Shared& shared = shared_[depth];
        std::vector<std::uint32_t>& next = candidates_[depth + 1];
        Lane* rest = &left_[(depth + 1) * lanes];
        const std::size_t restWanted = wanted - 1;
        bool goOn = true;
        for (std::size_t p = 0; p < candidates.size() && goOn; ++p) {
            if ((++steps_ & 4095) == 0 && !sink_.keepGoing()) {
                goOn = false;
                break;
            }
            const std::uint32_t word = candidates[p];
            const std::size_t restLetters = letters - t_.words.length[word];
            // The rest in restWanted words, none before this one in the list.
            if (restLetters < restWanted * t_.words.shortest ||
                restLetters > restWanted * t_.words.longestFrom[word]) {
                continue;
            }
            t_.subtract(left, word, rest);
            chosen_[depth] = word;
            if (restWanted == 1) {
                goOn = complete(rest, word, depth + 1);
                continue;
            }
            const std::uint32_t group = t_.groups.groupOfWord[word];
            std::span<const std::uint32_t> after;
            if (shared.slotOf[group] != kNoSlot) {
                const std::vector<std::uint32_t>& fitting = shared.lists[shared.slotOf[group]];
                after = std::span<const std::uint32_t>(
                    std::lower_bound(fitting.begin(), fitting.end(), word), fitting.end());
            } else {
                const std::size_t longest = restLetters - (restWanted - 1) * t_.words.shortest;
                const bool grouped = t_.groups.size(group) > 1;
                std::vector<std::uint32_t>* fitting = &next;
                if (grouped) {
                    shared.slotOf[group] = static_cast<std::uint32_t>(shared.used.size());
                    shared.used.push_back(group);
                    if (shared.lists.size() < shared.used.size()) shared.lists.emplace_back();
                    fitting = &shared.lists[shared.used.size() - 1];
                }
                fitting->clear();
                for (std::size_t q = p; q < candidates.size(); ++q) {
                    const std::uint32_t other = candidates[q];
                    if (t_.words.length[other] > longest || !t_.fits(rest, other)) continue;
                    fitting->push_back(other);
                }
                after = *fitting;
            }
            std::fill(have_.begin(), have_.end(), 0);
            for (const std::uint32_t other : after) {
                const Lane* present = t_.words.presentOf(other);
                for (std::size_t l = 0; l < lanes; ++l) have_[l] |= present[l];
            }
            // Every letter left must be in some word still to come.
            bool covered = true;
            for (std::size_t l = 0; l < lanes; ++l) {
                const Lane need = t_.layout.fields[l].remaining(rest[l]);
                covered = covered && (need & ~have_[l]) == 0;
            }
            if (covered) goOn = extend(depth + 1, after, rest, restLetters, restWanted);
        }
        for (const std::uint32_t group : shared.used) shared.slotOf[group] = kNoSlot;
        shared.used.clear();
        return goOn;
    }

    // The last word: those of exactly the letters left, none before `from` in the list.
    bool complete(const Lane* left, std::uint32_t from, std::size_t depth) {
        const std::int64_t group = t_.groups.groupOf(left, t_.layout);
        if (group < 0) return true;
        const auto begin = t_.groups.members.begin() + t_.groups.start[group];
        const auto end = t_.groups.members.begin() + t_.groups.start[group + 1];
        for (auto word = std::lower_bound(begin, end, from); word != end; ++word) {
            chosen_[depth] = *word;
            if (!report(depth + 1)) return false;
        }
        return true;
    }

    // The set of the first `count` words chosen, and the word to contain.
    bool report(std::size_t count) {
        // The word to contain goes after the chosen words that do not come after it.
        set_.clear();
        bool placed = containing_ < 0;
        const auto word = static_cast<std::uint32_t>(containing_);
        for (std::size_t i = 0; i < count; ++i) {
            if (!placed && chosen_[i] > word) {
                set_.push_back(word);
                placed = true;
            }
            set_.push_back(chosen_[i]);
        }
        if (!placed) set_.push_back(word);
        if (leftOutPossible_ && set_ == leftOut_) return true;
        if (!WinsDraw(random_, coefficient_)) return true;
        views_.clear();
        for (const std::uint32_t word : set_) views_.push_back(t_.words.text[word]);
        return sink_.found(views_);
    }

    const Tables& t_;
    int coefficient_;
    SearchRandom& random_;
    const AnagramSink& sink_;
    std::size_t maxWords_ = SIZE_MAX;
    std::int64_t containing_ = -1;
    std::vector<std::uint32_t> leftOut_;
    bool leftOutPossible_ = true;

    // The words still fitting after the word chosen at a depth, for the groups of more than one
    // word met at that depth so far: slotOf[group] indexes lists, or is kNoSlot.
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    struct Shared {
        std::vector<std::uint32_t> slotOf;
        std::vector<std::uint32_t> used;
        std::vector<std::vector<std::uint32_t>> lists;
    };

    std::vector<std::vector<std::uint32_t>> candidates_;  // the words still fitting, by depth
    std::vector<Shared> shared_;
    std::vector<Lane> left_;  // what is left, by depth
    std::vector<Lane> have_;
    std::vector<std::uint32_t> chosen_;
    std::vector<std::uint32_t> set_;
    std::vector<std::string_view> views_;
    std::size_t steps_ = 0;
};

bool AnagramFinder::find(const AnagramQuery& query, int coefficient, SearchRandom& random,
                         const AnagramSink& sink) const {
    return SetSearch(*tables_, query, coefficient, random, sink).run();
}
