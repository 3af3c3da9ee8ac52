// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include "kestrum/results/held_primes.h"
#include "kestrum/rules/listings.h"

#include <QAbstractListModel>

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrum {

// The result lines of the main window's list: every line of every listing
// since the start or the last clear, in the order they were produced.
//
// A line is held as its prime alone (4 bytes): every line of one listing
// shares its n and its kind, kept once per listing, and its text (written by
// writeResultLine(first, listing, n, p)) is made when the line is asked for. A listing
// hands its primes over one at a time, and views learn of the whole listing
// in one insertion once it has ended.
class ResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Besides the line (Qt::DisplayRole) and its tooltip, each row gives its
    // two terms, as the line writes them without the blank in front.
    enum Role { FirstTermRole = Qt::UserRole, SecondTermRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // The lines whose text starts with `value`, as a list view's type-ahead
    // asks for them, are found without making a string of each line: the
    // lines of one listing share their head "n=", which decides for all of
    // them at once unless the text typed goes on past it. The search stays
    // fast at tens of millions of lines. So are the lines whose first term
    // starts with `value` (FirstTermRole, MatchStartsWith) or is `value`
    // (MatchExactly), compared as numbers. Every other search is
    // QAbstractItemModel's.
    [[nodiscard]] QModelIndexList match(const QModelIndex &start, int role, const QVariant &value,
                                        int hits, Qt::MatchFlags flags) const override;

    // Runs the listing on n, with `candidate` as its loop value and `partner`
    // as its second term (listPrimes), and appends its lines.
    void appendListing(Listing listing, float n, float &candidate, float &partner);

    // Removes every line.
    void clear();

    // One listing's lines: rows from firstRow on, up to the next run's.
    struct Run {
        std::size_t firstRow;
        float n;
        Listing listing;
    };
    // What the lines are made of, for those that write many at once
    // (results_text.h): the runs in the order of their rows, and the prime of
    // every row. Rows past rowCount() are not shown yet.
    [[nodiscard]] const std::vector<Run> &runs() const { return runs_; }
    [[nodiscard]] const HeldPrimes &primes() const { return primes_; }

private:
    void announceNewLines();
    // The run that holds `row`, one of the rows held.
    [[nodiscard]] std::vector<Run>::const_iterator runOf(std::size_t row) const;
    // The rows from `first` up to `end` (exclusive) whose line starts with
    // `wanted`, added to `found` until it holds `hits` (all when negative).
    void findStartingWith(std::string_view wanted, bool foldCase, std::size_t first,
                          std::size_t end, int hits, QModelIndexList &found) const;
    // The rows from `first` up to `end` (exclusive) whose first term starts
    // with the digits `wanted` (or is the number they write, when `whole`),
    // added to `found` until it holds `hits` (all when negative).
    void findFirstTerms(QStringView wanted, bool whole, std::size_t first, std::size_t end,
                        int hits, QModelIndexList &found) const;
    // The tooltip of the line in `row`: the line, where it stands in the list
    // and, for a sum, whether both its terms are prime.
    [[nodiscard]] QString toolTip(std::size_t row) const;
    // Whether the terms of the line in `row`, one of the rows of `run`, start
    // with `wanted`.
    [[nodiscard]] bool termsStartWith(const Run &run, std::size_t row, std::string_view wanted,
                                      bool foldCase) const;

    std::vector<Run> runs_; // in the order of their rows
    HeldPrimes primes_;     // the prime of every line, row by row
    int shownRows_ = 0;     // the lines that views have been told of
};

} // namespace kestrum
