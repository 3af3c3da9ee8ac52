// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/support/result_line_check.h"

#include "kestrum/rules/listings.h"
#include "tests/kestrum/rules/listing_lines.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Whether p is an odd prime, by trial division with the odd numbers up to
// its square root. The answers for the whole numbers up to the largest prime
// term of a listing are remembered, as a long listing repeats them.
bool isOddPrime(double p) {
    constexpr std::uint32_t kLargestPrimeTerm = 16777216 / 2;
    if (p < 3.0 || p > kLargestPrimeTerm || std::floor(p) != p) {
        return false;
    }
    const auto value = static_cast<std::uint32_t>(p);
    if (value % 2 == 0) {
        return false;
    }
    // 0 not asked yet, 1 prime, 2 not prime.
    static std::vector<std::uint8_t> answers(kLargestPrimeTerm + 1, 0);
    std::uint8_t &answer = answers[value];
    if (answer == 0) {
        answer = 1;
        for (std::uint32_t divisor = 3; divisor * divisor <= value; divisor += 2) {
            if (value % divisor == 0) {
                answer = 2;
                break;
            }
        }
    }
    return answer == 1;
}

QStringList linesOf(void (*listing)(float, float &, float &, const LineSink &), float n) {
    QStringList lines;
    float candidate = 0.0F;
    float partner = 0.0F;
    listing(n, candidate, partner,
            [&lines](const std::string &line) { lines << QString::fromStdString(line); });
    return lines;
}

} // namespace

QString problemWithResultLine(const QString &line) {
    // A number as printed: sign position, digits with an optional fraction,
    // an optional exponent.
    static const QString number = QStringLiteral(R"([ -]\d+(?:\.\d+)?(?:E[+-]\d+)?)");
    static const QRegularExpression shape(QStringLiteral("^(%1)=(%1)([+*])(%1)$").arg(number));
    const QRegularExpressionMatch match = shape.match(line);
    if (!match.hasMatch()) {
        return QStringLiteral("not of the form n=p+k or n=p*k");
    }
    const double n = match.captured(1).toDouble();
    const double p = match.captured(2).toDouble();
    const bool sum = match.captured(3) == QLatin1String("+");
    const double k = match.captured(4).toDouble();

    if (!isOddPrime(p)) {
        return QStringLiteral("%1 is not an odd prime").arg(p);
    }
    // The listings stop at half of n (of n rounded, for products); the last
    // digit printed may be rounded.
    if (p > std::round(n) / 2.0 + 0.5) {
        return QStringLiteral("%1 lies above half of %2").arg(p).arg(n);
    }
    // Seven significant digits are printed: each number may be off by half a
    // unit in the seventh digit.
    const double tolerance = 1e-6 * std::max({std::fabs(n), std::fabs(p * k), 1.0});
    if (sum ? std::fabs(p + k - n) > tolerance : std::fabs(p * k - n) > tolerance) {
        return QStringLiteral("the arithmetic does not hold");
    }
    if (!sum && std::floor(k) != k) {
        return QStringLiteral("the cofactor %1 is not whole").arg(k);
    }
    return {};
}

QStringList wiredSums(float n) {
    return linesOf(ListSums, n);
}

QStringList wiredProducts(float n) {
    return linesOf(ListProducts, n);
}
