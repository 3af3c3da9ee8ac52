#include "goldbach/rules/listings.h"

#include "goldbach/rules/odd_prime_sieve.h"
#include "goldbach/rules/result_line.h"
#include "goldbach/rules/whole_number.h"

#include <cmath>
#include <cstdint>

namespace {

// The loop both listings share, p = 3, 5, 7, ... while p <= end, run in float
// as written: onPrime(p) for every p that IsPrime accepts, `candidate` set to
// p before each call and to the loop value after the loop.
//
// Only the prime test is looked up instead of computed. For n <= kInputLimit
// the bound end is at most 2^23, so p stays an odd whole number that float
// holds exactly, and IsPrime(p) of such a p is true exactly when p is prime (3
// is below 4, hence prime; from 5 on, p rounds to itself and its smallest
// divisor is compared with p / 2). One sieve up to end answers that for every
// p of the loop with work that grows about linearly with n, where trial
// division by every i up to p / 2 grows with its square.
template <typename OnPrime> void runOddLoop(float end, float &candidate, OnPrime onPrime) {
    float p = 3.0F;
    if (p <= end) {
        const OddPrimeSieve primes(static_cast<std::uint32_t>(end));
        for (p = primes.stepToPrime(p, end); p <= end; p = primes.stepToPrime(p + 2.0F, end)) {
            candidate = p;
            onPrime(p);
        }
    }
    candidate = p;
}

} // namespace

bool exceedsInputLimit(double value) {
    return value > static_cast<double>(kInputLimit);
}

void ListSums(float n, float &candidate, float &partner, const LineSink &sink) {
    if (exceedsInputLimit(n)) {
        candidate = 3.0F;
        return;
    }
    // NaN needs no case of its own: no comparison with its half holds.
    const float end = n / 2.0F;
    ResultLine line(n, '+');
    runOddLoop(end, candidate, [&](float p) {
        const float k = n - p;
        partner = k;
        sink(line.forTerms(p, k));
    });
}

void ListProducts(float n, float &candidate, float &partner, const LineSink &sink) {
    // NaN cannot be rounded to a whole number, nor can values below -2^31,
    // whose bound would lie far below 3: the loop would not run for them.
    const std::optional<std::int32_t> whole = toWholeNumber(n);
    if (exceedsInputLimit(n) || !whole) {
        candidate = 3.0F;
        return;
    }
    const float end = static_cast<float>(*whole / 2);
    ResultLine line(n, '*');
    runOddLoop(end, candidate, [&](float p) {
        const float k = n / p;
        partner = k;
        if (std::floor(k) == k) {
            sink(line.forTerms(p, k));
        }
    });
}
