// Hostile entries typed or pasted into every entry box of Kestrum, each
// followed by every button: "验证1" and "验证2" in the main window, "返回" in
// the Help and About windows, and "初始化". Each gives the message or the
// lines the rules give for the number it reads as, and no click takes away a
// line the results list held.

#include "kestrum_application.h"
#include "kestrum_driver.h"
#include "result_line_check.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <limits>

namespace {

// What a button does with the entry.
enum class Outcome {
    Lines,        // lists the lines the rules give (maybe none), no message
    EvenMessage,  // "请重新输入>=6的偶数", entry kept
    PrimeMessage, // "该自然数是素数，请重新输入下一个自然数！", entry emptied
    LimitMessage, // "请重新输入<=16777216的数", entry kept
};

QString messageFor(Outcome outcome) {
    switch (outcome) {
    case Outcome::EvenMessage:
        return QStringLiteral("请重新输入>=6的偶数");
    case Outcome::PrimeMessage:
        return QStringLiteral("该自然数是素数，请重新输入下一个自然数！");
    case Outcome::LimitMessage:
        return QStringLiteral("请重新输入<=16777216的数");
    case Outcome::Lines:
        break;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(EntryMethod)

class HostileEntryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupKestrumApplication(*qApp); }
    void everyBoxAndButton_data();
    void everyBoxAndButton();
};

void HostileEntryTest::everyBoxAndButton_data() {
    QTest::addColumn<QString>("text");
    // Typed key by key, or pasted as a user enters control characters and
    // texts too long to type.
    QTest::addColumn<EntryMethod>("how");
    QTest::addColumn<float>("number");
    QTest::addColumn<Outcome>("sums");
    QTest::addColumn<Outcome>("products");

    const float inf = std::numeric_limits<float>::infinity();
    const auto row = [](const char *name, const QString &text, EntryMethod how, float number,
                        Outcome sums, Outcome products) {
        QTest::newRow(name) << text << how << number << sums << products;
    };
    using enum Outcome;
    constexpr EntryMethod typed = EntryMethod::Typed;
    constexpr EntryMethod pasted = EntryMethod::Pasted;

    // Texts without a leading number read as 0: not an even number >= 6, and
    // 0 counts as prime.
    row("empty", "", typed, 0.0F, EvenMessage, PrimeMessage);
    row("blanks only", "   ", typed, 0.0F, EvenMessage, PrimeMessage);
    row("letters", "abc", typed, 0.0F, EvenMessage, PrimeMessage);
    row("two signs", "--6", typed, 0.0F, EvenMessage, PrimeMessage);
    row("hexadecimal is 0 then x", "0x10", typed, 0.0F, EvenMessage, PrimeMessage);
    row("nan is a word", "nan", typed, 0.0F, EvenMessage, PrimeMessage);
    row("inf is a word", "inf", typed, 0.0F, EvenMessage, PrimeMessage);
    // Numbers with something after them, or written unusually.
    row("letters after 6", "6abc", typed, 6.0F, Lines, Lines);
    row("plus sign", "+6", typed, 6.0F, Lines, Lines);
    row("point first, exponent: 5 is prime", ".5e1", typed, 5.0F, EvenMessage, PrimeMessage);
    row("full-width digits", "１０", typed, 10.0F, Lines, Lines);
    // Beyond single precision: infinity is refused, minus infinity is not
    // even and counts as prime, a tiny value reads as 0.
    row("1e39 is infinity", "1e39", typed, inf, LimitMessage, LimitMessage);
    row("-1e39 is minus infinity", "-1e39", typed, -inf, EvenMessage, PrimeMessage);
    row("1e-46 rounds to 0", "1e-46", typed, 0.0F, EvenMessage, PrimeMessage);
    row("1e999 beyond double", "1e999", typed, inf, LimitMessage, LimitMessage);
    // Around the largest accepted number and the 32-bit range.
    row("16777216, the largest accepted", "16777216", typed, 16777216.0F, Lines, Lines);
    row("16777217 rounds to the limit as a float", "16777217", typed, 16777216.0F, LimitMessage,
        LimitMessage);
    row("16777218", "16777218", typed, 16777218.0F, LimitMessage, LimitMessage);
    row("2147483647", "2147483647", typed, 2147483648.0F, LimitMessage, LimitMessage);
    row("2147483648", "2147483648", typed, 2147483648.0F, LimitMessage, LimitMessage);
    row("-2147483649", "-2147483649", typed, -2147483648.0F, EvenMessage, PrimeMessage);
    // Pasted: texts longer than the box holds, control characters.
    row("100,000 digits, cut to the box, infinity", QString(100000, u'1'), pasted, inf,
        LimitMessage, LimitMessage);
    row("8 then 99,999 letters", QStringLiteral("8") + QString(99999, u'x'), pasted, 8.0F, Lines,
        Lines);
    row("control characters first",
        QStringLiteral("\x01\x07\x1b"
                       "10"),
        pasted, 0.0F, EvenMessage, PrimeMessage);
    row("tab is a blank", QStringLiteral("\t10"), pasted, 10.0F, Lines, Lines);
    // Blanks that a paste from a web page or a document brings first.
    row("newline first", QStringLiteral("\n8"), pasted, 8.0F, Lines, Lines);
    row("CR LF first", QStringLiteral("\r\n8"), pasted, 8.0F, Lines, Lines);
    row("no-break space first", QStringLiteral("\u00a08"), pasted, 8.0F, Lines, Lines);
    row("ideographic space first", QStringLiteral("\u30008"), pasted, 8.0F, Lines, Lines);
    row("thin and narrow no-break spaces first", QStringLiteral("\u2009\u202f15"), pasted, 15.0F,
        EvenMessage, Lines);
    // The "." key in Chinese punctuation mode types the ideographic full stop.
    row("ideographic full stop as the point", QStringLiteral("7。5"), typed, 7.5F, Lines, Lines);
    row("control characters after the number", QStringLiteral("10\x01\x7f"), pasted, 10.0F, Lines,
        Lines);
    // Right-to-left text and emoji.
    row("right-to-left override first", QStringLiteral("\u202e10"), typed, 0.0F, EvenMessage,
        PrimeMessage);
    row("Hebrew after the number", QStringLiteral("10 שלום"), typed, 10.0F, Lines, Lines);
    row("Arabic-Indic digits are no digits", QStringLiteral("١٠"), typed, 0.0F, EvenMessage,
        PrimeMessage);
    row("emoji alone", QStringLiteral("😀"), typed, 0.0F, EvenMessage, PrimeMessage);
    row("emoji after the number", QStringLiteral("12😀"), typed, 12.0F, Lines, Lines);
    row("keycap emoji starts with its digit", QStringLiteral("6\ufe0f\u20e3"), typed, 6.0F, Lines,
        Lines);
}

void HostileEntryTest::everyBoxAndButton() {
    QFETCH(QString, text);
    QFETCH(EntryMethod, how);
    QFETCH(float, number);
    QFETCH(Outcome, sums);
    QFETCH(Outcome, products);
    KestrumDriver window;
    // A one-line entry box cuts a longer paste at its length limit.
    const QString holds = text.left(window.text1()->maxLength());
    window.type(QStringLiteral("10"));
    window.click(QStringLiteral("Command1"));
    QStringList results = window.results();
    QCOMPARE(results.size(), 2);

    // "验证1" and "验证2" in turn, on the entry as the box holds it.
    const std::pair<const char *, Outcome> buttons[] = {{"Command1", sums}, {"Command3", products}};
    for (const auto &[button, outcome] : buttons) {
        enterText(window.text1(), text, how);
        QCOMPARE(window.text1()->text(), holds);
        const MessageBoxSeen seen = window.clickExpectingMessage(QLatin1String(button));
        QCOMPARE(window.form1()->number(), number);
        QCOMPARE(seen.text, messageFor(outcome));
        if (outcome == Outcome::Lines) {
            results << (QLatin1String(button) == QLatin1String("Command1")
                            ? expectedSums(number)
                            : expectedProducts(number));
        }
        QCOMPARE(window.text1()->text(), outcome == Outcome::PrimeMessage ? QString() : holds);
        QCOMPARE(window.results(), results);
    }
    for (const QString &line : results) {
        QVERIFY2(problemWithResultLine(line).isEmpty(), qPrintable(line));
    }

    // The same text in the Help and About windows' boxes, then "返回": the
    // main window comes back as it was.
    enterText(window.text1(), text, how);
    for (const QString &action : {QStringLiteral("vb4"), QStringLiteral("vb5")}) {
        QWidget *secondary = window.openFromMenu(action);
        QVERIFY(secondary != nullptr);
        auto *box = control<QPlainTextEdit>(secondary, QStringLiteral("Text1"));
        enterText(box, text, how);
        // As a plain-text box holds it: line breaks as \n, no-break spaces as
        // spaces.
        QPlainTextEdit holder;
        holder.setPlainText(text.left(20));
        QVERIFY(box->toPlainText().startsWith(holder.toPlainText()));
        window.clickBack(secondary);
        QCOMPARE(KestrumDriver::visibleWindows(), QWidgetList{window.form1()});
        QCOMPARE(window.text1()->text(), holds);
        QCOMPARE(window.results(), results);
    }

    // "初始化" empties the list and the box, whatever they held.
    window.click(QStringLiteral("Command2"));
    QVERIFY(window.results().isEmpty());
    QVERIFY(window.text1()->text().isEmpty());
}

QTEST_MAIN(HostileEntryTest)
#include "hostile_entry_test.moc"
