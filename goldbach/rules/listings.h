#pragma once

#include <functional>
#include <string>

// The largest input the listings accept: above 2^24 float cannot hold every
// whole value, so the loops would print rounded numbers or never end.
inline constexpr float kInputLimit = 16777216.0F;

// Receives each result line the moment it is produced.
using LineSink = std::function<void(const std::string &line)>;

// True for the values the listings refuse: above kInputLimit, infinity included.
bool ExceedsInputLimit(float n);

// True when the sum listing takes n: n >= 6 and n rounded to a whole number is
// even. Values that cannot be rounded to a 32-bit whole number are not taken.
bool AcceptsSumInput(float n);

// Every odd prime p with 3 <= p <= n / 2, in increasing order, as the line
// "n=p+k" with k = n - p. `candidate` is the loop value and `partner` the last
// k computed; after the call they hold the listing's last values.
void ListSums(float n, float &candidate, float &partner, const LineSink &sink);

// Every odd prime p with 3 <= p <= (n rounded) / 2 for which k = n / p is whole,
// in increasing order, as the line "n=p*k". `candidate` is the loop value and
// `partner` the quotient k, computed for every prime tried.
void ListProducts(float n, float &candidate, float &partner, const LineSink &sink);
