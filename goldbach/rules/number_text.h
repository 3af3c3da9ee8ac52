#pragma once

#include <string>

// A value as a result line prints it: one space in front of zero and positive
// values, a minus sign in front of negative ones, then the digits. Whole values
// up to 16777216 in magnitude print plain ("␣10", "-3", "␣16777216"); others
// with at most 7 significant digits and no trailing zeros ("␣7.5", "␣0.5"),
// in E notation where the plain form would not fit ("␣1.677722E+07", "␣1E-05").
std::string NumberText(float value);

// Appends NumberText(value) to `out`; lets a caller build many lines in one
// buffer without a string per number.
void AppendNumberText(std::string &out, float value);
