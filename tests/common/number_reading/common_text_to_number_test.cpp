// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "common/number_reading/text_to_number.h"

#include "tests/support/exact_float.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

// Checks TextToNumber row by row: Qt Test runs each test slot once per row of the _data slot of
// the same name. The first pair passes text converted to UTF-8, the second values too large for a
// double, and the third raw bytes, malformed UTF-8 among them.
class TextToNumberTest : public QObject {
    Q_OBJECT

private slots:
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void overflowGivesInfinityNotNaN_data();
    void overflowGivesInfinityNotNaN();
    void readsBytesNotCharacters_data();
    void readsBytesNotCharacters();
};

void TextToNumberTest::readsLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain integer") << "10" << 10.0;
    QTest::newRow("fraction") << "7.5" << 7.5;
    QTest::newRow("stops at letters") << "12abc" << 12.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    // The exponent counts only when a digit follows the E and its optional sign; otherwise the
    // result is the number before the E, here 6.
    QTest::newRow("bare E is not an exponent") << "6e" << 6.0;
    QTest::newRow("E and sign without digits") << "6e+" << 6.0;
    QTest::newRow("exponent") << "1.5E3" << 1500.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("lower-case exponent with sign") << "2e+2x" << 200.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("trailing point then exponent") << "5.e1" << 50.0;
    QTest::newRow("plus sign") << "+6" << 6.0;
    QTest::newRow("minus sign") << "-7.5" << -7.5;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    // No digit comes before the E, so there is no number for the exponent to scale and the result
    // is 0.
    QTest::newRow("sign and point alone") << "-.e5" << 0.0;
    QTest::newRow("blanks and tabs skipped") << " \t 42" << 42.0;
    QTest::newRow("blank inside ends the number") << "4 2" << 4.0;
    QTest::newRow("blank after sign ends it") << "- 4" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("words") << "abc" << 0.0;
    // The 0 is read and the x ends it; strtod would take the whole text as hexadecimal and give
    // 26.
    QTest::newRow("no hexadecimal") << "0x1A" << 0.0;
    // strtod accepts this word and the one in the next row, so a plain call to it would fail both.
    QTest::newRow("no inf word") << "inf" << 0.0;
    QTest::newRow("no nan word") << "nan" << 0.0;
    QTest::newRow("comma is no decimal point") << "7,5" << 7.0;
    QTest::newRow("newline ends it") << "8\n9" << 8.0;
    QTest::newRow("leading zeros") << "000123" << 123.0;
    QTest::newRow("full-width digits") << "１０" << 10.0;
    QTest::newRow("full-width sign, point, E") << "－１．５Ｅ２" << -150.0;
    QTest::newRow("full-width plus and small e") << "＋２ｅ１" << 20.0;
    // What web pages, word processors and PDFs put before negative numbers.
    QTest::newRow("minus sign U+2212") << "\u22124" << -4.0;
    QTest::newRow("minus sign in the exponent") << "25e\u22121" << 2.5;
    QTest::newRow("minus sign after blanks") << "\u00a0\u22127.5" << -7.5;
    QTest::newRow("two minus signs end it") << "\u2212\u22124" << 0.0;
    QTest::newRow("en dash is no minus") << "\u20134" << 0.0;
    QTest::newRow("em dash is no minus") << "\u20144" << 0.0;
    QTest::newRow("hyphen is no minus") << "\u20104" << 0.0;
    QTest::newRow("figure dash is no minus") << "\u20124" << 0.0;
    QTest::newRow("small hyphen-minus is no minus") << "\ufe634" << 0.0;
    QTest::newRow("ideographic space skipped") << "\u3000\u300012" << 12.0;
    QTest::newRow("mixed widths") << "1２.5" << 12.5;
    // What a paste from a web page or a document brings in front of a number.
    QTest::newRow("pasted newline first") << "\n8" << 8.0;
    QTest::newRow("pasted CR LF first") << "\r\n8" << 8.0;
    QTest::newRow("vertical tab and form feed") << "\v\f8" << 8.0;
    QTest::newRow("no-break space") << "\u00a08" << 8.0;
    QTest::newRow("next line U+0085") << "\u00858" << 8.0;
    QTest::newRow("ogham space mark") << "\u16808" << 8.0;
    QTest::newRow("en quad to hair space")
        << "\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a8" << 8.0;
    QTest::newRow("line and paragraph separators") << "\u2028\u20298" << 8.0;
    QTest::newRow("narrow no-break and math spaces") << "\u202f\u205f-8" << -8.0;
    QTest::newRow("blanks of every kind mixed") << " \u3000\t\u00a0\r\n\u20097.5" << 7.5;
    // Blanks are skipped only in front of the number, so one used as a thousands separator ends
    // it: 1, not 1000.
    QTest::newRow("no-break space inside ends the number") << "1\u00a0000" << 1.0;
    QTest::newRow("newline after the sign ends it") << "-\n4" << 0.0;
    QTest::newRow("zero-width space is no blank") << "\u200b8" << 0.0;
    QTest::newRow("Braille blank is a letter, no blank") << "\u28008" << 0.0;
    // The "." key of a Chinese input method in Chinese punctuation mode.
    QTest::newRow("ideographic full stop is the point") << "7。5" << 7.5;
    QTest::newRow("ideographic full stop first") << "。5" << 0.5;
    // Full-width digits, ideographic point and full-width E work together: 12.25 times 10 is
    // 122.5.
    QTest::newRow("full stop with full-width digits") << "１２。２５Ｅ１" << 122.5;
    QTest::newRow("second full stop ends the number") << "1。2。3" << 1.2;
    // Both kinds of point share one allowance: after the ASCII point the ideographic one ends the
    // number at 1.2.
    QTest::newRow("full stop after a point ends it") << "1.2。3" << 1.2;
    QTest::newRow("half-width ideographic full stop is no point") << "7\uff615" << 7.0;
    QTest::newRow("other CJK text ends it") << "１２个" << 12.0;
    QTest::newRow("CJK text first") << "十二" << 0.0;
    // The smallest positive double is about 4.9e-324, so this value rounds to 0 instead of
    // counting as unreadable.
    QTest::newRow("tiny underflows to zero") << "1e-400" << 0.0;
    // Multiplying by an overflowed power of ten would give 0 times infinity, which is NaN; a zero
    // mantissa has to stay 0 whatever the exponent.
    QTest::newRow("huge exponent of zero") << "0e999999999999" << 0.0;
    // Leading zeros add nothing to the magnitude: 400 of them before the 7 must neither overflow
    // nor cut off the last digit.
    QTest::newRow("long mantissa") << QString(400, QLatin1Char('0')) + "7" << 7.0;
}

void TextToNumberTest::readsLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::string utf8 = text.toStdString();
    COMPARE_EXACT(TextToNumber(utf8), expected);
}

void TextToNumberTest::overflowGivesInfinityNotNaN_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("1e400") << "1e400" << inf;
    QTest::newRow("-1e400") << "-1e400" << -inf;
    // The exponent does not fit a signed 64-bit integer; if it wrapped round while being read, the
    // result could come out small or zero.
    QTest::newRow("exponent beyond any integer") << "9e99999999999999999999" << inf;
    // The magnitude of 1e400 reached by digits alone: a 1 followed by 400 zeros, with no exponent
    // to give the overflow away.
    QTest::newRow("400 digits") << "1" + QString(400, QLatin1Char('0')) << inf;
}

void TextToNumberTest::overflowGivesInfinityNotNaN() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = TextToNumber(text.toStdString());
    QVERIFY(!std::isnan(value));
    COMPARE_EXACT(value, expected);
    // As the programs hold it: single precision keeps the infinity.
    COMPARE_EXACT(static_cast<float>(value), static_cast<float>(expected));
}

void TextToNumberTest::readsBytesNotCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("expected");
    // The literal is split because a \x escape takes in all the hexadecimal digits that follow:
    // unsplit, the 8 would become part of the escape.
    QTest::newRow("no-break space as its two bytes") << QByteArray("\xc2\xa0"
                                                                   "8")
                                                     << 8.0;
    // The byte C2 needs a continuation byte after it, and the digit 8 is none, so no blank is
    // recognised and no number begins.
    QTest::newRow("cut-off no-break space ends it") << QByteArray("\xc2"
                                                                  "8")
                                                    << 0.0;
    // The ideographic full stop is E3 80 82. Without its last byte it is no point, so the 5 is not
    // read as a fraction.
    QTest::newRow("cut-off full stop ends it") << QByteArray("7\xe3\x80"
                                                             "5")
                                               << 7.0;
    QTest::newRow("Latin-1 no-break space is no UTF-8") << QByteArray("\xa0"
                                                                      "8")
                                                        << 0.0;
    // QString drops a leading byte order mark, a paste may keep it.
    QTest::newRow("byte order mark is no blank") << QByteArray("\xef\xbb\xbf"
                                                               "8")
                                                 << 0.0;
    // C0 A0 is the space U+0020 stretched to two bytes, which UTF-8 forbids; a decoder that only
    // joined the bits would skip it as a blank.
    QTest::newRow("overlong space is no blank") << QByteArray("\xc0\xa0"
                                                              "8")
                                                << 0.0;
}

// The bytes go to TextToNumber without passing through QString, whose conversion would replace the
// malformed sequences before they could be tested.
void TextToNumberTest::readsBytesNotCharacters() {
    QFETCH(QByteArray, bytes);
    QFETCH(double, expected);
    QCOMPARE(TextToNumber(std::string_view(bytes.constData(), bytes.size())), expected);
}

QTEST_GUILESS_MAIN(TextToNumberTest)
#include "common_text_to_number_test.moc"
