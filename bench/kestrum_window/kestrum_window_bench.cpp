// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// How long the main window takes to show the largest listing it accepts:
// "验证1" with 16777216, whose 564,162 lines all go into the results list,
// against the floor of a plain program that sieves and formats the same lines
// (sum_lines_floor.h); and how much memory the list holds per line. Runs
// offscreen unless QT_QPA_PLATFORM says otherwise. Report medians:
//   kestrum_window_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only

#include "bench/kestrum_window/sum_lines_floor.h"
#include "kestrum/windows/form1.h"
#include "kestrum/windows/kestrum_application.h"
#include "kestrum/windows/results_model.h"
#include "kestrum/windows/results_view.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <vector>

namespace {

constexpr int kLines = 564162;
constexpr int kPresses = 20;

// The program's resident memory, in bytes, as `ps` and `top` see it.
double residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0.0
                             : fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Kestrum's main window with the entry and the buttons a user presses.
class Window {
public:
    Window() {
        form_.Form_Load();
        entry_ = form_.findChild<QLineEdit *>(QStringLiteral("Text1"));
        lines_ = form_.findChild<kestrum::ResultsView *>(QStringLiteral("L1"))->model();
        QApplication::processEvents();
    }
    void press(const char *name) {
        form_.findChild<QPushButton *>(QString::fromLatin1(name))->click();
        QApplication::processEvents();
    }
    void type(const QString &text) {
        entry_->setText(text);
        QApplication::processEvents();
    }
    [[nodiscard]] int lineCount() const { return lines_->rowCount(); }

private:
    kestrum::Form1 form_;
    QLineEdit *entry_ = nullptr;
    const QAbstractItemModel *lines_ = nullptr;
};

// The whole click: reading the entry, the listing and the list taking its
// lines, after "初始化" each time.
void BM_Form1SumsOfLimit(benchmark::State &state) {
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        window.press("Command2");
        window.type(QStringLiteral("16777216"));
        state.ResumeTiming();
        window.press("Command1");
        if (window.lineCount() != kLines) {
            state.SkipWithError("the listing did not give 564,162 lines");
        }
    }
    state.counters["lines"] = kLines;
}

// The floor: the same lines sieved and formatted by a plain program, into a
// buffer kept from run to run (arg 1) or a fresh one each time (arg 0).
void BM_PlainSieveAndFormat(benchmark::State &state) {
    const bool reuse = state.range(0) != 0;
    std::vector<char> kept;
    std::size_t lines = 0;
    for (auto _ : state) {
        std::vector<char> fresh;
        lines = formatSumLinesPlainly(16777216, reuse ? kept : fresh).lines;
        benchmark::DoNotOptimize(reuse ? kept.data() : fresh.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// The growth of the resident memory per line held: over the first press of
// "验证1" with 16777216 after the start, over twenty presses, and over the
// first press after "初始化"; with the times of the two first presses. Runs
// first, in a program that has done nothing else yet.
void BM_HeldLineMemory(benchmark::State &state) {
    for (auto _ : state) {
        Window window;
        window.type(QStringLiteral("16777216"));
        const auto timedPress = [&window] {
            QElapsedTimer timer;
            timer.start();
            window.press("Command1");
            return static_cast<double>(timer.nsecsElapsed()) / 1e6;
        };
        const double before = residentBytes();
        state.counters["first_ms"] = timedPress();
        state.counters["first_B_per_line"] = (residentBytes() - before) / kLines;
        for (int press = 1; press < kPresses; ++press) {
            window.press("Command1");
        }
        if (window.lineCount() != kPresses * kLines) {
            state.SkipWithError("twenty presses did not give twenty listings");
        }
        state.counters["twenty_B_per_line"] = (residentBytes() - before) / (kPresses * kLines);

        window.press("Command2");
        window.type(QStringLiteral("16777216"));
        const double cleared = residentBytes();
        state.counters["after_clear_ms"] = timedPress();
        state.counters["after_clear_B_per_line"] = (residentBytes() - cleared) / kLines;
    }
}

// The type-ahead over twenty listings of 16777216, typed text that shares
// their head and matches no line: every line's terms are looked at.
void BM_TypeAheadMissingEveryLine(benchmark::State &state) {
    kestrum::ResultsModel model;
    for (int press = 0; press < kPresses; ++press) {
        float candidate = 0.0F;
        float partner = 0.0F;
        model.appendListing(Listing::Sums, kInputLimit, candidate, partner);
    }
    const QString typed = QStringLiteral(" 16777216= 9+");
    for (auto _ : state) {
        const QModelIndexList found = model.match(model.index(0), Qt::DisplayRole, typed, 1,
                                                  Qt::MatchStartsWith | Qt::MatchWrap);
        if (!found.isEmpty()) {
            state.SkipWithError("a line was found");
        }
    }
    state.counters["lines"] = model.rowCount();
}

} // namespace

BENCHMARK(BM_HeldLineMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Form1SumsOfLimit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSieveAndFormat)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypeAheadMissingEveryLine)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    kestrum::setUpKestrumApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
