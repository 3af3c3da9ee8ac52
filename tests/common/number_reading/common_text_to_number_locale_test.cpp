// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// TextToNumber under a locale whose decimal point is a comma: it reads the
// same as in the C locale. Needs glibc's German locale, which the build
// compiles (make_german_locale).

#include "common/number_reading/text_to_number.h"

#include "tests/support/exact_float.h"

#include <QTest>

#include <clocale>
#include <locale>

class TextToNumberLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void ignoresCommaDecimalLocale();
};

void TextToNumberLocaleTest::ignoresCommaDecimalLocale() {
    // Both the C locale (what strtod and printf follow) and the global C++
    // locale (what streams follow) use a comma as decimal point here.
    QVERIFY(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr);
    QCOMPARE(*std::localeconv()->decimal_point, ',');
    const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));

    COMPARE_EXACT(TextToNumber("7.5"), 7.5);
    COMPARE_EXACT(TextToNumber("7,5"), 7.0);
    COMPARE_EXACT(TextToNumber("1.25E2"), 125.0);
    COMPARE_EXACT(TextToNumber("－０．２５"), -0.25);

    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}

QTEST_GUILESS_MAIN(TextToNumberLocaleTest)
#include "common_text_to_number_locale_test.moc"
