// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/rules/listing_comparison.h"

#include "tests/support/exact_float.h"

namespace {

// Stands in for the window's values before a listing.
constexpr float kBefore = -1234.5F;

// Follows the literal loop's lines as they come against the fast listing's
// and remembers the first one that differs.
class LineFollower {
public:
    // Keeps a reference, not a copy, so the string must outlive the follower and stay unchanged
    // while lines come in.
    explicit LineFollower(const std::string &expected) : expected_(expected) {}

    void operator()(const std::string &line) {
        if (differs_) {
            return;
        }
        // The place where the newline after this line must stand. With "a\nbc\n" and offset_ 2,
        // the line "bc" gives next 4, a newline, and offset_ moves to 5, the end.
        const std::size_t next = offset_ + line.size();
        if (next < expected_.size() && expected_[next] == '\n' &&
            expected_.compare(offset_, line.size(), line) == 0) {
            offset_ = next + 1;
            ++index_;
        } else {
            // offset_ and index_ stay at the line that failed, so difference() can still quote the
            // fast listing's side of it.
            differs_ = true;
            literalLine_ = QString::fromStdString(line);
        }
    }

    // Empty when every line matched and none is left over; else what differs.
    QString difference() const {
        // The offset is checked too: when the literal loop stops early, no line has differed but
        // fast lines are left over.
        if (!differs_ && offset_ == expected_.size()) {
            return {};
        }
        const QString fastLine = offset_ < expected_.size()
                                     ? QString::fromStdString(expected_.substr(
                                           offset_, expected_.find('\n', offset_) - offset_))
                                     : QStringLiteral("(end)");
        return QStringLiteral("line %1 is \"%2\", the literal loop gives \"%3\"")
            .arg(index_)
            .arg(fastLine, differs_ ? literalLine_ : QStringLiteral("(end)"));
    }

private:
    const std::string &expected_;
    std::size_t offset_ = 0;
    std::size_t index_ = 0;
    bool differs_ = false;
    QString literalLine_;
};

} // namespace

QString ListingComparison::onSums(float n) {
    return compare(n, ListSums, literalListSums, "ListSums");
}

QString ListingComparison::onProducts(float n) {
    return compare(n, ListProducts, literalListProducts, "ListProducts");
}

QString ListingComparison::compare(float n, Listing fast, LiteralListing literal,
                                   const char *name) {
    fastLines_.clear();
    // Both runs start from the same odd value, so a variable that one listing writes and the other
    // leaves alone shows up. For n = 5 the literal sums loop ends at once (3 > 2.5) and partner
    // keeps this value.
    float fastCandidate = kBefore;
    float fastPartner = kBefore;
    fast(n, fastCandidate, fastPartner, [this](const std::string &line) {
        fastLines_ += line;
        fastLines_ += '\n';
    });

    float candidate = kBefore;
    float partner = kBefore;
    // Made after the fast run has filled fastLines_, which the follower reads in place.
    LineFollower follower(fastLines_);
    literal(
        n, candidate, partner, [&follower](const std::string &line) { follower(line); },
        [this](float x) { return givenIsPrime_ ? givenIsPrime_(x) : literalIsPrime_(x); });

    const QString difference = follower.difference();
    if (difference.isEmpty() && sameFloat(fastCandidate, candidate) &&
        sameFloat(fastPartner, partner)) {
        return {};
    }
    // Nine significant digits tell any two different floats apart, so the message names n exactly.
    return QStringLiteral("%1(%2): %3; candidate %4; partner %5")
        .arg(QLatin1String(name))
        .arg(static_cast<double>(n), 0, 'g', 9)
        .arg(difference.isEmpty() ? QStringLiteral("same lines") : difference,
             describeFloats(fastCandidate, candidate), describeFloats(fastPartner, partner));
}
