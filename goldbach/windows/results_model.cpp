#include "results_model.h"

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
    const auto row = static_cast<std::size_t>(index.row());
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return QString::fromUtf8(text_.data() + begin, static_cast<qsizetype>(ends_[row] - begin));
}

void ResultsModel::appendListing(const std::function<void(const LineSink &)> &listing) {
    const LineSink append = [this](const std::string &line) {
        text_ += line;
        ends_.push_back(text_.size());
    };
    listing(append);
    announceNewLines();
}

void ResultsModel::announceNewLines() {
    const auto total = static_cast<int>(ends_.size());
    if (total == shownRows_) {
        return;
    }
    beginInsertRows(QModelIndex(), shownRows_, total - 1);
    shownRows_ = total;
    endInsertRows();
}

void ResultsModel::clear() {
    beginResetModel();
    text_.clear();
    text_.shrink_to_fit();
    ends_.clear();
    ends_.shrink_to_fit();
    shownRows_ = 0;
    endResetModel();
}

} // namespace kestrum
