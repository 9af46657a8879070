// The entry filter on every vector level, through whole lists, for each shape of allowed set
// that sends a scan down a different path.
#include "search/entry_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "search/word_list.h"
#include "tests/support/named_case.h"
#include "tests/support/reference.h"
#include "tests/support/temp_dir.h"
#include "tests/support/vector_levels.h"

namespace {

struct FilterShape : NamedCase {
    EntryFilter filter;
};

EntryFilter FilterOf(std::string_view bytes, std::size_t maxLength = SIZE_MAX) {
    EntryFilter filter{ByteSet(), maxLength};
    for (const char b : bytes) filter.allowed.add(static_cast<unsigned char>(b));
    return filter;
}

const FilterShape kShapes[] = {
    {{"OneMember"}, FilterOf("A")},
    // As many members as SSE2 compares one by one, then one more.
    {{"SixteenMembers"}, FilterOf("ABCDEFGHIJKLMNOP")},
    {{"SeventeenMembers"}, FilterOf("ABCDEFGHIJKLMNOPQ")},
    // Eight high nibbles have exact nibble tables; a ninth has none.
    {{"EightHighNibbles"}, FilterOf("\x01\x11!1AQaq")},
    {{"NineHighNibbles"}, FilterOf("\x01\x11!1AQaq\x81")},
    {{"AllBytes"}, EntryFilter{}},
    {{"AllBytesUpToThree"}, EntryFilter{ByteSet::All(), 3}},
    {{"FewMembersUpToTwo"}, FilterOf("ABQ", 2)},
};

// Lines of every kind of byte: the members of the shapes, breaks in each arrangement, and
// bytes no shape but the whole set allows.
std::string MakeText() {
    constexpr std::string_view kBytes("ABCDEFGHIJKLMNOPQ\x01\x11!1aq\x81\xc0\xff \r\n\r\n\r\n", 32);
    std::mt19937 random(2026);
    std::string text;
    for (int i = 0; i < 20000; ++i) text += kBytes[random() % kBytes.size()];
    return text;
}

std::vector<std::string> Expected(const std::string& text, const EntryFilter& filter) {
    std::vector<std::string> passing;
    for (const auto& entry : ReferenceSplit(text)) {
        bool allowed = entry.size() <= filter.maxLength;
        for (const char b : entry)
            allowed = allowed && filter.allowed.contains(static_cast<unsigned char>(b));
        if (allowed) passing.push_back(entry);
    }
    return passing;
}

class FilterOnEveryLevel : public testing::TestWithParam<std::tuple<VectorLevel, FilterShape>> {};

TEST_P(FilterOnEveryLevel, PassesExactlyTheEntriesTheRulesAllow) {
    const auto& [level, shape] = GetParam();
    if (level > BestVectorLevel()) GTEST_SKIP() << "this processor lacks the instructions";
    const std::string text = MakeText();
    TempDir dir;
    const auto path = dir.write("list", text);
    for (const std::size_t blockSize : {kDefaultBlockSize, std::size_t{7}}) {
        WordList list = LoadWordList(path, shape.filter, blockSize, level);
        std::vector<std::string> entries;
        while (const auto entry = list.next()) entries.emplace_back(*entry);
        EXPECT_EQ(entries, Expected(text, shape.filter)) << "blocks of " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FilterOnEveryLevel,
                         testing::Combine(EveryVectorLevel(), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return LevelName(std::get<0>(info.param)) +
                                    std::string(std::get<1>(info.param).name);
                         });

}  // namespace
