// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// Draws the photograph of Kestrum's main window: a person working at a desk in
// front of shelves of books, lit by a desk lamp, as a 270 x 168 greyscale JPEG.
//
//   draw_photo <output.jpg> [quality]
//
// Everything is drawn from fixed numbers and a fixed pseudo-random sequence,
// so the picture is the same on every run.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 168;

// Where the lamp's light falls from.
constexpr QPointF kLampLight(206.0, 86.0);

// A small linear congruential generator: the same sequence with every compiler.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    int between(int low, int high) {
        state_ = state_ * 1664525U + 1013904223U;
        return low + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::uint32_t state_;
};

QColor grey(int level) {
    return QColor(level, level, level);
}

// The wall behind the shelves: darker towards the left, away from the lamp.
void drawWall(QPainter &p) {
    QLinearGradient wall(0, 0, kWidth, 0);
    wall.setColorAt(0.0, grey(58));
    wall.setColorAt(0.75, grey(104));
    wall.setColorAt(1.0, grey(92));
    p.fillRect(0, 0, kWidth, kHeight, wall);
}

// One row of books standing on a shelf board whose top is at `baseline`.
void drawBookRow(QPainter &p, Random &rng, int left, int right, int baseline, int room) {
    int x = left;
    while (x < right - 3) {
        const int kind = rng.between(0, 19);
        if (kind == 0) { // a gap on the shelf
            x += rng.between(4, 9);
            continue;
        }
        if (kind == 1 && x + 22 < right) { // a small stack lying flat
            int y = baseline;
            const int books = rng.between(2, 4);
            for (int i = 0; i < books; ++i) {
                const int thick = rng.between(3, 5);
                const int length = rng.between(16, 21);
                const int shift = rng.between(0, 3);
                p.fillRect(x + shift, y - thick, length, thick, grey(rng.between(40, 150)));
                p.fillRect(x + shift, y - thick, length, 1, grey(rng.between(150, 190)));
                y -= thick;
            }
            x += 24;
            continue;
        }
        const int width = rng.between(4, 10);
        const int height = rng.between(room - 12, room - 2);
        const int shade = rng.between(30, 175);
        QRectF spine(x, baseline - height, width, height);
        if (kind == 2 && x + 12 < right) { // a book leaning to the right
            p.save();
            p.translate(x, baseline);
            p.rotate(14);
            p.fillRect(QRectF(0, -height, width, height), grey(shade));
            p.fillRect(QRectF(0, -height, 1, height), grey(qMin(shade + 40, 220)));
            p.restore();
            x += width + 8;
            continue;
        }
        p.fillRect(spine, grey(shade));
        // Light edge, dark edge, and the bands and label of the spine.
        p.fillRect(QRectF(x, baseline - height, 1, height), grey(qMin(shade + 45, 225)));
        p.fillRect(QRectF(x + width - 1, baseline - height, 1, height), grey(qMax(shade - 25, 10)));
        const int band = qMin(shade + 60, 230);
        p.fillRect(QRectF(x + 1, baseline - height + 3, width - 2, 1), grey(band));
        p.fillRect(QRectF(x + 1, baseline - 5, width - 2, 1), grey(band));
        if (width >= 6 && rng.between(0, 2) == 0) {
            p.fillRect(QRectF(x + 2, baseline - height + 8, width - 4, height / 4), grey(band));
        }
        x += width + (rng.between(0, 5) == 0 ? 1 : 0);
    }
}

void drawShelves(QPainter &p) {
    Random rng(20071001U);
    const int left = 8;
    const int right = 262;
    const int boards[] = {40, 76, 112};
    p.fillRect(left - 6, 2, right - left + 12, 112, grey(44)); // back of the case
    int top = 6;
    for (int board : boards) {
        drawBookRow(p, rng, left, right, board, board - top);
        p.fillRect(left - 6, board, right - left + 12, 4, grey(128));
        p.fillRect(left - 6, board + 4, right - left + 12, 1, grey(34));
        top = board + 5;
    }
    // Side boards and the top of the case.
    p.fillRect(left - 6, 0, 6, 116, grey(110));
    p.fillRect(right, 0, 6, 116, grey(118));
    p.fillRect(left - 6, 0, right - left + 12, 5, grey(122));
}

void drawDesk(QPainter &p) {
    QPainterPath top;
    top.moveTo(0, 121);
    top.lineTo(kWidth, 121);
    top.lineTo(kWidth, 131);
    top.lineTo(0, 131);
    top.closeSubpath();
    QLinearGradient wood(0, 0, kWidth, 0);
    wood.setColorAt(0.0, grey(96));
    wood.setColorAt(0.75, grey(176));
    wood.setColorAt(1.0, grey(150));
    p.fillPath(top, wood);
    p.fillRect(0, 131, kWidth, 3, grey(70));
    QLinearGradient front(0, 134, 0, kHeight);
    front.setColorAt(0.0, grey(62));
    front.setColorAt(1.0, grey(30));
    p.fillRect(0, 134, kWidth, kHeight - 134, front);
    // A drawer in the front panel.
    p.setPen(grey(24));
    p.drawRect(178, 140, 70, 20);
    p.fillRect(208, 148, 10, 3, grey(120));
}

// Papers and an open book on the desk, a pile of books at its left end.
void drawDeskThings(QPainter &p) {
    QPolygonF paper;
    paper << QPointF(152, 123) << QPointF(188, 122) << QPointF(192, 129) << QPointF(150, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(222));
    p.drawPolygon(paper);
    p.setPen(QPen(grey(160), 1));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(156, 125 + 1.5 * i), QPointF(184, 124.5 + 1.5 * i));
    }
    p.fillRect(18, 109, 34, 5, grey(70));
    p.fillRect(20, 114, 30, 7, grey(140));
    p.fillRect(16, 104, 30, 5, grey(105));
    p.fillRect(20, 114, 30, 1, grey(190));
}

void drawLamp(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(grey(36));
    p.drawEllipse(QPointF(226, 123), 13, 3.5);
    QPen arm(grey(40), 2.2);
    p.setPen(arm);
    p.drawLine(QPointF(226, 122), QPointF(236, 96));
    p.drawLine(QPointF(236, 96), QPointF(216, 78));
    // The shade, a cone opening down towards the desk.
    QPainterPath shade;
    shade.moveTo(214, 74);
    shade.lineTo(222, 80);
    shade.lineTo(210, 94);
    shade.lineTo(194, 82);
    shade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(grey(30));
    p.drawPath(shade);
    p.setBrush(grey(250));
    p.drawEllipse(QPointF(203, 88.5), 8, 2.5);
}

// The reader, seen from behind and a little from the left, leaning over the
// desk with the right arm reaching to the paper.
void drawFigure(QPainter &p) {
    // Torso in a pale shirt, its right side lit by the lamp.
    QPainterPath back;
    back.moveTo(96, 80);
    back.cubicTo(104, 73, 136, 72, 146, 81);
    back.cubicTo(152, 92, 154, 112, 150, 150);
    back.lineTo(92, 150);
    back.cubicTo(88, 118, 88, 92, 96, 80);
    QLinearGradient shirt(88, 0, 154, 0);
    shirt.setColorAt(0.0, grey(88));
    shirt.setColorAt(0.6, grey(150));
    shirt.setColorAt(1.0, grey(196));
    p.fillPath(back, shirt);
    // A fold down the back.
    p.setPen(QPen(grey(104), 1.2));
    p.drawLine(QPointF(121, 86), QPointF(118, 140));

    // The right arm, from the shoulder forward to the paper.
    QPainterPath arm;
    arm.moveTo(140, 82);
    arm.cubicTo(154, 88, 160, 104, 166, 118);
    arm.lineTo(158, 122);
    arm.cubicTo(150, 108, 144, 98, 136, 92);
    arm.closeSubpath();
    p.fillPath(arm, grey(176));
    p.setPen(Qt::NoPen);
    p.setBrush(grey(200));
    p.drawEllipse(QPointF(165, 121), 4.5, 3); // the hand on the paper
    // The left elbow resting on the desk.
    QPainterPath elbow;
    elbow.moveTo(97, 84);
    elbow.cubicTo(84, 94, 80, 110, 82, 124);
    elbow.lineTo(92, 126);
    elbow.cubicTo(92, 112, 94, 100, 100, 92);
    elbow.closeSubpath();
    p.fillPath(elbow, grey(84));

    // Neck and head, bent a little towards the desk: dark hair, and at the
    // right the edge of the cheek and the ear in the lamp's light.
    p.setBrush(grey(140));
    p.drawRect(QRectF(114, 64, 13, 12));
    p.setPen(QPen(grey(210), 1.5));
    p.drawArc(QRectF(109, 70, 24, 10), 200 * 16, 140 * 16); // the collar
    p.setPen(Qt::NoPen);
    p.setBrush(grey(128));
    p.drawEllipse(QPointF(123.5, 60), 11, 13);
    p.setBrush(grey(30));
    p.drawEllipse(QPointF(120, 57), 12, 14);
    p.setBrush(grey(112));
    p.drawEllipse(QPointF(131.5, 61), 1.8, 3);
}

// The back of the chair in front of the viewer, hiding the reader's waist.
void drawChair(QPainter &p) {
    QPainterPath chair;
    chair.moveTo(84, 136);
    chair.cubicTo(100, 130, 144, 130, 160, 136);
    chair.lineTo(158, 168);
    chair.lineTo(86, 168);
    chair.closeSubpath();
    QLinearGradient leather(84, 0, 160, 0);
    leather.setColorAt(0.0, grey(22));
    leather.setColorAt(0.7, grey(58));
    leather.setColorAt(1.0, grey(40));
    p.fillPath(chair, leather);
    p.setPen(QPen(grey(80), 1));
    p.drawLine(QPointF(90, 139), QPointF(154, 139));
}

// The lamp's light on everything, and the corners falling into shadow.
void drawLight(QPainter &p) {
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QRadialGradient glow(kLampLight, 90);
    glow.setColorAt(0.0, grey(90));
    glow.setColorAt(0.4, grey(34));
    glow.setColorAt(1.0, grey(0));
    p.fillRect(0, 0, kWidth, kHeight, glow);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    QRadialGradient vignette(QPointF(150, 90), 190);
    vignette.setColorAt(0.5, grey(255));
    vignette.setColorAt(1.0, grey(120));
    p.fillRect(0, 0, kWidth, kHeight, vignette);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A little film grain, so that the picture reads as a photograph.
QImage withGrain(const QImage &picture) {
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    Random rng(1966U);
    for (int y = 0; y < grey.height(); ++y) {
        uchar *line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const int value = line[x] + rng.between(-6, 6);
            line[x] = static_cast<uchar>(qBound(0, value, 255));
        }
    }
    return grey;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_photo <output.jpg> [quality]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int quality = argc > 2 ? std::atoi(argv[2]) : 82;

    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        drawWall(p);
        drawShelves(p);
        drawDesk(p);
        drawDeskThings(p);
        drawLamp(p);
        drawFigure(p);
        drawChair(p);
        drawLight(p);
    }
    const QImage photo = withGrain(picture);
    if (!photo.save(QString::fromLocal8Bit(argv[1]), "JPEG", quality)) {
        std::fprintf(stderr, "draw_photo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
