// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// A long seeded random run of a user's actions on Kestrum: typing and pasting
// random texts, every button, every menu item but "退出", going back from the
// Help and About windows with "返回" or their title bars. After every action
// exactly one window is on the screen, the results list has only grown (or
// "初始化" emptied it), and each listing added exactly the rules' lines (their
// arithmetic is checked by the rules' tests, the longest listings' line by
// line in kestrum_large_listing_lines_test).
//
// ctest runs it in parts side by side (PARTS in CMakeLists.txt): part k of n
// takes kActions / n actions from the seed kDefaultSeed + k - 1, and the whole
// run, by hand, all of them from kDefaultSeed. The seed is KESTRUM_RANDOM_SEED
// when it is set; a failure names the seed and the step, and the same seed
// replays the same run in the same part.

#include "kestrum/windows/kestrum_application.h"
#include "tests/kestrum/support/kestrum_driver.h"
#include "tests/kestrum/support/kestrum_entries.h"
#include "tests/kestrum/support/result_line_check.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <utility>

namespace {

constexpr int kActions = 5000;
constexpr std::uint32_t kDefaultSeed = 20261220;

// Up to this many held lines are compared one by one after every action;
// beyond it, the first, the last and a random sample of them.
constexpr int kFullComparisonLimit = 20000;
constexpr int kSampledLines = 64;

class RandomRun {
public:
    RandomRun(KestrumDriver &window, std::uint32_t seed) : window_(window), random_(seed) {}

    // Runs one action and checks what must hold after it; the problem found,
    // or an empty text.
    QString step() {
        QWidget *shown = current_ == nullptr ? window_.form1() : current_;
        QString problem = current_ == nullptr ? actInMainWindow() : actInSecondaryWindow();
        if (QTest::currentTestFailed()) {
            return QStringLiteral("the driver failed after ") + lastAction_;
        }
        if (problem.isEmpty()) {
            problem = checkWindows(shown);
        }
        if (problem.isEmpty()) {
            problem = checkResults();
        }
        return problem.isEmpty() ? problem : lastAction_ + QStringLiteral(": ") + problem;
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    // A random text, and how it must be entered: some of the hostile
    // entries can only be pasted.
    std::pair<QString, std::optional<EntryMethod>> randomText() {
        static const QString junk = QStringLiteral("0123456789+-.eE \t０１２３．－　一二😀ש\x01");

        const int kind = below(1000);
        if (kind < 300) {
            return {QString::number(below(300)), {}};
        }
        if (kind < 500) {
            return {QString::number(below(5001)), {}};
        }
        if (kind < 580) {
            return {QStringLiteral("%1.%2").arg(below(2001)).arg(below(100)), {}};
        }
        if (kind < 630) {
            return {QString::number(-below(5001)), {}};
        }
        if (kind < 635) {
            // Rare: long listings up to the largest accepted number.
            return {QString::number(16777216 - below(10000000)), {}};
        }
        if (kind < 850) {
            const QList<HostileEntry> &hostile = hostileEntries();
            const HostileEntry &entry = hostile[below(static_cast<int>(hostile.size()))];
            if (entry.how == EntryMethod::Pasted) {
                return {entry.text, EntryMethod::Pasted};
            }
            return {entry.text, {}};
        }
        const QList<uint> codePoints = junk.toUcs4();
        QString text;
        for (int length = 1 + below(12); length > 0; --length) {
            const char32_t codePoint = codePoints[below(codePoints.size())];
            text += QString::fromUcs4(&codePoint, 1);
        }
        return {text, {}};
    }

    // Types a random text into the box, or now and then pastes it.
    void enterRandomText(QWidget *box, const char *where) {
        const auto [text, method] = randomText();
        const EntryMethod how =
            method.value_or(below(10) == 0 ? EntryMethod::Pasted : EntryMethod::Typed);
        lastAction_ = QStringLiteral("%1 \"%2\" into %3")
                          .arg(how == EntryMethod::Pasted ? QStringLiteral("pasting")
                                                          : QStringLiteral("typing"),
                               text.left(40).toHtmlEscaped(), QLatin1String(where));
        enterText(box, text, how);
    }

    QString actInMainWindow() {
        const int action = below(100);
        if (action < 35) {
            enterRandomText(window_.text1(), "Text1");
            return {};
        }
        if (action < 60) {
            return list(QStringLiteral("Command1"));
        }
        if (action < 85) {
            return list(QStringLiteral("Command3"));
        }
        if (action < 91) {
            lastAction_ = QStringLiteral("clicking 初始化");
            window_.click(QStringLiteral("Command2"));
            held_.clear();
            return window_.text1()->text().isEmpty() ? QString()
                                                     : QStringLiteral("the entry was not emptied");
        }
        const bool help = action < 96;
        lastAction_ = help ? QStringLiteral("choosing 帮助") : QStringLiteral("choosing 关于");
        current_ = window_.openFromMenu(help ? QStringLiteral("vb4") : QStringLiteral("vb5"));
        const char *expected = help ? "Form3" : "Form2";
        if (current_ == nullptr || current_->objectName() != QLatin1String(expected)) {
            return QStringLiteral("%1 did not replace the main window").arg(expected);
        }
        return {};
    }

    QString actInSecondaryWindow() {
        const int action = below(100);
        if (action < 40) {
            enterRandomText(control<QPlainTextEdit>(current_, QStringLiteral("Text1")),
                            qPrintable(current_->objectName() + QStringLiteral(" Text1")));
            return {};
        }
        if (action < 70) {
            lastAction_ = QStringLiteral("clicking 返回 in ") + current_->objectName();
            window_.clickBack(current_);
        } else {
            lastAction_ = QStringLiteral("closing ") + current_->objectName() +
                          QStringLiteral(" through its title bar");
            sendCloseFromTitleBar(current_);
            KestrumDriver::waitForSwitch(current_, window_.form1());
        }
        current_ = nullptr;
        return {};
    }

    // Clicks "验证1" or "验证2": a message and no new line, or exactly the
    // lines of the listing for the number read (the wiring).
    QString list(const QString &button) {
        const bool sums = button == QLatin1String("Command1");
        lastAction_ = QStringLiteral("clicking %1 on \"%2\"")
                          .arg(sums ? QStringLiteral("验证1") : QStringLiteral("验证2"),
                               window_.text1()->text().left(40).toHtmlEscaped());
        const int before = window_.resultCount();
        const MessageBoxSeen seen = window_.clickExpectingMessage(button);
        const int added = window_.resultCount() - before;
        if (seen.shown) {
            static const QStringList messages = everyMessage();
            if (!messages.contains(seen.text)) {
                return QStringLiteral("unknown message \"%1\"").arg(seen.text);
            }
            return added == 0 ? QString() : QStringLiteral("lines listed with a message");
        }
        const float n = window_.form1()->number();
        const QStringList expected = sums ? wiredSums(n) : wiredProducts(n);
        if (added != expected.size()) {
            return QStringLiteral("%1 lines listed, the rules give %2")
                .arg(added)
                .arg(expected.size());
        }
        for (int i = 0; i < added; ++i) {
            if (window_.resultLine(before + i) != expected[i]) {
                return QStringLiteral("line %1 is \"%2\", the rules give \"%3\"")
                    .arg(before + i)
                    .arg(window_.resultLine(before + i), expected[i]);
            }
        }
        return {};
    }

    // Exactly one window on the screen: the one the action leads to.
    QString checkWindows(QWidget *before) const {
        QWidget *expected = current_ == nullptr ? window_.form1() : current_;
        const QWidgetList visible = KestrumDriver::visibleWindows();
        if (visible != QWidgetList{expected}) {
            QStringList names;
            for (const QWidget *window : visible) {
                names << window->objectName();
            }
            return QStringLiteral("windows shown: [%1], expected %2 (was %3)")
                .arg(names.join(QStringLiteral(", ")), expected->objectName(),
                     before->objectName());
        }
        return {};
    }

    // The lines held before are all still there, in their places; the new
    // ones are held from now on.
    QString checkResults() {
        const int count = window_.resultCount();
        const int heldCount = static_cast<int>(held_.size());
        if (count < heldCount) {
            return QStringLiteral("the results list lost lines: %1 of %2 left")
                .arg(count)
                .arg(heldCount);
        }
        const auto differsAt = [this](int row) { return window_.resultLine(row) != held_[row]; };
        if (heldCount <= kFullComparisonLimit) {
            for (int row = 0; row < heldCount; ++row) {
                if (differsAt(row)) {
                    return QStringLiteral("held line %1 changed").arg(row);
                }
            }
        } else {
            for (int i = 0; i < kSampledLines; ++i) {
                const int row = i == 0 ? 0 : i == 1 ? heldCount - 1 : below(heldCount);
                if (differsAt(row)) {
                    return QStringLiteral("held line %1 changed").arg(row);
                }
            }
        }
        for (int row = heldCount; row < count; ++row) {
            held_.push_back(window_.resultLine(row));
        }
        return {};
    }

    KestrumDriver &window_;
    std::mt19937 random_;
    // The Help or About window while it replaces the main window.
    QWidget *current_ = nullptr;
    std::deque<QString> held_;
    QString lastAction_;
};

} // namespace

class RandomExerciseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { kestrum::setUpKestrumApplication(*qApp); }
    void randomRunKeepsEveryRule();
};

void RandomExerciseTest::randomRunKeepsEveryRule() {
    const std::optional<TestRunPart> part = partOfTestRun();
    QVERIFY2(part, "GUI_TEST_PART and GUI_TEST_PARTS name no part k of n");
    const std::optional<std::uint32_t> given =
        seedOfRandomRun("KESTRUM_RANDOM_SEED", kDefaultSeed + part->index - 1);
    QVERIFY2(given, "KESTRUM_RANDOM_SEED is not a whole number from 0 to 4294967295");
    const std::uint32_t seed = *given;
    const int actions = kActions / part->count;
    KestrumDriver window;
    RandomRun run(window, seed);
    for (int step = 1; step <= actions; ++step) {
        noteRandomRunStep(step);
        const QString problem = run.step();
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 (KESTRUM_RANDOM_SEED), step %2 of %3, %4")
                                .arg(seed)
                                .arg(step)
                                .arg(actions)
                                .arg(problem)));
    }
}

QTEST_MAIN(RandomExerciseTest)
#include "kestrum_random_exercise_test.moc"
