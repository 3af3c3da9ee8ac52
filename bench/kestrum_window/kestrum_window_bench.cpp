// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// How long the main window takes to show the largest listing it accepts:
// "验证1" with 16777216, whose 564,162 lines all go into the results list,
// from the click until the list is drawn, against its anchors in the same
// run: the click floor (a bare window whose button changes a label,
// click_floor.h), the listing alone, plain programs that keep the same primes
// (prime_anchors.h: a bit sieve, and libprimesieve where it is found), and a
// plain program that sieves and formats every line (sum_lines_floor.h); and
// how much memory the list holds per line. Runs offscreen unless
// QT_QPA_PLATFORM says otherwise. Report medians:
//   kestrum_window_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only

#include "bench/kestrum_window/click_floor.h"
#include "bench/kestrum_window/prime_anchors.h"
#include "bench/kestrum_window/sum_lines_floor.h"
#include "kestrum/results/results_copy_menu.h"
#include "kestrum/results/results_model.h"
#include "kestrum/results/results_view.h"
#include "kestrum/rules/listings.h"
#include "kestrum/windows/form1.h"
#include "kestrum/windows/kestrum_application.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLines = 564162;
constexpr int kPresses = 20;
// The bound of the listing of 16777216: its half.
constexpr std::uint32_t kHalfOfLimit = 8388608;

// Sees the paint events of a widget.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget *widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintSeen() override { widget_->removeEventFilter(this); }
    PaintSeen(const PaintSeen &) = delete;
    PaintSeen &operator=(const PaintSeen &) = delete;
    [[nodiscard]] bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override {
        seen_ = seen_ || event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget *widget_;
    bool seen_ = false;
};

// Clicks `button` and handles events until `drawn` has been painted and the
// window system has what was drawn; false if no paint came within ten seconds.
bool clickUntilDrawn(QAbstractButton *button, QWidget *drawn) {
    const PaintSeen paint(drawn);
    button->click();
    QElapsedTimer waited;
    waited.start();
    while (!paint.seen()) {
        if (waited.elapsed() > 10000) {
            return false;
        }
        QApplication::processEvents();
    }
    QGuiApplication::sync();
    return true;
}

// Draws every window now, so that nothing drawn before a timed click is left
// to it.
void drawEverythingNow(QWidget *window) {
    QApplication::processEvents();
    window->repaint();
    QGuiApplication::sync();
}

// A field of /proc/self/status in bytes ("VmHWM", the peak resident memory).
double statusBytes(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
        }
    }
    return 0.0;
}

// Starts counting the peak resident memory again from the present.
void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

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
        list_ = form_.findChild<kestrum::ResultsView *>(QStringLiteral("L1"));
        lines_ = list_->model();
        QApplication::processEvents();
    }
    // Presses the button and waits until the results list has been drawn.
    [[nodiscard]] bool pressUntilDrawn(const char *name) {
        return clickUntilDrawn(form_.findChild<QPushButton *>(QString::fromLatin1(name)),
                               list_->viewport());
    }
    void drawNow() { drawEverythingNow(&form_); }
    void press(const char *name) {
        form_.findChild<QPushButton *>(QString::fromLatin1(name))->click();
        QApplication::processEvents();
    }
    void type(const QString &text) {
        entry_->setText(text);
        QApplication::processEvents();
    }
    [[nodiscard]] int lineCount() const { return lines_->rowCount(); }
    [[nodiscard]] kestrum::ResultsView *list() { return list_; }

private:
    kestrum::Form1 form_;
    QLineEdit *entry_ = nullptr;
    kestrum::ResultsView *list_ = nullptr;
    const QAbstractItemModel *lines_ = nullptr;
};

// The whole click: reading the entry, the listing, the list taking its lines
// and drawing them, after "初始化" each time.
void BM_Form1SumsOfLimit(benchmark::State &state) {
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        window.press("Command2");
        window.type(QStringLiteral("16777216"));
        window.drawNow();
        state.ResumeTiming();
        if (!window.pressUntilDrawn("Command1")) {
            state.SkipWithError("the results list was not drawn");
        }
        if (window.lineCount() != kLines) {
            state.SkipWithError("the listing did not give 564,162 lines");
        }
    }
    state.counters["lines"] = kLines;
}

// The click floor: the same click on a bare window, until its label is drawn.
void BM_ClickFloor(benchmark::State &state) {
    ClickFloorWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        drawEverythingNow(&window);
        state.ResumeTiming();
        if (!clickUntilDrawn(window.button(), window.answer())) {
            state.SkipWithError("the label was not drawn");
        }
    }
}

// The listing of "验证1" alone, its primes kept as the results list keeps them.
void BM_ListSumPrimesKept(benchmark::State &state) {
    std::vector<std::uint32_t> primes;
    for (auto _ : state) {
        primes.clear();
        float candidate = 0.0F;
        float partner = 0.0F;
        listSumPrimes(kInputLimit, candidate, partner,
                      [&primes](std::span<const std::uint32_t> run) {
                          primes.insert(primes.end(), run.begin(), run.end());
                      });
        benchmark::DoNotOptimize(primes.data());
    }
    state.counters["lines"] = static_cast<double>(primes.size());
}

// The anchors of the listing: plain programs keeping the same primes.
template <void (*keep)(std::uint32_t, std::vector<std::uint32_t> &)>
void BM_PrimesKept(benchmark::State &state) {
    std::vector<std::uint32_t> primes;
    for (auto _ : state) {
        keep(kHalfOfLimit, primes);
        benchmark::DoNotOptimize(primes.data());
    }
    state.counters["lines"] = static_cast<double>(primes.size());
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

// Scrolling the results list by a page and back, until the list is drawn:
// in a short list (one listing of 10000, 668 lines) and in one of about 70
// million lines (125 listings of 16777216, 70,520,250 lines), at its end.
void BM_ScrollPage(benchmark::State &state) {
    Window window;
    const bool long_ = state.range(0) != 0;
    window.type(long_ ? QStringLiteral("16777216") : QStringLiteral("10000"));
    for (int press = 0; press < (long_ ? 125 : 1); ++press) {
        window.press("Command1");
    }
    QScrollBar *bar = window.list()->verticalScrollBar();
    bar->setValue(bar->maximum());
    window.drawNow();
    for (auto _ : state) {
        for (const int step : {-bar->pageStep(), bar->pageStep()}) {
            const PaintSeen paint(window.list()->viewport());
            bar->setValue(bar->value() + step);
            while (!paint.seen()) {
                QApplication::processEvents();
            }
            QGuiApplication::sync();
        }
    }
    state.counters["lines"] = window.lineCount();
}

// Whether the program runs on an X server, whose clipboard the copy goes to
// (offscreen, the program would not own the clipboard and would say so in a
// message box); skips the benchmark if not.
bool onXServer(benchmark::State &state) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return true;
    }
    state.SkipWithError("needs the X server's clipboard: run with QT_QPA_PLATFORM=xcb");
    return false;
}

// "全部复制" of the 564,162 lines of 16777216, until the program holds the
// clipboard; with the largest growth of the peak memory over the resident
// memory before a copy, against the size of the text. Run under Xvfb (QT_QPA_PLATFORM=xcb) for the
// clipboard of the X server.
void BM_CopyAllLines(benchmark::State &state) {
    if (!onXServer(state)) {
        return;
    }
    Window window;
    window.type(QStringLiteral("16777216"));
    window.press("Command1");
    QClipboard *clipboard = QGuiApplication::clipboard();
    double text = 0.0;
    double peakOver = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        clipboard->clear();
        QApplication::processEvents();
        // The memory freed by what came before goes back to the system, so
        // that the copy's own memory shows.
        malloc_trim(0);
        const double before = residentBytes();
        resetPeakMemory();
        state.ResumeTiming();
        kestrum::copyAllLines(*window.list());
        state.PauseTiming();
        peakOver = std::max(peakOver, statusBytes("VmHWM") - before);
        text =
            static_cast<double>(clipboard->mimeData()->data(QStringLiteral("text/plain")).size());
        state.ResumeTiming();
        if (!clipboard->ownsClipboard()) {
            state.SkipWithError("the program does not hold the clipboard");
        }
    }
    state.counters["text_MB"] = text / 1e6;
    state.counters["peak_over_MB"] = peakOver / 1e6;
}

// The anchor of "全部复制": xclip taking the same text from a file, from its
// start until it holds the clipboard and says it waits for requests. The text
// is checked by reading the clipboard back with xclip once.
void BM_XclipCopy(benchmark::State &state) {
    if (!onXServer(state)) {
        return;
    }
    Window window;
    window.type(QStringLiteral("16777216"));
    window.press("Command1");
    kestrum::copyAllLines(*window.list());
    const QByteArray copied =
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
    QProcess paste;
    paste.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    // The program answers the request while xclip waits for the text.
    QElapsedTimer waited;
    waited.start();
    while (paste.state() != QProcess::NotRunning && waited.elapsed() < 20000) {
        QApplication::processEvents();
        paste.waitForFinished(1);
    }
    if (paste.readAllStandardOutput() != copied) {
        state.SkipWithError("xclip -o did not paste the copied text byte for byte");
        return;
    }
    QTemporaryFile file;
    if (!file.open() || file.write(copied) != copied.size() || !file.flush()) {
        state.SkipWithError("no file for xclip");
        return;
    }
    for (auto _ : state) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-quiet"), QStringLiteral("-i"), file.fileName()});
        xclip.setReadChannel(QProcess::StandardError);
        bool holds = false;
        while (!holds && xclip.waitForReadyRead(10000)) {
            holds = xclip.readAllStandardError().contains("Waiting for selection requests");
        }
        state.PauseTiming();
        xclip.kill();
        xclip.waitForFinished();
        state.ResumeTiming();
        if (!holds) {
            state.SkipWithError("xclip did not take the clipboard");
        }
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
BENCHMARK(BM_ClickFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListSumPrimesKept)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_PrimesKept, keepOddPrimesByBitSieve)
    ->Name("BM_PlainBitSieveKeepingPrimes")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#ifdef HAVE_PRIMESIEVE
BENCHMARK_TEMPLATE(BM_PrimesKept, keepOddPrimesByPrimesieve)
    ->Name("BM_PrimesieveKeepingPrimes")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif
BENCHMARK(BM_PlainSieveAndFormat)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyAllLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XclipCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScrollPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypeAheadMissingEveryLine)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A window asking to be drawn is drawn at the next turn of the event loop,
    // not after Qt's idle wait of 5 ms.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication app(argc, argv);
    kestrum::setUpKestrumApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
