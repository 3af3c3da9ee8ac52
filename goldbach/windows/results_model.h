#pragma once

#include "goldbach/rules/listings.h"

#include <QAbstractListModel>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

// The result lines of the main window's list: every line of every listing
// since the start or the last clear, in the order they were produced.
//
// Lines are kept packed in one buffer, so that a listing of a million lines is
// cheap to add and to hold. A listing hands its lines over one at a time, and
// views learn of the whole listing in one insertion once it has ended.
class ResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // The lines whose text starts with `value`, as a list view's type-ahead
    // asks for them, are found in the packed text without making a string of
    // each line: the search stays fast at tens of millions of lines. Every
    // other search is QAbstractItemModel's.
    [[nodiscard]] QModelIndexList match(const QModelIndex &start, int role, const QVariant &value,
                                        int hits, Qt::MatchFlags flags) const override;

    // Runs `listing` with a sink that appends each line it produces.
    void appendListing(const std::function<void(const LineSink &)> &listing);

    // Removes every line.
    void clear();

private:
    void announceNewLines();
    [[nodiscard]] std::string_view line(std::size_t row) const;

    std::string text_;              // every line, back to back
    std::vector<std::size_t> ends_; // where each line ends in text_
    int shownRows_ = 0;             // the lines that views have been told of
};

} // namespace kestrum
