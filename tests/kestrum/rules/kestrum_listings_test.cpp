// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/rules/listings.h"
#include "tests/kestrum/rules/listing_lines.h"
#include "tests/support/exact_float.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Stands in for the window's values before a listing, to show which of them
// a listing leaves alone.
constexpr float kUntouched = -1234.5F;

using ListingCall = void (*)(float, float &, float &, const LineSink &);

// What one call of a listing leaves behind. Both values start as kUntouched, so a listing that
// never assigns one of them can be told from one that stores a number.
struct Run {
    QStringList lines;
    float candidate = kUntouched;
    float partner = kUntouched;
};

// The sink writes into the local run by reference, so the lines are complete only once the listing
// has returned.
Run runListing(ListingCall listing, float n) {
    Run run;
    listing(n, run.candidate, run.partner,
            [&run](const std::string &line) { run.lines << QString::fromStdString(line); });
    return run;
}

// Columns of a listing's table: its input, its lines, and the values it
// leaves in candidate and partner.
void addListingColumns() {
    QTest::addColumn<float>("n");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<float>("candidate");
    QTest::addColumn<float>("partner");
}

// Shared body of the two table tests; it reads the current row through the column names set in
// addListingColumns, so the names and types must match there. A failed check returns from this
// helper only, so callers should do nothing after it.
void checkListingRow(ListingCall listing) {
    QFETCH(float, n);
    QFETCH(QStringList, lines);
    QFETCH(float, candidate);
    QFETCH(float, partner);
    const Run run = runListing(listing, n);
    QCOMPARE(run.lines, lines);
    // QCOMPARE accepts floats that are merely close, which would hide a difference in the last
    // bits of a quotient; the two values are therefore compared exactly.
    COMPARE_EXACT(run.candidate, candidate);
    COMPARE_EXACT(run.partner, partner);
}

} // namespace

// Tests ListSums and ListProducts for the lines they emit and for the candidate and partner values
// they leave in the caller's variables, and exceedsInputLimit for the inputs it refuses.
class ListingsTest : public QObject {
    Q_OBJECT

private slots:
    void listsSums_data();
    void listsSums();
    void listsProducts_data();
    void listsProducts();
    void handsOverEachLineAsItIsMade();
    void sumsUpToTheLimit();
    void listsNothingBeyondTheLimits_data();
    void listsNothingBeyondTheLimits();
    void refusesAboveTheLimit_data();
    void refusesAboveTheLimit();
};

void ListingsTest::listsSums_data() {
    addListingColumns();
    // clang-format off
    QTest::newRow("6, the smallest")                      << 6.0F   << QStringList{" 6= 3+ 3"}                                << 5.0F  << 3.0F;
    QTest::newRow("8")                                    << 8.0F   << QStringList{" 8= 3+ 5"}                                << 5.0F  << 5.0F;
    QTest::newRow("10, two lines in order")               << 10.0F  << QStringList{" 10= 3+ 7", " 10= 5+ 5"}                  << 7.0F  << 5.0F;
    // The partner is computed for prime candidates only. The last candidate tried is 49, which is
    // no prime, so the partner stays at 100 - 47 = 53 and does not become 51.
    QTest::newRow("100, second terms prime or not")       << 100.0F << QStringList{" 100= 3+ 97", " 100= 5+ 95", " 100= 7+ 93", " 100= 11+ 89", " 100= 13+ 87", " 100= 17+ 83", " 100= 19+ 81", " 100= 23+ 77", " 100= 29+ 71", " 100= 31+ 69", " 100= 37+ 63", " 100= 41+ 59", " 100= 43+ 57", " 100= 47+ 53"} << 51.0F << 53.0F;
    QTest::newRow("7.5 runs to its half 3.75")            << 7.5F   << QStringList{" 7.5= 3+ 4.5"}                            << 5.0F  << 4.5F;
    QTest::newRow("12.5 runs to 6.25")                    << 12.5F  << QStringList{" 12.5= 3+ 9.5", " 12.5= 5+ 7.5"}          << 7.0F  << 7.5F;
    QTest::newRow("odd 15 is not refused here")           << 15.0F  << QStringList{" 15= 3+ 12", " 15= 5+ 10", " 15= 7+ 8"}   << 9.0F  << 8.0F;
    QTest::newRow("5: half below 3, no term computed")    << 5.0F   << QStringList{}                                          << 3.0F  << kUntouched;
    QTest::newRow("negative")                             << -10.0F << QStringList{}                                          << 3.0F  << kUntouched;
    // clang-format on
}

void ListingsTest::listsSums() {
    checkListingRow(ListSums);
}

// The bound here is half of n after rounding n to a whole number. A prime candidate stores its
// quotient as partner even when it is not whole and gives no line: for 15 the bound is 7, so after
// 3 and 5 the candidate 7 leaves 15 / 7 behind.
void ListingsTest::listsProducts_data() {
    addListingColumns();
    // clang-format off
    QTest::newRow("9, a square")                  << 9.0F        << QStringList{" 9= 3* 3"}                << 5.0F       << 3.0F;
    QTest::newRow("15, both orders")              << 15.0F       << QStringList{" 15= 3* 5", " 15= 5* 3"}  << 9.0F       << 15.0F / 7.0F;
    // Only prime candidates give a line, so 9 and 15 divide 45 but appear solely as second
    // factors. In the row for 15 both factors are prime, and the pair is listed in both orders.
    QTest::newRow("45, composite cofactors")      << 45.0F       << QStringList{" 45= 3* 15", " 45= 5* 9"} << 23.0F      << 45.0F / 19.0F;
    QTest::newRow("95")                           << 95.0F       << QStringList{" 95= 5* 19", " 95= 19* 5"} << 49.0F     << 95.0F / 47.0F;
    QTest::newRow("12, even cofactor listed")     << 12.0F       << QStringList{" 12= 3* 4"}               << 7.0F       << 12.0F / 5.0F;
    QTest::newRow("16, no odd factor")            << 16.0F       << QStringList{}                          << 9.0F       << 16.0F / 7.0F;
    QTest::newRow("4, bound 2, nothing tried")    << 4.0F        << QStringList{}                          << 3.0F       << kUntouched;
    QTest::newRow("12.5, quotients not whole")    << 12.5F       << QStringList{}                          << 7.0F       << 2.5F;
    // This row tells the rounded bound from a plain half: 13.5 / 2 = 6.75 would stop before 7 and
    // leave candidate 7 and partner 13.5 / 5.
    QTest::newRow("13.5 rounds to 14, bound 7")   << 13.5F       << QStringList{}                          << 9.0F       << 13.5F / 7.0F;
    QTest::newRow("-7, bound -3")                 << -7.0F       << QStringList{}                          << 3.0F       << kUntouched;
    // Each prime factor gives one line however often it divides n: 3 divides twice but is listed
    // once. The final partner comes from 8388593, the largest prime below 2^23.
    QTest::newRow("2^24 - 1, largest odd input")  << 16777215.0F << QStringList{" 16777215= 3* 5592405", " 16777215= 5* 3355443", " 16777215= 7* 2396745", " 16777215= 13* 1290555", " 16777215= 17* 986895", " 16777215= 241* 69615"} << 8388609.0F << 16777215.0F / 8388593.0F;
    QTest::newRow("the limit, no odd factor")     << 16777216.0F << QStringList{}                          << 8388609.0F << 16777216.0F / 8388593.0F;
    // clang-format on
}

void ListingsTest::listsProducts() {
    checkListingRow(ListProducts);
}

// The window appends each line at once and keeps the loop's values: while a
// line is handed over, they already hold that line's terms.
void ListingsTest::handsOverEachLineAsItIsMade() {
    // The sink reads the same two variables that the listings write, so it records their state at
    // the moment each line is handed over. A listing that stored them only at its end would fail
    // here.
    float candidate = 0.0F;
    float partner = 0.0F;
    QStringList seen;
    const LineSink record = [&](const std::string &line) {
        seen << QStringLiteral("%1 %2 %3")
                    .arg(QString::fromStdString(line))
                    .arg(static_cast<double>(candidate))
                    .arg(static_cast<double>(partner));
    };
    ListSums(10.0F, candidate, partner, record);
    // The variables still hold 7 and 5 from the sums, so the first product line also shows that
    // both are set afresh before it is handed over.
    ListProducts(15.0F, candidate, partner, record);
    QCOMPARE(seen,
             (QStringList{" 10= 3+ 7 3 7", " 10= 5+ 5 5 5", " 15= 3* 5 3 5", " 15= 5* 3 5 3"}));
}

// One line is due for each odd prime up to 8388608, half the limit. The last of them is 8388593,
// and 16777216 - 8388593 = 8388623 is the final partner.
void ListingsTest::sumsUpToTheLimit() {
    float candidate = 0.0F;
    float partner = 0.0F;
    std::vector<std::string> lines;
    ListSums(kInputLimit, candidate, partner,
             [&lines](const std::string &line) { lines.push_back(line); });
    // This check has to come first: it returns on a mismatch, so front() and back() are never
    // called on an empty vector.
    QCOMPARE(lines.size(), std::size_t{564162});
    QCOMPARE(lines.front(), std::string(" 16777216= 3+ 16777213"));
    QCOMPARE(lines.back(), std::string(" 16777216= 8388593+ 8388623"));
    COMPARE_EXACT(candidate, 8388609.0F);
    COMPARE_EXACT(partner, 8388623.0F);
}

// Covers values too large for the listings and values that cannot be rounded to a 32-bit whole
// number, on both sides of zero.
void ListingsTest::listsNothingBeyondTheLimits_data() {
    QTest::addColumn<float>("n");

    constexpr float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("next float above the limit") << std::nextafter(kInputLimit, inf);
    QTest::newRow("2^25, where p + 2 stops moving") << 33554432.0F;
    QTest::newRow("1e9") << 1e9F;
    QTest::newRow("2^31, cannot be rounded") << 2147483648.0F;
    QTest::newRow("largest float") << std::numeric_limits<float>::max();
    QTest::newRow("infinity") << inf;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("-3e9, cannot be rounded") << -3e9F;
    QTest::newRow("-infinity") << -inf;
}

void ListingsTest::listsNothingBeyondTheLimits() {
    QFETCH(float, n);
    for (const ListingCall listing : {ListSums, ListProducts}) {
        const Run run = runListing(listing, n);
        QCOMPARE(run.lines, QStringList{});
        // The candidate's starting value 3 is stored even when nothing is listed, while the
        // partner is not written at all.
        COMPARE_EXACT(run.candidate, 3.0F);
        COMPARE_EXACT(run.partner, kUntouched);
    }
}

// The limit is inclusive, and the check must work in double precision: 16777216.5 converted to
// float becomes 16777216 and would be let through.
void ListingsTest::refusesAboveTheLimit_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");

    constexpr double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    QTest::newRow("the limit itself is taken")   << double{kInputLimit}                                << false;
    QTest::newRow("next float above")            << double{std::nextafter(kInputLimit, HUGE_VALF)}     << true;
    QTest::newRow("next double above")           << std::nextafter(double{kInputLimit}, inf)          << true;
    QTest::newRow("16777216.5, a float's limit") << 16777216.5                                         << true;
    QTest::newRow("2^31")                        << 2147483648.0                                       << true;
    QTest::newRow("infinity")                    << inf                                                << true;
    // Only values above the limit are refused. Minus infinity and NaN pass this check, and the
    // listings themselves then produce no lines for them.
    QTest::newRow("-infinity")                   << -inf                                               << false;
    QTest::newRow("NaN is not above")            << std::numeric_limits<double>::quiet_NaN()           << false;
    QTest::newRow("zero")                        << 0.0                                                << false;
    // clang-format on
}

void ListingsTest::refusesAboveTheLimit() {
    QFETCH(double, value);
    QFETCH(bool, refused);
    QCOMPARE(exceedsInputLimit(value), refused);
}

QTEST_GUILESS_MAIN(ListingsTest)
#include "kestrum_listings_test.moc"
