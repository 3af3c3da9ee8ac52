// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "kestrum/windows/help_about_texts.h"

#include <QString>
#include <QStringList>

namespace kestrum {

namespace {

QString joinLines(const QStringList &lines) {
    return lines.join(QLatin1Char('\n')) + u'\n';
}

} // namespace

QString helpText() {
    // Usage steps with an empty line between them; the last line is two spaces.
    static const QStringList lines{
        QString(), QStringLiteral("使用说明"),
        QString(), QStringLiteral("1.先在文本框内输入偶数"),
        QString(), QStringLiteral("2.再点击文本框右面的验证1按钮,验证第"),
        QString(), QStringLiteral("  一条定理."),
        QString(), QStringLiteral("3.查看结果,点击组合框右边的下拉式箭头"),
        QString(), QStringLiteral("4.要验证定理2，可以在列表框的第二个加"),
        QString(), QStringLiteral(" 数中，选择一个非质自然数，输入文本框"),
        QString(), QStringLiteral(" 按 “验证2” 按钮即可。"),
        QString(), QStringLiteral("  "),
    };
    return joinLines(lines);
}

QString aboutText() {
    // Three paragraphs and the two conjectures, wrapped by hand so that no
    // line needs the box to wrap it; a separator line follows every text line
    // but the last (one space after the introduction and after (b)).
    static const QStringList lines{
        QStringLiteral("    哥德巴赫是德国的一位中学教师，也是一位数学家，"),
        QString(),
        QStringLiteral("生于1690年，1725年当选为圣彼得堡科学院院士。1742年，"),
        QString(),
        QStringLiteral("他在教学中发现，每个不小于6的偶数都是两个素数（只有1和"),
        QString(),
        QStringLiteral("它本身两个约数的数）之和，如6＝3＋3，12＝5＋7。"),
        QString(),
        QStringLiteral("   1742年6月7日，哥德巴赫写信给当时最著名的数学家"),
        QString(),
        QStringLiteral("欧拉，在信中提出了以下两个猜想："),
        QStringLiteral(" "),
        QStringLiteral("(a)任何一个>=6之偶数，都可以表示成两个奇质数之和。 "),
        QString(),
        QStringLiteral("(b)任何一个>=9之奇数，都可以表示成三个奇质数之和。"),
        QStringLiteral(" "),
        QStringLiteral("    这就是著名的哥德巴赫猜想。目前最好的结果是我国"),
        QString(),
        QStringLiteral("数学家陈景润于1966年证明的陈氏定理：任何一个充分大的"),
        QString(),
        QStringLiteral("偶数，都可以表示为一个质数与一个自然数之和，而这个"),
        QString(),
        QStringLiteral("自然数是两个质数的乘积。通常把这个结果简称为"),
        QString(),
        QStringLiteral("“1 + 2”的形式。 "),
    };
    return joinLines(lines);
}

} // namespace kestrum
