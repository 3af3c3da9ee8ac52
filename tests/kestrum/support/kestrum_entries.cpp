// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/kestrum/support/kestrum_entries.h"

#include <limits>

// Supplies what tests expect when a listing button is clicked: the message texts, a check of the
// message box seen, and a table of odd entries with their outcomes. The texts are written once, in
// messageFor, and the other two message functions take them from there. An empty text means that
// no box is expected, which is how Outcome::Lines differs from the other outcomes. The table
// stores outcomes rather than texts, so a test can hand a row's outcome to messageBoxProblem
// together with what its click showed.
QString messageFor(Outcome outcome) {
    switch (outcome) {
    case Outcome::EvenMessage:
        return QStringLiteral("请重新输入>=6的偶数");
    case Outcome::PrimeMessage:
        return QStringLiteral("该自然数是素数，请重新输入下一个自然数！");
    case Outcome::LimitMessage:
        return QStringLiteral("请重新输入<=16777216的数");
    // Listed by name instead of under a default label, so a compiler that checks switches over
    // enums can point out an Outcome added later and not handled here.
    case Outcome::Lines:
        break;
    }
    // Reached for Lines. messageBoxProblem relies on this being empty, so a message outcome
    // without a text of its own would be taken as expecting no box.
    return {};
}

QStringList everyMessage() {
    // Lines is left out because it has no text. The list is not derived from the enum, so a new
    // message outcome must be added here as well.
    return {messageFor(Outcome::EvenMessage), messageFor(Outcome::PrimeMessage),
            messageFor(Outcome::LimitMessage)};
}

QString messageBoxProblem(const MessageBoxSeen &seen, Outcome outcome) {
    const QString expected = messageFor(outcome);
    // Compares whether a box came with whether one was due, so it is true in exactly the two
    // mismatched cases. EvenMessage without a box gives false != true and reports the missing
    // message; Lines with a box gives true != false and reports the unexpected one.
    if (seen.shown != !expected.isEmpty()) {
        return seen.shown ? QStringLiteral("unexpected message \"%1\"").arg(seen.text)
                          : QStringLiteral("no message, expected \"%1\"").arg(expected);
    }
    // Past the check above, no box seen means that none was due. The remaining fields describe a
    // box, so they are compared only when there was one.
    if (!seen.shown) {
        return {};
    }
    // Differences are gathered rather than returned at the first, so one failed test shows them
    // all. A box with the right text but caption "X" and an icon gives: caption "X"; an icon.
    QStringList problems;
    if (seen.text != expected) {
        problems << QStringLiteral("message \"%1\", expected \"%2\"").arg(seen.text, expected);
    }
    // The caption is compared whole, so extra text around the program's name is a problem too. The
    // message quotes the caption found, not the one expected.
    if (seen.title != QStringLiteral("哥德巴赫猜想")) {
        problems << QStringLiteral("caption \"%1\"").arg(seen.title);
    }
    if (seen.icon != QMessageBox::NoIcon) {
        problems << QStringLiteral("an icon");
    }
    // Comparing whole lists checks the number of buttons and the label together: no button, a
    // second one or another label all fail. The labels found are joined with commas in the report.
    if (seen.buttons != QStringList{QStringLiteral("确定")}) {
        problems << QStringLiteral("buttons %1").arg(seen.buttons.join(u','));
    }
    if (!seen.modal) {
        problems << QStringLiteral("not modal");
    }
    // Joining an empty list gives an empty string, which is the result for a box with nothing
    // wrong.
    return problems.join(QStringLiteral("; "));
}

// The table is built on the first call and kept until the program ends, so the reference and its
// rows stay valid for every caller. Each row fills HostileEntry by position; the last two columns,
// sums then products, have the same type, so swapping them would still compile. The number alone
// does not settle the outcome: 16777216 and 16777217 both read as 16777216.0F, as a float has 24
// significant bits, yet the first lists lines and the second is refused. The two buttons can
// differ as well: 15 is odd but not prime, so sums gives EvenMessage and products gives Lines.
const QList<HostileEntry> &hostileEntries() {
    // The number expected for texts beyond the largest float, about 3.4e38: 1e39 gives inf and
    // -1e39 gives -inf. Infinity equals itself, so a test can compare it like any other number.
    constexpr float inf = std::numeric_limits<float>::infinity();
    using enum Outcome;
    // Short names for the two entry methods, which keep the table's columns narrow enough to read
    // a row across.
    constexpr EntryMethod typed = EntryMethod::Typed;
    constexpr EntryMethod pasted = EntryMethod::Pasted;
    // clang-format off
    static const QList<HostileEntry> entries = {
        // Texts without a leading number read as 0: not an even number >= 6,
        // and 0 counts as prime.
        {"empty",                                   "",                                   typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"blanks only",                             "   ",                                typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"letters",                                 "abc",                                typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"two signs",                               "--6",                                typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"hexadecimal is 0 then x",                 "0x10",                               typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"nan is a word",                           "nan",                                typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"inf is a word",                           "inf",                                typed,  0.0F,           EvenMessage,  PrimeMessage},
        // Numbers with something after them, or written unusually.
        {"letters after 6",                         "6abc",                               typed,  6.0F,           Lines,        Lines},
        {"plus sign",                               "+6",                                 typed,  6.0F,           Lines,        Lines},
        {"point first, exponent: 5 is prime",       ".5e1",                               typed,  5.0F,           EvenMessage,  PrimeMessage},
        {"full-width digits",                       "１０",                               typed,  10.0F,          Lines,        Lines},
        // Beyond single precision: infinity is refused, minus infinity is
        // not even and counts as prime, a tiny value reads as 0.
        {"1e39 is infinity",                        "1e39",                               typed,  inf,            LimitMessage, LimitMessage},
        {"-1e39 is minus infinity",                 "-1e39",                              typed,  -inf,           EvenMessage,  PrimeMessage},
        {"1e-46 rounds to 0",                       "1e-46",                              typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"1e999 beyond double",                     "1e999",                              typed,  inf,            LimitMessage, LimitMessage},
        // Around the largest accepted number and the 32-bit range.
        {"16777216, the largest accepted",          "16777216",                           typed,  16777216.0F,    Lines,        Lines},
        {"16777216.5 rounds to the limit",          "16777216.5",                         typed,  16777216.0F,    LimitMessage, LimitMessage},
        {"16777217 rounds to the limit",            "16777217",                           typed,  16777216.0F,    LimitMessage, LimitMessage},
        {"16777218",                                "16777218",                           typed,  16777218.0F,    LimitMessage, LimitMessage},
        {"2147483647",                              "2147483647",                         typed,  2147483648.0F,  LimitMessage, LimitMessage},
        {"2147483648",                              "2147483648",                         typed,  2147483648.0F,  LimitMessage, LimitMessage},
        {"-2147483649",                             "-2147483649",                        typed,  -2147483648.0F, EvenMessage,  PrimeMessage},
        {"-4e9, even but beyond the 32-bit range",  "-4e9",                               typed,  -4e9F,          EvenMessage,  PrimeMessage},
        // Pasted: texts longer than the box holds, control characters.
        {"100,000 digits, cut to the box, infinity", QString(100000, u'1'),               pasted, inf,            LimitMessage, LimitMessage},
        {"8 then 99,999 letters",                   QStringLiteral("8") + QString(99999, u'x'), pasted, 8.0F,     Lines,        Lines},
        {"control characters first",                QStringLiteral("\x01\x07\x1b" "10"),  pasted, 0.0F,           EvenMessage,  PrimeMessage},
        {"tab is a blank",                          QStringLiteral("\t10"),               pasted, 10.0F,          Lines,        Lines},
        {"control characters after the number",     QStringLiteral("10\x01\x7f"),         pasted, 10.0F,          Lines,        Lines},
        // Blanks that a paste from a web page or a document brings first.
        {"newline first",                           QStringLiteral("\n8"),                pasted, 8.0F,           Lines,        Lines},
        {"CR LF first",                             QStringLiteral("\r\n8"),              pasted, 8.0F,           Lines,        Lines},
        {"no-break space first",                    QStringLiteral("\u00a08"),            pasted, 8.0F,           Lines,        Lines},
        {"ideographic space first",                 QStringLiteral("\u30008"),            pasted, 8.0F,           Lines,        Lines},
        {"thin and narrow no-break spaces first",   QStringLiteral("\u2009\u202f15"),     pasted, 15.0F,          EvenMessage,  Lines},
        // The minus sign U+2212 of web pages, word processors and PDFs; dashes are no minus.
        {"minus sign first",                        QStringLiteral("\u22128"),            pasted, -8.0F,          EvenMessage,  PrimeMessage},
        {"minus sign in the exponent",              QStringLiteral("60e\u22121"),         pasted, 6.0F,           Lines,        Lines},
        {"en dash is no minus",                     QStringLiteral("\u20138"),            pasted, 0.0F,           EvenMessage,  PrimeMessage},
        // The "." key in Chinese punctuation mode types the ideographic full stop.
        {"ideographic full stop as the point",      QStringLiteral("7。5"),               typed,  7.5F,           Lines,        Lines},
        // Right-to-left text and emoji.
        {"right-to-left override first",            QStringLiteral("\u202e10"),           typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"Hebrew after the number",                 QStringLiteral("10 שלום"),            typed,  10.0F,          Lines,        Lines},
        {"Arabic-Indic digits are no digits",       QStringLiteral("١٠"),                 typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"emoji alone",                             QStringLiteral("😀"),                 typed,  0.0F,           EvenMessage,  PrimeMessage},
        {"emoji after the number",                  QStringLiteral("12😀"),               typed,  12.0F,          Lines,        Lines},
        {"keycap emoji starts with its digit",      QStringLiteral("6\ufe0f\u20e3"),      typed,  6.0F,           Lines,        Lines},
    };
    // clang-format on
    return entries;
}
