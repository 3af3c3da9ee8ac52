// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The Windows icon file and its PNG renderings, as tools/make_icon.py
// wrote them: three palette bitmaps (not PNG entries) of the sizes and colour
// depths the version record's icon must have, two large images for Explorer
// and high-resolution screens that enlarge those pictures pixel for pixel, and
// PNG files showing the same pictures.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

// One 16-byte record of the icon directory, decoded by initTestCase. The sides are already mapped
// from their stored byte, so 256 reads as 256, while colourCount stays as stored, 0 for an image
// without a palette. `offset` counts from the start of the file, and both it and `bytes` are
// unsigned 32-bit, so sums of them are widened to qint64 before a comparison.
struct DirectoryEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    quint32 offset = 0;
};

// The directory keeps a side in one byte, which cannot hold 256, so the format writes that as 0: 0
// gives 256, 48 gives 48.
int width(quint8 stored) {
    return stored == 0 ? 256 : stored;
}

// Bytes of one bitmap row of `pixels` at `bits` per pixel, padded to 4 bytes.
int rowBytes(int pixels, int bits) {
    // Rounds the bits up to whole 32-bit words: 16 pixels at 1 bit give (16 + 31) / 32 = 1 word, 4
    // bytes; 48 pixels at 1 bit give 2 words, 8 bytes.
    return (pixels * bits + 31) / 32 * 4;
}

// Two images look alike when every pixel is either transparent in both or
// the same opaque colour in both.
bool sameImage(const QImage &a, const QImage &b) {
    // Must come before the loops, which read both images at the coordinates of the first.
    if (a.size() != b.size()) {
        return false;
    }
    // One common 32-bit format lets a palette image and a true-colour PNG compare by colour,
    // however each is stored.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            // The colour behind a fully transparent pixel shows nowhere, so it may differ; any
            // other alpha must match exactly, along with the colour.
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) != 0 && p != q)) {
                return false;
            }
        }
    }
    return true;
}

// `large` is `small` with every pixel made a factor x factor block.
bool enlargesPixelForPixel(const QImage &large, const QImage &small, int factor) {
    // Keeps the divided coordinates below inside `small`. Two null images would pass as equal, so
    // callers check that the large one is not null.
    if (large.size() != small.size() * factor) {
        return false;
    }
    const QImage x = large.convertToFormat(QImage::Format_ARGB32);
    const QImage y = small.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            // Integer division sends a whole block to its source pixel: with factor 3, columns 45,
            // 46 and 47 all read column 15.
            const QRgb q = y.pixel(col / factor, row / factor);
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) != 0 && p != q)) {
                return false;
            }
        }
    }
    return true;
}

// Decodes through Qt's own icon reader, independently of the bytes parsed in initTestCase. `index`
// is the position in the directory, the same as in entries_. The result is null when the image
// cannot be reached or decoded.
QImage icoImage(int index) {
    QImageReader reader(QStringLiteral(ICON_DIR "/app-icon.ico"), "ico");
    if (!reader.jumpToImage(index)) {
        return {};
    }
    return reader.read();
}

} // namespace

// Qt Test runs initTestCase first and skips the other tests if it fails, so they can index
// entries_ without checking its length. A test with a _data partner runs once per row.
class IconFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entryIsPaletteBitmap_data();
    void entryIsPaletteBitmap();
    void largeEntryEnlargesAPaletteImage_data();
    void largeEntryEnlargesAPaletteImage();
    void entriesLieInsideTheFileApart();
    void pngRenderingShowsTheIcon_data();
    void pngRenderingShowsTheIcon();
    void enlargedRenderingShowsTheIcon_data();
    void enlargedRenderingShowsTheIcon();
    void twoColourImageHasTheSameOutline();

private:
    QByteArray ico_;
    // In directory order, which the rows of the _data functions rely on: 0 to 2 are the palette
    // bitmaps, 3 the 48-pixel and 4 the 256-pixel image.
    QList<DirectoryEntry> entries_;
};

void IconFileTest::initTestCase() {
    QFile file(QStringLiteral(ICON_DIR "/app-icon.ico"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    ico_ = file.readAll();
    // A failed check returns from the function, so the 6 header bytes are read only when they
    // exist.
    QVERIFY(ico_.size() >= 6);
    const auto *data = reinterpret_cast<const uchar *>(ico_.constData());
    QCOMPARE(qFromLittleEndian<quint16>(data), quint16(0));     // reserved
    QCOMPARE(qFromLittleEndian<quint16>(data + 2), quint16(1)); // 1 = icon, 2 = cursor
    const int count = qFromLittleEndian<quint16>(data + 4);
    QCOMPARE(count, 5);
    // Five records end at byte 6 + 16 * 5 = 86; the loop reads up to there.
    QVERIFY(ico_.size() >= 6 + 16 * count);
    for (int i = 0; i < count; ++i) {
        const uchar *e = data + 6 + static_cast<std::ptrdiff_t>(16) * i;
        DirectoryEntry entry;
        entry.width = width(e[0]);
        entry.height = width(e[1]);
        entry.colourCount = e[2];
        QCOMPARE(int(e[3]), 0); // reserved
        entry.planes = qFromLittleEndian<quint16>(e + 4);
        entry.bitCount = qFromLittleEndian<quint16>(e + 6);
        entry.bytes = qFromLittleEndian<quint32>(e + 8);
        entry.offset = qFromLittleEndian<quint32>(e + 12);
        entries_ << entry;
    }
}

void IconFileTest::entryIsPaletteBitmap_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("bits");

    QTest::newRow("32 x 32 in 2 colours") << 0 << 32 << 2 << 1;
    QTest::newRow("32 x 32 in 16 colours") << 1 << 32 << 16 << 4;
    QTest::newRow("16 x 16 in 16 colours") << 2 << 16 << 16 << 4;
}

void IconFileTest::entryIsPaletteBitmap() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(int, bits);

    const DirectoryEntry &entry = entries_.at(index);
    QCOMPARE(entry.width, size);
    QCOMPARE(entry.height, size);
    QCOMPARE(entry.colourCount, colours);
    QCOMPARE(entry.planes, 1);
    QCOMPARE(entry.bitCount, bits);
    // Widened first, since a 32-bit sum could wrap to a small number and pass.
    QVERIFY(qint64(entry.offset) + entry.bytes <= ico_.size());

    const QByteArray image = ico_.mid(entry.offset, entry.bytes);
    QVERIFY2(!image.startsWith("\x89PNG"), "entry is PNG-compressed");
    const auto *dib = reinterpret_cast<const uchar *>(image.constData());
    QCOMPARE(qFromLittleEndian<quint32>(dib), quint32(40)); // BITMAPINFOHEADER
    QCOMPARE(qFromLittleEndian<qint32>(dib + 4), size);
    QCOMPARE(qFromLittleEndian<qint32>(dib + 8), 2 * size); // colour bitmap + AND mask
    QCOMPARE(qFromLittleEndian<quint16>(dib + 12), quint16(1));
    QCOMPARE(int(qFromLittleEndian<quint16>(dib + 14)), bits);
    QCOMPARE(qFromLittleEndian<quint32>(dib + 16), quint32(0)); // BI_RGB, uncompressed
    // Zero stands for the full palette of the bit depth, so either accepted value means `colours`
    // entries of 4 bytes, as the size below assumes.
    const quint32 used = qFromLittleEndian<quint32>(dib + 32);
    QVERIFY(used == 0 || used == quint32(colours));

    // Header, palette, colour bitmap and AND mask, and nothing else.
    const int expected = 40 + 4 * colours + rowBytes(size, bits) * size + rowBytes(size, 1) * size;
    // For 32 x 32 in 16 colours: 40 + 64 + 16 * 32 + 4 * 32 = 744 bytes; for 16 x 16: 40 + 64 + 8
    // * 16 + 4 * 16 = 296.
    QCOMPARE(int(entry.bytes), expected);
}

void IconFileTest::largeEntryEnlargesAPaletteImage_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("png");
    QTest::addColumn<int>("smallIndex");

    QTest::newRow("48 x 48 bitmap, the 16-pixel image three times") << 3 << 48 << false << 2;
    QTest::newRow("256 x 256 PNG, the 32-pixel image eight times") << 4 << 256 << true << 1;
}

void IconFileTest::largeEntryEnlargesAPaletteImage() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(bool, png);
    QFETCH(int, smallIndex);

    const DirectoryEntry &entry = entries_.at(index);
    QCOMPARE(entry.width, size);
    QCOMPARE(entry.height, size);
    QCOMPARE(entry.colourCount, 0);
    QCOMPARE(entry.planes, 1);
    QCOMPARE(entry.bitCount, 32);
    QVERIFY(qint64(entry.offset) + entry.bytes <= ico_.size());
    const QByteArray image = ico_.mid(entry.offset, entry.bytes);
    // Checks both ways: the 256-pixel entry must carry the PNG signature and the 48-pixel one must
    // not.
    QCOMPARE(image.startsWith("\x89PNG\r\n\x1a\n"), png);
    if (!png) {
        const auto *dib = reinterpret_cast<const uchar *>(image.constData());
        QCOMPARE(qFromLittleEndian<quint32>(dib), quint32(40));
        QCOMPARE(int(qFromLittleEndian<quint16>(dib + 14)), 32);
        // No palette at 32 bits, but the AND mask is still there: 40 + 4 * 48 * 48 + 8 * 48 = 9640
        // bytes.
        QCOMPARE(int(entry.bytes), 40 + 4 * size * size + rowBytes(size, 1) * size);
    }

    const QImage large = icoImage(index);
    QVERIFY(!large.isNull());
    QVERIFY(large.hasAlphaChannel());
    // The factor is 48 / 16 = 3 or 256 / 32 = 8. A small image that fails to decode has no size
    // and so fails here too.
    QVERIFY2(
        enlargesPixelForPixel(large, icoImage(smallIndex), size / entries_.at(smallIndex).width),
        "the large image is not the small one enlarged");
}

// Sorts a copy, because the other tests need entries_ in directory order.
void IconFileTest::entriesLieInsideTheFileApart() {
    QList<DirectoryEntry> byOffset = entries_;
    std::sort(byOffset.begin(), byOffset.end(),
              [](const auto &a, const auto &b) { return a.offset < b.offset; });
    qint64 end = 6 + 16 * entries_.size();
    for (const DirectoryEntry &entry : byOffset) {
        // An image may start exactly where the previous one ends; a start one byte earlier fails.
        QVERIFY2(entry.offset >= end, "image overlaps the directory or another image");
        end = qint64(entry.offset) + entry.bytes;
    }
    // The last image must reach the end of the file, leaving no stray bytes behind it.
    QCOMPARE(end, qint64(ico_.size()));
}

void IconFileTest::pngRenderingShowsTheIcon_data() {
    QTest::addColumn<QString>("png");
    QTest::addColumn<int>("icoIndex");

    QTest::newRow("16 pixels, for the 16x16 theme folder") << "app-icon-16.png" << 2;
    QTest::newRow("32 pixels, for the 32x32 theme folder") << "app-icon-32.png" << 1;
}

void IconFileTest::enlargedRenderingShowsTheIcon_data() {
    QTest::addColumn<QString>("png");
    QTest::addColumn<int>("factor");

    QTest::newRow("64 pixels, for the 64x64 theme folder") << "app-icon-64.png" << 2;
    QTest::newRow("128 pixels, for the 128x128 theme folder") << "app-icon-128.png" << 4;
}

void IconFileTest::enlargedRenderingShowsTheIcon() {
    QFETCH(QString, png);
    QFETCH(int, factor);

    const QImage rendering(QStringLiteral(ICON_DIR "/") + png);
    QVERIFY2(!rendering.isNull(), qPrintable(png));
    QVERIFY(rendering.hasAlphaChannel());
    // Both renderings come from the 16-colour 32-pixel image: 32 * 2 = 64 and 32 * 4 = 128.
    QVERIFY2(enlargesPixelForPixel(rendering, icoImage(1), factor),
             "PNG is not the 32-pixel icon enlarged: run make_icon.py again");
}

void IconFileTest::pngRenderingShowsTheIcon() {
    QFETCH(QString, png);
    QFETCH(int, icoIndex);

    // These two sizes are read from WINDOW_ICON_DIR, the enlarged ones from ICON_DIR.
    const QImage rendering(QStringLiteral(WINDOW_ICON_DIR "/") + png);
    QVERIFY2(!rendering.isNull(), qPrintable(png));
    QVERIFY(rendering.hasAlphaChannel());
    const QImage icon = icoImage(icoIndex);
    QVERIFY(!icon.isNull());
    QVERIFY2(sameImage(rendering, icon), "PNG and icon differ: run make_icon.py again");
}

void IconFileTest::twoColourImageHasTheSameOutline() {
    const QImage mono = icoImage(0).convertToFormat(QImage::Format_ARGB32);
    const QImage colour = icoImage(1).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(mono.size(), QSize(32, 32));
    QCOMPARE(colour.size(), QSize(32, 32));
    int opaque = 0;
    for (int row = 0; row < 32; ++row) {
        for (int col = 0; col < 32; ++col) {
            const QRgb p = mono.pixel(col, row);
            // Only transparency is compared between the two, since their colours differ by design
            // of the palettes.
            QCOMPARE(qAlpha(p) == 0, qAlpha(colour.pixel(col, row)) == 0);
            if (qAlpha(p) != 0) {
                ++opaque;
                // qRgb sets alpha to 255, so a half-transparent black or white pixel fails as
                // well.
                QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
            }
        }
    }
    // More than 512 of the 1024 pixels must be opaque, so two empty images cannot pass as having
    // the same outline.
    QVERIFY2(opaque > 32 * 32 / 2, "the window glyph should fill most of the icon");
}

// Decoding into QImage needs no window system, so no GUI application is created.
QTEST_GUILESS_MAIN(IconFileTest)
#include "packaging_icon_file_test.moc"
