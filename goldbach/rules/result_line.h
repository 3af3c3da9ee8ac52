#pragma once

#include <string>

// Builds the result lines of one listing, "n=p+k" or "n=p*k" with every number
// in NumberText form, in one buffer: the "n=" part is written once and only
// the two terms are rewritten for each line.
class ResultLine {
public:
    ResultLine(float n, char operation);

    // The line for the terms p and k; valid until the next call.
    const std::string &For(float p, float k);

private:
    std::string text_;
    std::size_t startLength_;
    char operation_;
};
