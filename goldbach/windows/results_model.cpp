/*
 * Stores result lines back to back in text_, with each line's end offset in ends_, and serves them
 * to Qt views. appendListing fills both while a listing runs, and announceNewLines then raises
 * shownRows_, the row count that rowCount, data and match go by. So lines added during a listing
 * stay out of view until it ends.
 */
#include "goldbach/windows/results_model.h"

#include <QString>

namespace kestrum {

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
    const std::string_view text = line(static_cast<std::size_t>(index.row()));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QModelIndexList ResultsModel::match(const QModelIndex &start, int role, const QVariant &value,
                                    int hits, Qt::MatchFlags flags) const {
    // Any flag beyond these goes to the base class; wrapping is handled below, and recursion
    // changes nothing in a flat list.
    const Qt::MatchFlags others =
        flags & ~(Qt::MatchTypeMask | Qt::MatchCaseSensitive | Qt::MatchWrap | Qt::MatchRecursive);
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith ||
        others != Qt::MatchFlags() || !start.isValid() || start.model() != this ||
        value.userType() != QMetaType::QString) {
        return QAbstractListModel::match(start, role, value, hits, flags);
    }
    // Lines are plain ASCII (NumberText writes digits, signs, points and the
    // exponent's e), so a byte comparison that folds ASCII letters is the
    // same as comparing the lines' strings, with or without case.
    const QByteArray wanted = value.toString().toUtf8();
    const bool foldCase = !flags.testFlag(Qt::MatchCaseSensitive);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto startsWithWanted = [&](std::string_view text) {
        if (text.size() < static_cast<std::size_t>(wanted.size())) {
            return false;
        }
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const char a = text[static_cast<std::size_t>(i)];
            const char b = wanted[i];
            if (a != b && (!foldCase || lower(a) != lower(b))) {
                return false;
            }
        }
        return true;
    };

    QModelIndexList found;
    const auto rows = static_cast<std::size_t>(shownRows_);
    const auto first = static_cast<std::size_t>(start.row());
    // Wrapping visits each row once, beginning at the start row: with 5 rows and start 3, i runs
    // from 3 to 7 and i % rows gives 3, 4, 0, 1, 2.
    const std::size_t end = flags.testFlag(Qt::MatchWrap) ? first + rows : rows;
    for (std::size_t i = first; i < end && (hits < 0 || found.size() < hits); ++i) {
        const std::size_t row = i % rows;
        if (startsWithWanted(line(row))) {
            found << index(static_cast<int>(row));
        }
    }
    return found;
}

void ResultsModel::appendListing(const std::function<void(const LineSink &)> &listing) {
    const LineSink append = [this](const std::string &line) {
        text_ += line;
        ends_.push_back(text_.size());
    };
    listing(append);
    announceNewLines();
}

std::string_view ResultsModel::line(std::size_t row) const {
    // A line starts where the previous one ends: with ends_ {5, 12}, row 1 is the 7 bytes from
    // offset 5.
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(text_).substr(begin, ends_[row] - begin);
}

void ResultsModel::announceNewLines() {
    const auto total = static_cast<int>(ends_.size());
    // An empty range must not reach beginInsertRows, whose last row may not precede its first.
    if (total == shownRows_) {
        return;
    }
    // Both row numbers are inclusive: 3 shown and 5 stored announces rows 3 to 4. shownRows_
    // changes between the two calls, so rowCount is right once views react to the insertion.
    beginInsertRows(QModelIndex(), shownRows_, total - 1);
    shownRows_ = total;
    endInsertRows();
}

void ResultsModel::clear() {
    beginResetModel();
    text_.clear();
    // Clearing alone may keep the capacity; this asks for the memory back.
    text_.shrink_to_fit();
    ends_.clear();
    ends_.shrink_to_fit();
    shownRows_ = 0;
    endResetModel();
}

} // namespace kestrum
