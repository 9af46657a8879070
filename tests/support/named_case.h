// Rows of a parameterised test that carry their own name: test output names the row instead of
// dumping its bytes, and the test's name ends with it. Derive a row from NamedCase and pass
// CaseName to INSTANTIATE_TEST_SUITE_P.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace named_case {

struct NamedCase {
    const char* name;
};

// Found through the row's base class; being constrained, it wins over gtest's own printer.
template <class Row>
requires std::derived_from<Row, NamedCase>
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace named_case

using named_case::CaseName;
using named_case::NamedCase;
