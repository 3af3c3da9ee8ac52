#include "goldbach/rules/result_line.h"

ResultLine::ResultLine(float n, char operation) : line_(kLongestLine, ' '), operation_(operation) {
    char *const afterN = writeNumberText(line_.data(), n);
    *afterN = '=';
    termsStart_ = static_cast<std::size_t>(afterN + 1 - line_.data());
}

// The two terms are written after the "n=" part, which stays as it is.
const std::string &ResultLine::forTerms(float p, float k) {
    char terms[kLongestLine];
    char *end = writeNumberText(terms, p);
    *end++ = operation_;
    end = writeNumberText(end, k);
    line_.replace(termsStart_, std::string::npos, terms, static_cast<std::size_t>(end - terms));
    return line_;
}
