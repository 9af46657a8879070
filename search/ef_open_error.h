// The error raised when a word list cannot be opened.
#pragma once

#include <stdexcept>
#include <string>

class EFOpenError : public std::runtime_error {
public:
    // The message names the file exactly as it was passed: "Cannot open file Lib.RUS".
    explicit EFOpenError(const std::string& fileName)
        : std::runtime_error("Cannot open file " + fileName) {}
};
