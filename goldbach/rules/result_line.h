#pragma once

#include "goldbach/rules/number_text.h"

#include <cstddef>
#include <string>

// Builds the result lines of one listing, "n=p+k" or "n=p*k" with every number
// in NumberText form: the "n=" part is written once and only the two terms
// are rewritten for each line, in place in the string handed out.
class ResultLine {
public:
    ResultLine(float n, char operation);

    // The line for the terms p and k; valid until the next call.
    const std::string &forTerms(float p, float k);

private:
    static constexpr std::size_t kLongestLine = 3 * kNumberTextCapacity + 2;

    std::string line_;
    std::size_t termsStart_;
    char operation_;
};
