// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Every line of the results list reads whole in its one row: the row that
// L1 shows, read back from the window's picture, holds the expected line drawn
// alone in L1's font, condensed sideways to the width of the row's text area
// when it is wider, and nothing else: no ink at the right edge beside the
// scroll arrows, no "…" in place of the last digits. The lines expected are
// worked out here by plain trial division, not taken from the list.

#include "kestrum/results/results_view.h"
#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

bool isOddPrime(long long p) {
    if (p < 3 || p % 2 == 0) {
        return false;
    }
    for (long long d = 3; d * d <= p; d += 2) {
        if (p % d == 0) {
            return false;
        }
    }
    return true;
}

QString sumLine(long long n, long long p) {
    return QStringLiteral(" %1= %2+ %3").arg(n).arg(p).arg(n - p);
}

// The first or last line of "验证1" for an even n: the smallest or the
// largest odd prime p up to n / 2, with n − p.
QString sumLineOf(long long n, bool last) {
    long long p = last ? n / 2 : 3;
    while (!isOddPrime(p)) {
        p += last ? -1 : 1;
    }
    return sumLine(n, p);
}

// The first or last line of "验证2": the smallest or largest odd prime
// factor of n up to n / 2, with its cofactor.
QString productLineOf(long long n, bool last) {
    long long found = 0;
    for (long long p = 3; p <= n / 2; p += 2) {
        if (n % p == 0 && isOddPrime(p)) {
            found = p;
            if (!last) {
                break;
            }
        }
    }
    return QStringLiteral(" %1= %2* %3").arg(n).arg(found).arg(n / found);
}

// How far apart two colours are: the largest difference of their channels.
int distanceOf(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The colour that most pixels of the line of pixels `y` have: the ground
// there (a selected row's ground is a gradient from top to bottom).
QRgb groundOf(const QImage &image, int y) {
    QHash<QRgb, int> counts;
    for (int x = 0; x < image.width(); ++x) {
        ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return most;
}

// How much each pixel of `image` is ink, from 0 (the ground) to 1 (the
// pen), as a person tells text from its ground: by how far its colour is from
// the ground's, against the farthest colour in the picture.
QVector<double> inkOf(const QImage &image) {
    QVector<int> distances(qsizetype{image.width()} * image.height());
    int farthest = 1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb ground = groundOf(image, y);
        for (int x = 0; x < image.width(); ++x) {
            const int distance = distanceOf(image.pixel(x, y), ground);
            distances[y * image.width() + x] = distance;
            farthest = std::max(farthest, distance);
        }
    }
    QVector<double> ink(distances.size());
    for (qsizetype i = 0; i < distances.size(); ++i) {
        ink[i] = double(distances[i]) / farthest;
    }
    return ink;
}

// The box round the pixels that are more ink than ground.
QRect inkBox(const QVector<double> &ink, int width, int height) {
    QRect box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ink[y * width + x] > 0.5) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The row in view, as the window shows it, in device pixels.
QImage shownRow(const kestrum::ResultsView *view) {
    const QWidget *rows = view->viewport();
    const QImage window = view->window()->grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    const QRect logical(rows->mapTo(view->window(), QPoint(0, 0)),
                        QSize(rows->width(), view->rowHeight()));
    const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                       qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    QImage row = window.copy(device);
    row.setDevicePixelRatio(ratio);
    return row;
}

// The colour of the row's pixel farthest from the ground of its line of
// pixels: the pen its text is drawn with (the stems of the glyphs are
// covered whole).
QColor penOf(const QImage &row) {
    QRgb pen = 0;
    int farthest = -1;
    for (int y = 0; y < row.height(); ++y) {
        const QRgb ground = groundOf(row, y);
        for (int x = 0; x < row.width(); ++x) {
            const QRgb pixel = row.pixel(x, y);
            const int distance = distanceOf(pixel, ground);
            if (distance > farthest) {
                farthest = distance;
                pen = pixel;
            }
        }
    }
    return QColor(pen);
}

// `text` drawn alone in `font` and in the row's pen, on the row's ground (a
// selected row's gradient included: the pen and ground colours decide how
// the edges of glyphs blend), in a picture of the row's size, condensed
// sideways by `factor` and moved by `shift` device pixels.
QImage drawnAlone(const QString &text, const QFont &font, qreal factor, const QImage &row,
                  QPointF shift) {
    // In the picture's own format: on Windows it decides how the edges of
    // glyphs blend.
    QImage alone(row.size(), row.format());
    for (int y = 0; y < row.height(); ++y) {
        const QRgb ground = groundOf(row, y);
        for (int x = 0; x < row.width(); ++x) {
            alone.setPixel(x, y, ground);
        }
    }
    alone.setDevicePixelRatio(row.devicePixelRatio());
    QPainter painter(&alone);
    painter.setFont(font);
    painter.setPen(penOf(row));
    painter.translate(shift / row.devicePixelRatio());
    painter.scale(factor, 1.0);
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
    return alone;
}

// What differs between the row and the line drawn alone at its place, empty
// when nothing does. The row must hold ink, none in its last `edge` columns
// of device pixels; the boxes round the two inks must agree to a pixel, and
// the inks pixel by pixel to within half of full ink, but for at most one
// pixel in 50 of the line's ink: where Windows draws a line through the
// style it may place the glyphs a fraction of a pixel apart from the same
// line drawn alone (on Linux none differs). A line cut short or ended in
// "…" differs in whole glyphs.
QString differenceOf(const QImage &row, const QImage &alone, int edge) {
    const int width = row.width();
    const int height = row.height();
    const QVector<double> rowInk = inkOf(row);
    const QVector<double> aloneInk = inkOf(alone);
    const QRect rowBox = inkBox(rowInk, width, height);
    const QRect aloneBox = inkBox(aloneInk, width, height);
    if (rowBox.isEmpty()) {
        return QStringLiteral("the row is empty");
    }
    if (rowBox.right() >= width - edge) {
        return QStringLiteral("ink in column %1 of %2, at the right edge")
            .arg(rowBox.right())
            .arg(width);
    }
    if (std::abs(rowBox.width() - aloneBox.width()) > 1 ||
        std::abs(rowBox.height() - aloneBox.height()) > 1) {
        return QStringLiteral("ink %1 x %2 device pixels from column %3, the line alone %4 x %5")
            .arg(rowBox.width())
            .arg(rowBox.height())
            .arg(rowBox.left())
            .arg(aloneBox.width())
            .arg(aloneBox.height());
    }
    const QRect both = rowBox | aloneBox;
    int differing = 0;
    int inked = 0;
    for (int y = both.top(); y <= both.bottom(); ++y) {
        for (int x = both.left(); x <= both.right(); ++x) {
            const double a = rowInk[y * width + x];
            const double b = aloneInk[y * width + x];
            inked += b > 0.5 ? 1 : 0;
            differing += std::abs(a - b) >= 0.5 ? 1 : 0;
        }
    }
    qInfo("%d of %d pixels of ink differ", differing, inked);
    if (differing * 50 > inked) {
        return QStringLiteral("%1 of the line's %2 pixels of ink differ from the line drawn alone")
            .arg(differing)
            .arg(inked);
    }
    return {};
}

} // namespace

class ResultsWholeLinesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void lineReadsWhole_data();
    void lineReadsWhole();
};

void ResultsWholeLinesTest::lineReadsWhole_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("last");
    QTest::addColumn<QString>("line");
    const QString sums = QStringLiteral("Command1");
    const QString products = QStringLiteral("Command3");
    QTest::newRow("10000000, last line: cut on Linux before")
        << QStringLiteral("10000000") << sums << true << sumLineOf(10'000'000, true);
    QTest::newRow("16777216, first line")
        << QStringLiteral("16777216") << sums << false << sumLineOf(16'777'216, false);
    QTest::newRow("16777216, last line: the widest")
        << QStringLiteral("16777216") << sums << true << sumLineOf(16'777'216, true);
    QTest::newRow("1000000, last line: cut under Wine before")
        << QStringLiteral("1000000") << sums << true << sumLineOf(1'000'000, true);
    QTest::newRow("16777215 with 验证2, first line")
        << QStringLiteral("16777215") << products << false << productLineOf(16'777'215, false);
    QTest::newRow("16777215 with 验证2, last line")
        << QStringLiteral("16777215") << products << true << productLineOf(16'777'215, true);
    QTest::newRow("7.5: a fraction")
        << QStringLiteral("7.5") << sums << true << QStringLiteral(" 7.5= 3+ 4.5");
}

void ResultsWholeLinesTest::lineReadsWhole() {
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(bool, last);
    QFETCH(QString, line);
    KestrumDriver window;
    auto *view = window.l1();
    QVERIFY(view != nullptr);
    window.type(entry);
    window.click(button);
    QVERIFY(window.resultCount() > 0);

    // The user clicks the row and steps to the line with the keyboard.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, view->rowHeight() / 2));
    VERIFY_WAITED(waitForFocus(view));
    if (last) {
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    }
    const int row = last ? window.resultCount() - 1 : 0;
    VERIFY_WAITED(waitUntil([view, row] { return view->topRow() == row; },
                            QStringLiteral("row %1 at the top of L1").arg(row)));
    QCOMPARE(view->currentIndex().row(), row);
    // The list, its type-ahead and a screen reader all have the line shown.
    QCOMPARE(window.resultLine(row), line);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QVERIFY(list != nullptr && list->child(row) != nullptr);
    QCOMPARE(list->child(row)->text(QAccessible::Name), line);

    // The condensing: none for a line that fits the row's text area, else
    // just enough to fill it.
    const QFont font = view->font();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const qreal area = view->viewport()->width() - 2 * margin;
    const qreal natural = QFontMetricsF(font).horizontalAdvance(line);
    const qreal factor = natural > area ? area / natural : 1.0;
    qInfo("%s: %.1f of %.0f pixels, condensed by %.4f", qPrintable(line), natural, area, factor);

    // Selected with the focus, as the user left it; then with the focus
    // elsewhere and not selected. The style's focus frame round the row
    // stays out of the comparison: only the text area counts.
    for (const bool focused : {true, false}) {
        if (!focused) {
            window.text1()->setFocus();
            VERIFY_WAITED(waitUntil([view] { return !view->hasFocus(); },
                                    QStringLiteral("the focus to leave L1")));
            view->selectionModel()->clearSelection();
        }
        const QImage row = shownRow(view);
        // With the focus, the style's focus frame may lie round the row, as
        // far in as its text margin: only what lies inside it is compared.
        // Without, the whole row is, and its last column must stay blank.
        const int frame = focused ? qCeil((margin - 1) * row.devicePixelRatio()) : 0;
        const QRect inside(frame, frame, row.width() - 2 * frame, row.height() - 2 * frame);
        // The line drawn alone once to find where its ink lies, and again at
        // the place of the row's ink, on the same ground.
        const QImage first = drawnAlone(line, font, factor, row, QPointF()).copy(inside);
        const QImage rowInside = row.copy(inside);
        const QPoint shift = inkBox(inkOf(rowInside), inside.width(), inside.height()).topLeft() -
                             inkBox(inkOf(first), inside.width(), inside.height()).topLeft();
        // The ink boxes place the line to within a pixel: where a glyph's
        // faintest edge (the top of "*") is about half ink, it may count in
        // one picture and not in the other. The line alone is drawn there and
        // a pixel to each side, and the closest drawing counts: a line cut
        // short or ended in "…" differs in whole glyphs at every one of them.
        QString difference;
        for (const QPoint nudge :
             {QPoint(0, 0), QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0),
              QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
            const QImage alone = drawnAlone(line, font, factor, row, QPointF(shift + nudge));
            difference = differenceOf(row.copy(inside), alone.copy(inside), 1);
            if (difference.isEmpty()) {
                break;
            }
        }
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1 (%2): %3")
                                .arg(line,
                                     focused ? QStringLiteral("selected, focused")
                                             : QStringLiteral("not selected"),
                                     difference)));
    }
    if (QString(QTest::currentDataTag()) == QLatin1String("16777216, last line: the widest")) {
        saveScreenshotIfAsked(window.form1(), QStringLiteral("kestrum_results_widest_line"));
    }
}

QTEST_MAIN(ResultsWholeLinesTest)
#include "kestrum_results_whole_lines_test.moc"
