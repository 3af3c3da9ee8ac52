#include "goldbach/rules/result_line.h"

ResultLine::ResultLine(float n, char operation) : line_(kLongestLine, ' '), operation_(operation) {
    char *const afterN = writeNumberText(line_.data(), n);
    *afterN = '=';
    termsStart_ = static_cast<std::size_t>(afterN + 1 - line_.data());
}

// The digits go straight into the string: copying them in from a scratch
// buffer would read back bytes just stored, which stalls the processor.
const std::string &ResultLine::forTerms(float p, float k) {
    line_.resize(kLongestLine);
    char *end = writeNumberText(line_.data() + termsStart_, p);
    *end++ = operation_;
    end = writeNumberText(end, k);
    line_.resize(static_cast<std::size_t>(end - line_.data()));
    return line_;
}
