#pragma once

#include <compare>
#include <cstdint>
#include <vector>

// A whole number of any size, for geometry that must not round: sums,
// differences and products are exact.
class ExactInteger {
public:
    ExactInteger() = default;
    explicit ExactInteger(std::int64_t value);

    // value · 2^shift, where `value` is finite and the product is whole.
    [[nodiscard]] static ExactInteger fromScaledDouble(double value, int shift);

    [[nodiscard]] int sign() const;

    friend ExactInteger operator+(const ExactInteger &one, const ExactInteger &other);
    friend ExactInteger operator-(const ExactInteger &one, const ExactInteger &other);
    friend ExactInteger operator*(const ExactInteger &one, const ExactInteger &other);
    friend ExactInteger operator-(const ExactInteger &value);
    friend std::strong_ordering operator<=>(const ExactInteger &one, const ExactInteger &other);
    friend bool operator==(const ExactInteger &one, const ExactInteger &other) {
        return (one <=> other) == std::strong_ordering::equal;
    }

private:
    using Limbs = std::vector<std::uint32_t>;

    ExactInteger(bool negative, Limbs magnitude);
    static ExactInteger signedSum(bool negativeOne, const Limbs &one, bool negativeOther,
                                  const Limbs &other);

    bool negative_ = false;
    Limbs magnitude_; // least significant limb first, no leading zero limbs
};

// The smallest shift that makes value · 2^shift whole, for a finite value;
// nothing in particular for 0, which is whole at any shift.
[[nodiscard]] int shiftToWhole(double value);
