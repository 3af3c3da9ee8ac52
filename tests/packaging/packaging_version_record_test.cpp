// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Each program's Windows resources, compiled from its .rc file with the MinGW
// resource compiler: the version record (version 1.00, Chinese (Simplified),
// the program's own internal and file name) and the window icon.

#include "tests/packaging/resource_file.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Runs the resource compiler on a program's script, parses the resulting file and compares the
// parsed fields with fixed expectations. Each test row triggers its own compile, which hands back
// a list of resources, and a lookup by numeric type and id picks entries out of that list. The
// version test then walks a tree of nodes parsed from one entry, while the icon test decodes the
// group directory by byte offset and follows its ids back into the same list. A failed compile
// gives an empty list, so it shows up as a failed lookup in the test.
constexpr int kIcon = 3;
constexpr int kIconGroup = 14;
constexpr int kVersion = 16;
constexpr int kChineseSimplified = 0x0804;

// Compiles packaging/windows/<rcName> to a .res file and reads it back.
QList<Resource> compile(const QString &rcName) {
    QList<Resource> resources;
    // The folder and everything in it are deleted when this goes out of scope, so the output must
    // be read into memory before the function returns.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        qWarning("no scratch folder");
        return resources;
    }
    const QString res = scratch.filePath(QStringLiteral("out.res"));
    QProcess windres;
    // Merging puts the tool's error output into what readAll() returns, so the warning below can
    // quote it.
    windres.setProcessChannelMode(QProcess::MergedChannels);
    // No MinGW compiler is needed for the preprocessing: the host's cpp does it.
    windres.start(
        QStringLiteral(WINDRES),
        {QStringLiteral("--preprocessor=" HOST_CPP), QStringLiteral("--preprocessor-arg=-xc"),
         QStringLiteral("--preprocessor-arg=-DRC_INVOKED"),
         // The version record that the .rc includes is generated into the build.
         QStringLiteral("--include-dir=" RC_INCLUDE_DIR), QStringLiteral(RC_DIR "/") + rcName,
         QStringLiteral("-O"), QStringLiteral("res"), QStringLiteral("-o"), res});
    // The wait also returns false when the process never started or is still running after 60
    // seconds. A crash is ruled out before the exit code is looked at, since the code means
    // something only after a normal exit.
    if (!windres.waitForFinished(60000) || windres.exitStatus() != QProcess::NormalExit ||
        windres.exitCode() != 0) {
        qWarning("windres failed: %s", windres.readAll().constData());
        return resources;
    }
    QFile file(res);
    if (!file.open(QIODevice::ReadOnly) || !readResourceFile(file.readAll(), resources)) {
        qWarning("cannot read %s", qPrintable(res));
        // The reader may have stored entries before it met a malformed one; a partial list must
        // not pass for a result.
        resources.clear();
    }
    return resources;
}

// The pointer refers to an element of the list, so callers keep the list in a local variable for
// as long as they use it. The first match wins, and null means there is none.
const Resource *find(const QList<Resource> &resources, int type, int id) {
    for (const Resource &r : resources) {
        if (r.type == type && r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

// Tests single UTF-16 units against the basic block of CJK ideographs, so a character stored as a
// surrogate pair does not count. An empty text gives false.
bool hasChinese(const QString &text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

void addProgramRows() {
    QTest::addColumn<QString>("rc");
    QTest::addColumn<QString>("program");
    QTest::newRow("Kestrum") << "kestrum.rc"
                             << "Kestrum";
    QTest::newRow("Parabix") << "parabix.rc"
                             << "Parabix";
}

} // namespace

class VersionRecordTest : public QObject {
    Q_OBJECT

private slots:
    void versionRecord_data() { addProgramRows(); }
    void versionRecord();
    void windowIcon_data() { addProgramRows(); }
    void windowIcon();
};

// The check macros return from the function on failure, so each null or size check protects the
// reads that follow it and has to stay ahead of them.
void VersionRecordTest::versionRecord() {
    QFETCH(QString, rc);
    QFETCH(QString, program);

    const QList<Resource> resources = compile(rc);
    const Resource *version = find(resources, kVersion, 1);
    QVERIFY2(version != nullptr, "no version record");
    QCOMPARE(version->language, kChineseSimplified);

    VersionNode root;
    QVERIFY(readVersionRecord(version->data, root));
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
    // The fixed size also keeps the reads below in range: the furthest takes the four bytes from
    // offset 36.
    QCOMPARE(root.value.size(), 52); // VS_FIXEDFILEINFO
    const auto *fixed = reinterpret_cast<const uchar *>(root.value.constData());
    QCOMPARE(qFromLittleEndian<quint32>(fixed), 0xFEEF04BDu);
    // The high word holds the major number and the low word the minor, so 1.0 is 1 << 16.
    QCOMPARE(qFromLittleEndian<quint32>(fixed + 8), 0x00010000u);  // file version 1.0
    QCOMPARE(qFromLittleEndian<quint32>(fixed + 12), 0u);          //              .0.0
    QCOMPARE(qFromLittleEndian<quint32>(fixed + 16), 0x00010000u); // product version 1.0
    QCOMPARE(qFromLittleEndian<quint32>(fixed + 20), 0u);
    QCOMPARE(qFromLittleEndian<quint32>(fixed + 36), 1u); // VFT_APP

    const VersionNode *strings = root.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings != nullptr);
    // The key is two hexadecimal numbers run together: language 0804, then code page 04b0, which
    // is 1200. The Translation pair checked at the end must name the same two.
    const VersionNode *table = strings->child(QStringLiteral("080404b0"));
    QVERIFY2(table != nullptr, "no string table for Chinese (Simplified), UTF-16");
    // A missing or binary entry becomes a visible text, so the comparison fails and prints it
    // instead of dereferencing null.
    const auto value = [table](const char *key) {
        const VersionNode *node = table->child(QString::fromLatin1(key));
        return node != nullptr && node->isText ? node->text : QStringLiteral("<missing>");
    };
    QCOMPARE(value("FileVersion"), QStringLiteral("1.00"));
    QCOMPARE(value("ProductVersion"), QStringLiteral("1.00"));
    QCOMPARE(value("InternalName"), program);
    QCOMPARE(value("OriginalFilename"), program + QStringLiteral(".exe"));
    QCOMPARE(value("ProductName"), program);
    QVERIFY2(hasChinese(value("FileDescription")), qPrintable(value("FileDescription")));

    const VersionNode *vars = root.child(QStringLiteral("VarFileInfo"));
    QVERIFY(vars != nullptr);
    const VersionNode *translation = vars->child(QStringLiteral("Translation"));
    QVERIFY(translation != nullptr);
    QCOMPARE(translation->value.size(), 4);
    const auto *pair = reinterpret_cast<const uchar *>(translation->value.constData());
    QCOMPARE(int(qFromLittleEndian<quint16>(pair)), kChineseSimplified);
    QCOMPARE(int(qFromLittleEndian<quint16>(pair + 2)), 1200); // UTF-16
}

void VersionRecordTest::windowIcon() {
    QFETCH(QString, rc);

    const QList<Resource> resources = compile(rc);
    const Resource *group = find(resources, kIconGroup, 1);
    QVERIFY2(group != nullptr, "no icon group");
    // GRPICONDIR, then one 14-byte GRPICONDIRENTRY per image.
    const auto *dir = reinterpret_cast<const uchar *>(group->data.constData());
    QVERIFY(group->data.size() >= 6);
    QCOMPARE(int(qFromLittleEndian<quint16>(dir + 2)), 1);
    const int count = qFromLittleEndian<quint16>(dir + 4);
    // This comparison also bounds the loop below, which indexes the five expected entries with the
    // file's own count.
    QCOMPARE(count, 5);
    // With five images the directory must be exactly 6 + 14 · 5 = 76 bytes, which keeps every
    // entry read below inside the data.
    QCOMPARE(group->data.size(), 6 + 14 * count);

    // The three palette images, then 48 x 48 and 256 x 256 (stored as 0) in
    // 32 bits, the last as PNG.
    struct Expected {
        // Width and height are single bytes in the directory, so 256 does not fit and is written
        // as 0. The colour count is 0 for the 32-bit images, which have no palette.
        int storedSize, colours, bits;
        bool png;
    };
    const Expected expected[] = {
        {32, 2, 1, false},  {32, 16, 4, false}, {16, 16, 4, false},
        {48, 0, 32, false}, {0, 0, 32, true},
    };
    for (int i = 0; i < count; ++i) {
        // Entry 2, for example, starts at 6 + 28 = 34.
        const uchar *e = dir + 6 + static_cast<std::ptrdiff_t>(14) * i;
        QCOMPARE(int(e[0]), expected[i].storedSize);
        QCOMPARE(int(e[1]), expected[i].storedSize);
        QCOMPARE(int(e[2]), expected[i].colours);
        QCOMPARE(int(qFromLittleEndian<quint16>(e + 6)), expected[i].bits);
        // The last word of an entry is the id of a separate icon resource, which holds the pixels;
        // the group itself has none.
        const Resource *image = find(resources, kIcon, qFromLittleEndian<quint16>(e + 12));
        QVERIFY2(image != nullptr, "icon group names an image that is missing");
        QCOMPARE(quint32(image->data.size()), qFromLittleEndian<quint32>(e + 8));
        if (expected[i].png) {
            QVERIFY(image->data.startsWith("\x89PNG\r\n\x1a\n"));
        } else {
            // A bitmap without a file header begins with the size of its own info header, 40
            // bytes.
            QCOMPARE(qFromLittleEndian<quint32>(image->data.constData()), 40u); // a DIB
        }
    }
}

QTEST_GUILESS_MAIN(VersionRecordTest)
#include "packaging_version_record_test.moc"
