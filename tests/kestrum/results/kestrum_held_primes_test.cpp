// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The primes the results list holds: every one read back at its place however
// the pushes fall on the blocks' boundaries, the largest listing the program
// holds, and the memory that listing takes per line.

#include "kestrum/results/held_primes.h"

#include <QList>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
// windows.h first: psapi.h needs its types.
#include <psapi.h>
#else
#include <fstream>
#include <string>
#endif

using kestrum::HeldPrimes;

namespace {

// The blocks' size as the memory layout is meant: 2^18 primes, 1 MiB.
constexpr std::size_t kBlock = std::size_t{1} << 18;

// The lines of one listing of 16777216, the largest number the listings take,
// and the most lines the program is known to hold: 125 such listings one
// after the other (docs/speed.md).
constexpr std::size_t kListingLines = 564'162;
constexpr std::size_t kLargestList = 125 * kListingLines;

// The value pushed at `index`: odd, and different at every place a block
// boundary could shift it to.
std::uint32_t primeAt(std::size_t index) {
    return static_cast<std::uint32_t>(2 * index + 1);
}

// Pushes `count` values in pushes of `step`, continuing from held.size().
void pushCounted(HeldPrimes &held, std::size_t count, std::size_t step) {
    std::vector<std::uint32_t> chunk;
    for (std::size_t done = 0; done < count;) {
        const std::size_t taken = std::min(step, count - done);
        chunk.clear();
        for (std::size_t i = 0; i < taken; ++i) {
            chunk.push_back(primeAt(held.size() + i));
        }
        held.pushAll(chunk);
        done += taken;
    }
}

// The first index whose value is wrong, or -1.
qint64 firstWrong(const HeldPrimes &held) {
    for (std::size_t index = 0; index < held.size(); ++index) {
        if (held[index] != primeAt(index)) {
            return static_cast<qint64>(index);
        }
    }
    return -1;
}

// The most memory the process has held so far, in bytes.
qint64 peakMemory() {
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)) == 0) {
        return -1;
    }
    return static_cast<qint64>(counters.PeakWorkingSetSize);
#else
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoll(line.substr(6)) * 1024; // in kB
        }
    }
    return -1;
#endif
}

} // namespace

class HeldPrimesTest : public QObject {
    Q_OBJECT
private slots:
    void pushesReadBackInPlace_data();
    void pushesReadBackInPlace();
    void clearedHoldsNothingAndFillsAgain();
    void largestListTakesFourBytesPerLine();
};

void HeldPrimesTest::pushesReadBackInPlace_data() {
    QTest::addColumn<QList<qsizetype>>("pushes");

    QTest::newRow("nothing") << QList<qsizetype>{};
    QTest::newRow("an empty push") << QList<qsizetype>{0};
    QTest::newRow("one prime") << QList<qsizetype>{1};
    QTest::newRow("one block less one") << QList<qsizetype>{kBlock - 1};
    QTest::newRow("exactly one block") << QList<qsizetype>{kBlock};
    QTest::newRow("one block and one") << QList<qsizetype>{kBlock + 1};
    QTest::newRow("a block's end filled by the second push") << QList<qsizetype>{kBlock - 1, 1, 1};
    QTest::newRow("a push across one boundary") << QList<qsizetype>{kBlock - 3, 7};
    QTest::newRow("one push over three blocks and a part") << QList<qsizetype>{5, 3 * kBlock + 11};
    QTest::newRow("a push of a block from inside one") << QList<qsizetype>{10, kBlock, kBlock};
    QTest::newRow("an empty push at a boundary") << QList<qsizetype>{kBlock, 0, 2};
}

void HeldPrimesTest::pushesReadBackInPlace() {
    QFETCH(QList<qsizetype>, pushes);

    HeldPrimes held;
    std::size_t expected = 0;
    for (const qsizetype count : pushes) {
        pushCounted(held, static_cast<std::size_t>(count), static_cast<std::size_t>(count));
        expected += static_cast<std::size_t>(count);
        QCOMPARE(held.size(), expected);
    }
    QCOMPARE(firstWrong(held), qint64{-1});
}

void HeldPrimesTest::clearedHoldsNothingAndFillsAgain() {
    HeldPrimes held;
    pushCounted(held, 2 * kBlock + 5, 1000);
    held.clear();
    QCOMPARE(held.size(), std::size_t{0});
    pushCounted(held, kBlock + 2, kBlock + 2);
    QCOMPARE(held.size(), kBlock + 2);
    QCOMPARE(firstWrong(held), qint64{-1});
}

void HeldPrimesTest::largestListTakesFourBytesPerLine() {
    const qint64 before = peakMemory();
    QVERIFY2(before > 0, "the process's peak memory is not known");
    HeldPrimes held;
    // A listing at a time, so that the pushes fall across the blocks'
    // boundaries.
    pushCounted(held, kLargestList, kListingLines);
    QCOMPARE(held.size(), kLargestList);
    QCOMPARE(firstWrong(held), qint64{-1});
    // 4 bytes a line, and at most a block and a little of the allocator's
    // own beyond them at any time (an eighth more under the address
    // sanitizer): never the copy that a growing array makes, nor its spare
    // half. The peak before may have held some of the earlier tests' blocks.
    const qint64 grown = peakMemory() - before;
    const qint64 lines = static_cast<qint64>(kLargestList);
    const qint64 slack = qint64{16} * 1024 * 1024;
    const QString measured =
        QStringLiteral("the peak grew by %1 bytes for %2 lines").arg(grown).arg(lines);
    QVERIFY2(grown >= 4 * lines - slack, qPrintable(measured));
    QVERIFY2(grown <= 4 * lines + lines / 2 + slack, qPrintable(measured));
}

QTEST_APPLESS_MAIN(HeldPrimesTest)

#include "kestrum_held_primes_test.moc"
