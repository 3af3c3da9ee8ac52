#include "result_line.h"

#include "number_text.h"

ResultLine::ResultLine(float n, char operation) : operation_(operation) {
    AppendNumberText(text_, n);
    text_ += '=';
    startLength_ = text_.size();
    text_.reserve(startLength_ + 32);
}

const std::string &ResultLine::For(float p, float k) {
    text_.resize(startLength_);
    AppendNumberText(text_, p);
    text_ += operation_;
    AppendNumberText(text_, k);
    return text_;
}
