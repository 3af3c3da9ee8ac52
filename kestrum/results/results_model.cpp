// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_model.h"

#include "kestrum/rules/is_prime.h"
#include "kestrum/rules/result_line.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kestrum {

namespace {

// The most lines a list model can hold: its rows are counted in an int.
constexpr std::size_t kMostRows = std::numeric_limits<int>::max();

// Whether `text` starts with `wanted`, with ASCII letters folded when asked.
bool startsWith(std::string_view text, std::string_view wanted, bool foldCase) {
    if (text.size() < wanted.size()) {
        return false;
    }
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (text[i] != wanted[i] && (!foldCase || lower(text[i]) != lower(wanted[i]))) {
            return false;
        }
    }
    return true;
}

// Whether `text` and `wanted` agree as far as both go.
bool agreesSoFar(std::string_view text, std::string_view wanted, bool foldCase) {
    const std::size_t common = std::min(text.size(), wanted.size());
    return startsWith(text.substr(0, common), wanted.substr(0, common), foldCase);
}

// A term as its line writes it, without the blank in front.
QString termText(float value) {
    char text[kNumberTextCapacity];
    const char *const end = writeNumberText(text, value);
    return QString::fromLatin1(text, end - text).trimmed();
}

// The number that `digits` write, when they are 1 to 9 ASCII digits with no
// 0 in front; -1 otherwise. Every first term is a prime below 2^23, so a
// longer text is the start of none.
std::int64_t leadingNumber(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0') {
        return -1;
    }
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Whether the decimal digits of `term` start with those of `wanted` (> 0).
bool digitsStartWith(std::int64_t term, std::int64_t wanted) {
    while (term > wanted) {
        term /= 10;
    }
    return term == wanted;
}

} // namespace

int ResultsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= shownRows_) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto run = runOf(row);
    const auto p = static_cast<float>(primes_[row]);
    switch (role) {
    case Qt::DisplayRole: {
        // Screen readers read the display text.
        char text[kResultLineCapacity];
        const char *const end = writeResultLine(text, run->listing, run->n, p);
        return QString::fromLatin1(text, end - text);
    }
    case Qt::ToolTipRole:
        return toolTip(row);
    case FirstTermRole:
        return termText(p);
    case SecondTermRole:
        return termText(secondTerm(run->listing, run->n, p));
    default:
        return {};
    }
}

// The line first, as the list holds it; then where it stands ("第 3 行，共
// 5 行"); for a sum, whether both terms are prime.
QString ResultsModel::toolTip(std::size_t row) const {
    const auto run = runOf(row);
    const auto p = static_cast<float>(primes_[row]);
    const QModelIndex line = index(static_cast<int>(row));
    QString tip = data(line, Qt::DisplayRole).toString() +
                  QStringLiteral("\n第 %1 行，共 %2 行").arg(row + 1).arg(shownRows_);
    if (run->listing == Listing::Sums) {
        // Every first term is an odd prime; the second need not be.
        const QString first = termText(p);
        const float k = secondTerm(run->listing, run->n, p);
        const QString second = termText(k);
        tip += IsPrime(k) ? QStringLiteral("\n%1 和 %2 都是素数").arg(first, second)
                          : QStringLiteral("\n%1 是素数，%2 不是素数").arg(first, second);
    }
    return tip;
}

QModelIndexList ResultsModel::match(const QModelIndex &start, int role, const QVariant &value,
                                    int hits, Qt::MatchFlags flags) const {
    const Qt::MatchFlags others =
        flags & ~(Qt::MatchTypeMask | Qt::MatchCaseSensitive | Qt::MatchWrap | Qt::MatchRecursive);
    const Qt::MatchFlags type = flags & Qt::MatchTypeMask;
    if (role == FirstTermRole && (type == Qt::MatchStartsWith || type == Qt::MatchExactly) &&
        others == Qt::MatchFlags() && start.isValid() && start.model() == this &&
        value.userType() == QMetaType::QString) {
        // Digits have no case: the first terms are compared as numbers.
        QModelIndexList found;
        const auto rows = static_cast<std::size_t>(shownRows_);
        const auto first = static_cast<std::size_t>(start.row());
        const QString typed = value.toString();
        const bool whole = type == Qt::MatchExactly;
        findFirstTerms(typed, whole, first, rows, hits, found);
        if (flags.testFlag(Qt::MatchWrap)) {
            findFirstTerms(typed, whole, 0, std::min(first, rows), hits, found);
        }
        return found;
    }
    if (role != Qt::DisplayRole || type != Qt::MatchStartsWith || others != Qt::MatchFlags() ||
        !start.isValid() || start.model() != this || value.userType() != QMetaType::QString) {
        return QAbstractListModel::match(start, role, value, hits, flags);
    }
    // Lines are plain ASCII (NumberText writes digits, signs, points and the
    // exponent's E), so comparing bytes, with ASCII letters folded, is the
    // same as comparing the lines' strings, with or without case.
    const QByteArray typed = value.toString().toUtf8();
    const std::string_view wanted(typed.constData(), static_cast<std::size_t>(typed.size()));
    const bool foldCase = !flags.testFlag(Qt::MatchCaseSensitive);
    // From the start row to the end, then from the top up to the start row.
    QModelIndexList found;
    const auto rows = static_cast<std::size_t>(shownRows_);
    const auto first = static_cast<std::size_t>(start.row());
    findStartingWith(wanted, foldCase, first, rows, hits, found);
    if (flags.testFlag(Qt::MatchWrap)) {
        findStartingWith(wanted, foldCase, 0, std::min(first, rows), hits, found);
    }
    return found;
}

void ResultsModel::findStartingWith(std::string_view wanted, bool foldCase, std::size_t first,
                                    std::size_t end, int hits, QModelIndexList &found) const {
    const auto full = [&] { return hits >= 0 && found.size() >= hits; };
    std::size_t row = first;
    while (row < end && !full()) {
        const auto run = runOf(row);
        const std::size_t runEnd =
            std::min(end, run + 1 == runs_.end() ? primes_.size() : (run + 1)->firstRow);
        // The head decides for every line of the run, unless the text typed
        // goes on past it.
        char head[kResultLineCapacity];
        const std::string_view headText(
            head, static_cast<std::size_t>(writeResultHead(head, run->n) - head));
        if (!agreesSoFar(headText, wanted, foldCase)) {
            row = runEnd;
            continue;
        }
        const std::string_view rest =
            wanted.size() > headText.size() ? wanted.substr(headText.size()) : std::string_view();
        for (; row < runEnd && !full(); ++row) {
            if (rest.empty() || termsStartWith(*run, row, rest, foldCase)) {
                found << index(static_cast<int>(row));
            }
        }
    }
}

void ResultsModel::findFirstTerms(QStringView wanted, bool whole, std::size_t first,
                                  std::size_t end, int hits, QModelIndexList &found) const {
    // Every term starts with nothing.
    const std::int64_t number = wanted.isEmpty() && !whole ? 0 : leadingNumber(wanted);
    if (number < 0) {
        return;
    }
    for (std::size_t row = first; row < end && (hits < 0 || found.size() < hits); ++row) {
        const std::int64_t term = primes_[row];
        if (whole ? term == number : number == 0 || digitsStartWith(term, number)) {
            found << index(static_cast<int>(row));
        }
    }
}

// The prime is written and compared first: the second term is needed only
// when the typed text goes on past it.
bool ResultsModel::termsStartWith(const Run &run, std::size_t row, std::string_view wanted,
                                  bool foldCase) const {
    const auto p = static_cast<float>(primes_[row]);
    char terms[kResultLineCapacity];
    const std::string_view prime(terms,
                                 static_cast<std::size_t>(writeNumberText(terms, p) - terms));
    if (!agreesSoFar(prime, wanted, foldCase)) {
        return false;
    }
    if (wanted.size() <= prime.size()) {
        return true;
    }
    const char *const end = writeResultTerms(terms, run.listing, run.n, p);
    return startsWith(std::string_view(terms, static_cast<std::size_t>(end - terms)), wanted,
                      foldCase);
}

void ResultsModel::appendListing(Listing listing, float n, float &candidate, float &partner) {
    const std::size_t firstRow = primes_.size();
    listPrimes(listing, n, candidate, partner, [this](std::span<const std::uint32_t> primes) {
        primes_.pushAll(primes.first(std::min(primes.size(), kMostRows - primes_.size())));
    });
    if (primes_.size() > firstRow) {
        runs_.push_back(Run{firstRow, n, listing});
    }
    announceNewLines();
}

std::vector<ResultsModel::Run>::const_iterator ResultsModel::runOf(std::size_t row) const {
    return std::upper_bound(runs_.begin(), runs_.end(), row,
                            [](std::size_t r, const Run &each) { return r < each.firstRow; }) -
           1;
}

void ResultsModel::announceNewLines() {
    const auto total = static_cast<int>(primes_.size());
    if (total == shownRows_) {
        return;
    }
    beginInsertRows(QModelIndex(), shownRows_, total - 1);
    shownRows_ = total;
    endInsertRows();
}

void ResultsModel::clear() {
    beginResetModel();
    runs_.clear();
    runs_.shrink_to_fit();
    primes_.clear();
    shownRows_ = 0;
    endResetModel();
}

} // namespace kestrum
