// The list scan's vector levels as test parameters: every level, each named in test names and
// failure messages. A test skips the levels this processor lacks.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>

#include "search/vector_level.h"

inline constexpr const char* kLevelNames[] = {"Portable", "Sse2", "Avx2", "Avx512"};
static_assert(std::size(kLevelNames) == static_cast<std::size_t>(VectorLevel::kAvx512) + 1,
              "a name for every level");

inline const char* LevelName(VectorLevel level) { return kLevelNames[static_cast<int>(level)]; }

inline auto EveryVectorLevel() {
    return testing::Values(VectorLevel::kPortable, VectorLevel::kSse2, VectorLevel::kAvx2,
                           VectorLevel::kAvx512);
}

inline void PrintTo(VectorLevel level, std::ostream* out) { *out << LevelName(level); }

// Names a row of INSTANTIATE_TEST_SUITE_P over EveryVectorLevel() after its level.
struct LevelRowName {
    std::string operator()(const testing::TestParamInfo<VectorLevel>& info) const {
        return LevelName(info.param);
    }
};
