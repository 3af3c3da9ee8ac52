// How long the main window takes to show the largest listing it accepts:
// "验证1" with 16777216, whose 564,162 lines all go into the results list.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. Report medians:
//   kestrum_window_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only

#include "goldbach/rules/listings.h"
#include "goldbach/windows/form1.h"
#include "goldbach/windows/kestrum_application.h"
#include "goldbach/windows/results_model.h"
#include "goldbach/windows/results_view.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLines = 564162;

QPushButton *button(kestrum::Form1 &form, const char *name) {
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The whole click: reading the entry, the listing and the list taking its lines.
void BM_Form1SumsOfLimit(benchmark::State &state) {
    kestrum::Form1 form;
    form.Form_Load();
    auto *entry = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    const QAbstractItemModel *lines =
        form.findChild<kestrum::ResultsView *>(QStringLiteral("L1"))->model();
    for (auto _ : state) {
        state.PauseTiming();
        button(form, "Command2")->click();
        entry->setText(QStringLiteral("16777216"));
        QApplication::processEvents();
        state.ResumeTiming();
        button(form, "Command1")->click();
        QApplication::processEvents();
        if (lines->rowCount() != kLines) {
            state.SkipWithError("the listing did not give 564,162 lines");
        }
    }
    state.counters["lines"] = kLines;
}

// The list's part alone: ready-made lines into the model behind a shown view.
void BM_ResultsListAppend(benchmark::State &state) {
    std::vector<std::string> ready;
    ready.reserve(kLines);
    float candidate = 0.0F;
    float partner = 0.0F;
    ListSums(kInputLimit, candidate, partner,
             [&ready](const std::string &line) { ready.push_back(line); });

    kestrum::ResultsModel model;
    kestrum::ResultsView view;
    view.setModel(&model);
    view.resize(377, 33);
    view.show();
    for (auto _ : state) {
        state.PauseTiming();
        model.clear();
        QApplication::processEvents();
        state.ResumeTiming();
        model.appendListing([&ready](const LineSink &sink) {
            for (const std::string &line : ready) {
                sink(line);
            }
        });
        QApplication::processEvents();
    }
    state.counters["lines"] = static_cast<double>(ready.size());
}

} // namespace

BENCHMARK(BM_Form1SumsOfLimit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResultsListAppend)->Unit(benchmark::kMillisecond)->UseRealTime();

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
