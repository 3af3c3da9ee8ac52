// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/file_saving/whole_file_writer.h"
#include "tests/support/folder_files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#endif

// A file written whole or not at all: a whole buffer (as a picture is, once
// encoded) and a stream of chunks (as a long text is), each over an existing
// file and into a new one. Every fault the system gives on the way (a
// file-size limit, a full disk) leaves the old file byte for byte, no other
// file in the folder, and a reason for the user that names the fault.
class WholeFileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesEveryByte_data();
    void writesEveryByte();
    void faultKeepsTheOldFile_data();
    void faultKeepsTheOldFile();
    void cancelKeepsTheOldFile();
    void folderThatCannotBeWritten();
};

namespace {

const QByteArray kOldFile("old picture\n");
const QString kFileTooLarge = QStringLiteral("文件超过了系统允许的大小，写不下。");
const QString kDiskFull =
    QStringLiteral("磁盘已满，文件写不下。请先腾出磁盘空间，或换一个磁盘保存。");

// A picture's worth of bytes, or some 3 MB of text lines.
QByteArray payload(const QString &how) {
    if (how == QLatin1String("whole")) {
        QByteArray bytes(1417, '\0');
        QRandomGenerator random(29);
        for (char &byte : bytes) {
            byte = static_cast<char>(random.bounded(256));
        }
        return bytes;
    }
    QByteArray text;
    for (int line = 0; line < 150'000; ++line) {
        text += ' ' + QByteArray::number(10'000'000) + "= " + QByteArray::number(line) + "+ " +
                QByteArray::number(10'000'000 - line) + "\r\n";
    }
    return text;
}

// Writes `bytes` to `path` the way named: at once, or in uneven chunks.
QString writeAs(const QString &how, const QString &path, const QByteArray &bytes) {
    if (how == QLatin1String("whole")) {
        return saveWholeFile(path, bytes);
    }
    WholeFileWriter writer(path);
    if (!writer.open()) {
        return writer.failure();
    }
    for (qsizetype at = 0; at < bytes.size(); at += 37) {
        if (!writer.write(
                QByteArrayView(bytes).sliced(at, qMin<qsizetype>(37, bytes.size() - at)))) {
            return writer.failure();
        }
    }
    (void)writer.commit();
    return writer.failure();
}

// What a write met: the folder's entries afterwards, the old file's bytes
// (or none) and the reason given.
struct Outcome {
    QStringList entries;
    QByteArray old;
    QString failure;
};

#ifdef Q_OS_UNIX
// Writes with the process's file-size limit lowered to `limit` bytes.
Outcome writeUnderSizeLimit(const QString &how, const QString &folder, bool existing,
                            rlim_t limit) {
    const QString path = QDir(folder).filePath(QStringLiteral("图象.png"));
    if (existing && !putFile(path, kOldFile)) {
        return {};
    }
    const QByteArray bytes = payload(how);
    rlimit was{};
    getrlimit(RLIMIT_FSIZE, &was);
    rlimit lowered = was;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
    const QString failure = writeAs(how, path, bytes);
    setrlimit(RLIMIT_FSIZE, &was);
    return {everyEntry(folder), contents(path), failure};
}

bool writeAll(int fd, const char *text) {
    const auto size = static_cast<ssize_t>(std::strlen(text));
    return ::write(fd, text, static_cast<size_t>(size)) == size;
}

// In a child process: a user and mount namespace of its own, with a small
// tmpfs on `folder`, filled up to `free` bytes before the write. Returns
// false when the system gives no such namespace.
bool writeOnFullDisk(const QString &how, const QString &folder, bool existing, off_t free,
                     Outcome &outcome) {
    int report[2];
    if (pipe(report) != 0) {
        return false;
    }
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const QByteArray mountPoint = QFile::encodeName(folder);
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            _exit(77);
        }
        const int uidMap = open("/proc/self/uid_map", O_WRONLY);
        const int setgroups = open("/proc/self/setgroups", O_WRONLY);
        const int gidMap = open("/proc/self/gid_map", O_WRONLY);
        if (uidMap < 0 || setgroups < 0 || gidMap < 0 ||
            !writeAll(uidMap, QByteArray("0 " + QByteArray::number(uid) + " 1").constData()) ||
            !writeAll(setgroups, "deny") ||
            !writeAll(gidMap, QByteArray("0 " + QByteArray::number(gid) + " 1").constData()) ||
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0) {
            _exit(77);
        }
        const QString path = QDir(folder).filePath(QStringLiteral("图象.png"));
        if (existing && !putFile(path, kOldFile)) {
            _exit(1);
        }
        // Fill the disk, then give back `free` bytes.
        const QByteArray fillerName = mountPoint + "/filler";
        const int filler = open(fillerName.constData(), O_WRONLY | O_CREAT, 0600);
        const QByteArray block(4096, 'x');
        off_t filled = 0;
        for (ssize_t wrote = 0; (wrote = ::write(filler, block.constData(), 4096)) > 0;) {
            filled += wrote;
        }
        if (filler < 0 || errno != ENOSPC || ftruncate(filler, filled - free) != 0) {
            _exit(1);
        }
        close(filler);
        const QByteArray bytes = payload(how);
        const QString failure = writeAs(how, path, bytes);
        QStringList entries = everyEntry(folder);
        entries.removeOne(QStringLiteral("filler"));
        const QByteArray said =
            failure.toUtf8() + '\0' + entries.join(u'/').toUtf8() + '\0' + contents(path);
        _exit(::write(report[1], said.constData(), static_cast<size_t>(said.size())) == said.size()
                  ? 0
                  : 1);
    }
    close(report[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(report[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, got);
    }
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) {
        return false;
    }
    const QList<QByteArray> parts = said.split('\0');
    if (parts.size() < 3) {
        return false;
    }
    outcome.failure = QString::fromUtf8(parts[0]);
    outcome.entries = QString::fromUtf8(parts[1]).split(u'/', Qt::SkipEmptyParts);
    outcome.old = said.mid(parts[0].size() + parts[1].size() + 2);
    return true;
}
#endif

} // namespace

void WholeFileWriterTest::initTestCase() {
#ifdef Q_OS_UNIX
    // A write past the file-size limit then fails with EFBIG instead of
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void WholeFileWriterTest::writesEveryByte_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("existing");
    QTest::newRow("whole, new file") << QStringLiteral("whole") << false;
    QTest::newRow("whole, over an existing file") << QStringLiteral("whole") << true;
    QTest::newRow("chunks, new file") << QStringLiteral("chunks") << false;
    QTest::newRow("chunks, over an existing file") << QStringLiteral("chunks") << true;
}

void WholeFileWriterTest::writesEveryByte() {
    QFETCH(QString, how);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("二次函数图象 a=1 b=0 c=-4.png"));
    if (existing) {
        QVERIFY(putFile(path, kOldFile));
    }
    const QByteArray bytes = payload(how);
    QCOMPARE(writeAs(how, path, bytes), QString());
    QVERIFY(contents(path) == bytes);
    QCOMPARE(everyEntry(folder.path()),
             QStringList{QStringLiteral("二次函数图象 a=1 b=0 c=-4.png")});
}

void WholeFileWriterTest::faultKeepsTheOldFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("fault");
    // The file-size limit, or the bytes left free on the disk.
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("reason");
    for (const QString &how : {QStringLiteral("whole"), QStringLiteral("chunks")}) {
        for (const bool existing : {true, false}) {
            const QString file =
                existing ? QStringLiteral("over an existing file") : QStringLiteral("new file");
            const int below = how == QLatin1String("whole") ? 1000 : 1'000'000;
            QTest::addRow("%s, size limit 0, %s", qPrintable(how), qPrintable(file))
                << how << existing << QStringLiteral("size limit") << 0 << kFileTooLarge;
            QTest::addRow("%s, size limit %d, %s", qPrintable(how), below, qPrintable(file))
                << how << existing << QStringLiteral("size limit") << below << kFileTooLarge;
            QTest::addRow("%s, full disk, %s", qPrintable(how), qPrintable(file))
                << how << existing << QStringLiteral("full disk") << 0 << kDiskFull;
            if (how == QLatin1String("chunks")) {
                QTest::addRow("%s, disk with 8 kB free, %s", qPrintable(how), qPrintable(file))
                    << how << existing << QStringLiteral("full disk") << 8192 << kDiskFull;
            }
        }
    }
}

void WholeFileWriterTest::faultKeepsTheOldFile() {
#ifdef Q_OS_UNIX
    QFETCH(QString, how);
    QFETCH(bool, existing);
    QFETCH(QString, fault);
    QFETCH(int, room);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Outcome outcome;
    if (fault == QLatin1String("size limit")) {
        outcome = writeUnderSizeLimit(how, folder.path(), existing, static_cast<rlim_t>(room));
    } else if (!writeOnFullDisk(how, folder.path(), existing, room, outcome)) {
        QSKIP("no user namespace in which to mount a small disk");
    }
    QCOMPARE(outcome.failure, reason);
    QCOMPARE(outcome.entries, existing ? QStringList{QStringLiteral("图象.png")} : QStringList());
    QVERIFY2(outcome.old == (existing ? kOldFile : QByteArray()), outcome.old.left(40).constData());
#else
    QSKIP("a file-size limit and a disk of the test's own need Linux");
#endif
}

void WholeFileWriterTest::cancelKeepsTheOldFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("结果.txt"));
    QVERIFY(putFile(path, kOldFile));
    {
        WholeFileWriter writer(path);
        QVERIFY(writer.open());
        QVERIFY(writer.write(payload(QStringLiteral("chunks"))));
        writer.cancel();
        QVERIFY(!writer.commit());
        QCOMPARE(writer.failure(), QString());
    }
    {
        // Destroyed unfinished: the same.
        WholeFileWriter writer(path);
        QVERIFY(writer.open());
        QVERIFY(writer.write(payload(QStringLiteral("chunks"))));
    }
    QVERIFY(contents(path) == kOldFile);
    QCOMPARE(everyEntry(folder.path()), QStringList{QStringLiteral("结果.txt")});
}

void WholeFileWriterTest::folderThatCannotBeWritten() {
    // A folder's name that is a plain file's, whoever runs the test.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString plain = folder.filePath(QStringLiteral("讲义"));
    QVERIFY(putFile(plain, kOldFile));
    const QString path = QDir(plain).filePath(QStringLiteral("图象.png"));
    QCOMPARE(writeAs(QStringLiteral("whole"), path, payload(QStringLiteral("whole"))),
             QStringLiteral("无法在这个文件夹里建立文件，请换一个文件夹或文件名。"));
    QCOMPARE(writeAs(QStringLiteral("chunks"), path, payload(QStringLiteral("chunks"))),
             QStringLiteral("无法在这个文件夹里建立文件，请换一个文件夹或文件名。"));
    QVERIFY(contents(plain) == kOldFile);
}

QTEST_GUILESS_MAIN(WholeFileWriterTest)
#include "common_whole_file_writer_test.moc"
