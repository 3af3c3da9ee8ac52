/*
 * Does exact whole-number arithmetic on a sign and a vector of 32-bit limbs. Sums, negations and
 * nonzero products pass through the private constructor, which trims leading zero limbs and drops
 * the sign of zero, so each value has one form and comparison can go by length first. Addition and
 * subtraction both go through signedSum, which picks an unsigned helper by the signs. Doubles
 * enter by fromScaledDouble, with a shift such as shiftToWhole finds for a single value.
 */
#include "plotter/geometry/exact_integer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Limbs = std::vector<std::uint32_t>;
constexpr int kLimbBits = 32;
constexpr int kMantissaBits = 53;

// Drops leading zero limbs, so zero becomes an empty vector; compareMagnitudes relies on this when
// it takes the longer vector as the larger.
void trim(Limbs &limbs) {
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
}

std::strong_ordering compareMagnitudes(const Limbs &one, const Limbs &other) {
    if (one.size() != other.size()) {
        return one.size() <=> other.size();
    }
    for (std::size_t i = one.size(); i-- > 0;) {
        if (one[i] != other[i]) {
            return one[i] <=> other[i];
        }
    }
    return std::strong_ordering::equal;
}

Limbs addMagnitudes(const Limbs &one, const Limbs &other) {
    Limbs sum(std::max(one.size(), other.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        carry += (i < one.size() ? one[i] : 0u);
        carry += (i < other.size() ? other[i] : 0u);
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= kLimbBits;
    }
    trim(sum);
    return sum;
}

// larger − smaller, magnitudes with larger ≥ smaller.
Limbs subtractMagnitudes(const Limbs &larger, const Limbs &smaller) {
    Limbs difference(larger.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < larger.size(); ++i) {
        // With larger {0, 1} (2^32) and smaller {1}, the first limb gives −1, so it becomes 2^32 −
        // 1 and borrows 1; the second gives 1 − 1 − 0 = 0 and is trimmed.
        std::int64_t limb = static_cast<std::int64_t>(larger[i]) - borrow -
                            (i < smaller.size() ? static_cast<std::int64_t>(smaller[i]) : 0);
        borrow = limb < 0 ? 1 : 0;
        limb += borrow << kLimbBits;
        difference[i] = static_cast<std::uint32_t>(limb);
    }
    trim(difference);
    return difference;
}

} // namespace

ExactInteger::ExactInteger(bool negative, Limbs magnitude)
    : negative_(negative), magnitude_(std::move(magnitude)) {
    trim(magnitude_);
    // Tested after the trim, so a magnitude of nothing but zero limbs also loses its sign.
    negative_ = negative_ && !magnitude_.empty();
}

ExactInteger::ExactInteger(std::int64_t value) {
    negative_ = value < 0;
    // Negating in unsigned arithmetic holds the most negative value too.
    std::uint64_t magnitude =
        negative_ ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    while (magnitude != 0) {
        magnitude_.push_back(static_cast<std::uint32_t>(magnitude));
        magnitude >>= kLimbBits;
    }
}

ExactInteger ExactInteger::fromScaledDouble(double value, int shift) {
    if (value == 0.0) {
        return {};
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // |value| = mantissa · 2^(exponent − 53), the mantissa a whole number.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    int bits = exponent - kMantissaBits + shift;
    // For 0.75 and shift 2, the mantissa is 3 · 2^51 and bits is −51, so 51 halvings leave 3.
    while (bits < 0) { // only zero bits are shifted out
        mantissa >>= 1;
        ++bits;
    }
    Limbs limbs(static_cast<std::size_t>(bits / kLimbBits), 0);
    const int within = bits % kLimbBits;
    // The mantissa's 53 bits moved up by `within` < 32 fill at most three limbs.
    const std::uint64_t low = mantissa << within;
    // These are the bits that the shift into low pushed out. Shifting a 64-bit value by 64 is
    // undefined, hence the separate case for within == 0.
    const std::uint64_t high = within == 0 ? 0u : mantissa >> (2 * kLimbBits - within);
    limbs.push_back(static_cast<std::uint32_t>(low));
    limbs.push_back(static_cast<std::uint32_t>(low >> kLimbBits));
    limbs.push_back(static_cast<std::uint32_t>(high));
    return {value < 0.0, std::move(limbs)};
}

int shiftToWhole(double value) {
    if (value == 0.0) {
        return 0;
    }
    int exponent = 0;
    auto mantissa = static_cast<std::uint64_t>(
        std::ldexp(std::frexp(std::fabs(value), &exponent), kMantissaBits));
    int shift = kMantissaBits - exponent;
    // Each trailing zero bit lowers the shift by one: 0.75 starts at 53 with mantissa 3 · 2^51 and
    // ends at 2, as 0.75 · 4 = 3. A zero mantissa would never end the loop, hence the early return
    // above.
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        --shift;
    }
    return shift;
}

int ExactInteger::sign() const {
    if (magnitude_.empty()) {
        return 0;
    }
    return negative_ ? -1 : 1;
}

ExactInteger ExactInteger::signedSum(bool negativeOne, const Limbs &one, bool negativeOther,
                                     const Limbs &other) {
    if (negativeOne == negativeOther) {
        return {negativeOne, addMagnitudes(one, other)};
    }
    // With opposite signs, subtractMagnitudes needs the larger magnitude first, and the result
    // takes that one's sign. Equal magnitudes give an empty vector, which the constructor makes
    // non-negative.
    if (std::is_gteq(compareMagnitudes(one, other))) {
        return {negativeOne, subtractMagnitudes(one, other)};
    }
    return {negativeOther, subtractMagnitudes(other, one)};
}

ExactInteger operator+(const ExactInteger &one, const ExactInteger &other) {
    return ExactInteger::signedSum(one.negative_, one.magnitude_, other.negative_,
                                   other.magnitude_);
}

ExactInteger operator-(const ExactInteger &one, const ExactInteger &other) {
    return ExactInteger::signedSum(one.negative_, one.magnitude_, !other.negative_,
                                   other.magnitude_);
}

ExactInteger operator-(const ExactInteger &value) {
    return {!value.negative_, value.magnitude_};
}

ExactInteger operator*(const ExactInteger &one, const ExactInteger &other) {
    if (one.magnitude_.empty() || other.magnitude_.empty()) {
        return {};
    }
    Limbs product(one.magnitude_.size() + other.magnitude_.size(), 0);
    for (std::size_t i = 0; i < one.magnitude_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.magnitude_.size(); ++j) {
            // Cannot overflow: the greatest product plus a full limb and a full carry is (2^32 −
            // 1)^2 + 2 · (2^32 − 1) = 2^64 − 1.
            carry += static_cast<std::uint64_t>(one.magnitude_[i]) * other.magnitude_[j] +
                     product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= kLimbBits;
        }
        // Plain assignment is enough, as earlier rows reached only the limb below this one.
        product[i + other.magnitude_.size()] = static_cast<std::uint32_t>(carry);
    }
    return {one.negative_ != other.negative_, std::move(product)};
}

std::strong_ordering operator<=>(const ExactInteger &one, const ExactInteger &other) {
    if (one.sign() != other.sign()) {
        return one.sign() <=> other.sign();
    }
    const std::strong_ordering magnitudes = compareMagnitudes(one.magnitude_, other.magnitude_);
    if (!one.negative_ || magnitudes == std::strong_ordering::equal) {
        return magnitudes;
    }
    // Of two negative numbers the one of larger magnitude is the smaller.
    return magnitudes == std::strong_ordering::less ? std::strong_ordering::greater
                                                    : std::strong_ordering::less;
}
