#pragma once

#include <functional>
#include <string>

// The largest input the listings accept: above 2^24 float cannot hold every
// whole value, so the loops would print rounded numbers or never end.
inline constexpr float kInputLimit = 16777216.0F;

// Receives each result line the moment it is produced.
using LineSink = std::function<void(const std::string &line)>;

// True for the values the listings refuse: above kInputLimit, infinity
// included; a float or the double it was rounded from.
bool exceedsInputLimit(double value);

// Both listings run p = 3, 5, 7, ... in float while p <= a bound, try each p
// with IsPrime, and hand every line to `sink` at once, in increasing order of
// p; a line is NumberText(n), "=", NumberText(p), "+" or "*", NumberText(k).
// `candidate` is the loop value: it ends on the first p above the bound (3 when
// the loop does not run). `partner` is the last k computed and is left as it
// was when no p is prime. While a line is handed over, both hold its p and k.
//
// Neither checks its input, but both list nothing (leaving candidate at 3 and
// partner as it was) for n above kInputLimit, +infinity and NaN, so no float
// can make them loop without end or fail.

// Every odd prime p with 3 <= p <= n / 2, in increasing order, as the line
// "n=p+k" with k = n - p. `candidate` is the loop value and `partner` the last
// k computed; after the call they hold the listing's last values.
void ListSums(float n, float &candidate, float &partner, const LineSink &sink);

// Every odd prime p with 3 <= p <= (n rounded) / 2 for which k = n / p is whole,
// in increasing order, as the line "n=p*k". `candidate` is the loop value and
// `partner` the quotient k, computed for every prime tried. The bound is the
// rounded n halved and truncated towards zero (-7 gives -3); n below -2^31,
// which cannot be rounded, lists nothing as well.
void ListProducts(float n, float &candidate, float &partner, const LineSink &sink);
