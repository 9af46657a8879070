// Things under the name "Lib.RUS" in the working directory that no list can be read from. The
// test, that opening one raises EFOpenError at once with the name as passed, is written once in
// word_list_test.cpp with every platform's rows; list_file_posix_test.cpp adds that system's.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/named_case.h"
#include "tests/support/temp_dir.h"

struct OpenFailure : NamedCase {
    std::function<void(const TempDir&)> make;  // makes "Lib.RUS" in the folder given
};

class OpenFailures : public testing::TestWithParam<OpenFailure> {};
