// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/results/results_text.h"

#include "kestrum/results/results_model.h"
#include "kestrum/rules/result_line.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kestrum {

namespace {

// The length of NumberText(value) without writing it where it can be seen
// at once: a whole value up to 16777216, as every term of a whole n's
// listing is, is its sign or blank and its digits.
std::size_t numberTextLength(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude <= 16777216.0F && magnitude == std::floor(magnitude)) {
        std::size_t digits = 1;
        for (auto whole = static_cast<std::uint32_t>(magnitude); whole >= 10; whole /= 10) {
            ++digits;
        }
        return 1 + digits;
    }
    char text[kNumberTextCapacity];
    return static_cast<std::size_t>(writeNumberText(text, value) - text);
}

QByteArray resultsText(const ResultsModel &model) {
    const std::vector<ResultsModel::Run> &runs = model.runs();
    const HeldPrimes &primes = model.primes();
    const auto rows = static_cast<std::size_t>(model.rowCount());
    const auto endOf = [&](std::vector<ResultsModel::Run>::const_iterator run) {
        return std::min(rows, run + 1 == runs.end() ? rows : (run + 1)->firstRow);
    };
    char head[kResultLineCapacity];
    // Measured first, so that the text is written once into a buffer of its
    // final size: each line is its head, its two terms with the sign between
    // them, and a line break (none after the last line).
    std::size_t size = 0;
    for (auto run = runs.begin(); run != runs.end() && run->firstRow < rows; ++run) {
        const auto headLength = static_cast<std::size_t>(writeResultHead(head, run->n) - head);
        const std::size_t end = endOf(run);
        size += (end - run->firstRow) * (headLength + 2);
        for (std::size_t row = run->firstRow; row < end; ++row) {
            const auto p = static_cast<float>(primes[row]);
            size += numberTextLength(p) + numberTextLength(secondTerm(run->listing, run->n, p));
        }
    }
    if (size == 0) {
        return {};
    }
    size -= 1;
    // With room past the end for a whole line and its break: the last line's
    // terms are written with that much room, and no line starts past the end
    // whatever the measure said.
    QByteArray text(static_cast<qsizetype>(size + kResultLineCapacity + 1), Qt::Uninitialized);
    char *out = text.data();
    const char *const last = text.data() + size;
    for (auto run = runs.begin(); run != runs.end() && run->firstRow < rows; ++run) {
        const auto headLength = static_cast<std::size_t>(writeResultHead(head, run->n) - head);
        const std::size_t end = endOf(run);
        for (std::size_t row = run->firstRow; row < end && out <= last; ++row) {
            out = std::copy_n(head, headLength, out);
            out = writeResultTerms(out, run->listing, run->n, static_cast<float>(primes[row]));
            *out++ = '\n';
        }
    }
    // Without the last line's break; never past what was written.
    text.truncate(std::min<qsizetype>(static_cast<qsizetype>(size), out - text.data() - 1));
    return text;
}

} // namespace

QByteArray allLinesText(const QAbstractItemModel &model, const QModelIndex &root) {
    if (const auto *results = qobject_cast<const ResultsModel *>(&model)) {
        return resultsText(*results);
    }
    QString text;
    const int count = model.rowCount(root);
    for (int row = 0; row < count; ++row) {
        if (row > 0) {
            text += QLatin1Char('\n');
        }
        text += model.index(row, 0, root).data(Qt::DisplayRole).toString();
    }
    return text.toUtf8();
}

} // namespace kestrum
