// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/results_model.h"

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

} // namespace

int ResultsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const {
    // Screen readers read the display text. The tooltip repeats the line,
    // for lines too long for the width of the list.
    if (!index.isValid() || index.row() >= shownRows_ ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto run = runOf(row);
    char text[kResultLineCapacity];
    const char *const end =
        writeResultLine(text, run->listing, run->n, static_cast<float>(primes_[row]));
    return QString::fromLatin1(text, end - text);
}

QModelIndexList ResultsModel::match(const QModelIndex &start, int role, const QVariant &value,
                                    int hits, Qt::MatchFlags flags) const {
    const Qt::MatchFlags others =
        flags & ~(Qt::MatchTypeMask | Qt::MatchCaseSensitive | Qt::MatchWrap | Qt::MatchRecursive);
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith ||
        others != Qt::MatchFlags() || !start.isValid() || start.model() != this ||
        value.userType() != QMetaType::QString) {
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
