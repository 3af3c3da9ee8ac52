// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// The press of "验证1" with 16777216 as a user's click arrives and as the user
// sees its answer: the click is given through the X server (XTEST), and the
// time runs from the button's release until the X server has the frame that
// draws the results list (the first Damage report on the window that touches
// the list). Against the click floor timed the same way in the same run: a
// bare window whose button changes a label (click_floor.h). The rounds
// alternate the two, after "初始化" each time; Qt's own defaults throughout
// (no shortened update wait). Needs an X server without a window manager,
// large enough for both windows side by side:
//   xvfb-run -a -s "-screen 0 1920x1080x24" outside_click_bench [rounds]
// Prints each median, and the median of the rounds' ratios.

#include "bench/kestrum_window/click_floor.h"
#include "kestrum/windows/form1.h"
#include "kestrum/windows/kestrum_application.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 564162;

// What one timed click needs: the window, where on the screen to click, the
// part of the window whose drawing ends the time (window coordinates), what
// to do before each click and what must hold after it (both on Qt's thread).
struct Target {
    xcb_window_t window = 0;
    int clickX = 0;
    int clickY = 0;
    xcb_rectangle_t drawn{};
    std::function<void()> prepare;
    std::function<bool()> answered;
};

bool intersects(const xcb_rectangle_t &a, const xcb_rectangle_t &b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Runs `work` on Qt's thread and waits for it.
void onQtThread(const std::function<void()> &work) {
    QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

// A client of its own on the X server, as another program would be: it moves
// the pointer and presses the button through XTEST, and sees the target's
// window drawn through DAMAGE.
class OutsideClicker {
public:
    OutsideClicker() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        const xcb_query_extension_reply_t *xtest =
            xcb_get_extension_data(connection_, &xcb_test_id);
        if (damage == nullptr || damage->present == 0 || xtest == nullptr || xtest->present == 0) {
            return;
        }
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        usable_ = true;
    }
    ~OutsideClicker() { xcb_disconnect(connection_); }
    OutsideClicker(const OutsideClicker &) = delete;
    OutsideClicker &operator=(const OutsideClicker &) = delete;

    [[nodiscard]] bool usable() const { return usable_; }

    // Milliseconds from the release of a click on the target until the X
    // server has a drawing that touches target.drawn; negative if none came
    // within ten seconds.
    double clickMs(const Target &target) {
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, target.window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        fake(XCB_MOTION_NOTIFY, 0, target.clickX, target.clickY);
        // The hover and the pressed look are drawn before the time starts.
        drainFor(std::chrono::milliseconds(30));
        fake(XCB_BUTTON_PRESS, 1, target.clickX, target.clickY);
        drainFor(std::chrono::milliseconds(30));
        const auto start = Clock::now();
        fake(XCB_BUTTON_RELEASE, 1, target.clickX, target.clickY);
        double result = -1.0;
        while (Clock::now() - start < std::chrono::seconds(10)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                nextEvent(std::chrono::milliseconds(100)), &std::free);
            if (event && (event->response_type & 0x7F) == damageNotify_) {
                const auto *notify =
                    reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
                if (notify->damage == damage && intersects(notify->area, target.drawn)) {
                    result =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    break;
                }
            }
        }
        xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        return result;
    }

private:
    void fake(uint8_t type, uint8_t detail, int x, int y) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        xcb_flush(connection_);
    }
    xcb_generic_event_t *nextEvent(std::chrono::milliseconds timeout) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection_);
        if (event == nullptr) {
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(timeout.count()));
            event = xcb_poll_for_event(connection_);
        }
        return event;
    }
    void drainFor(std::chrono::milliseconds time) {
        const auto until = Clock::now() + time;
        while (Clock::now() < until) {
            std::free(nextEvent(
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now())));
        }
    }

    xcb_connection_t *connection_;
    xcb_window_t root_ = 0;
    uint8_t damageNotify_ = 0;
    bool usable_ = false;
};

// Where on the screen the middle of `widget` is, and the rectangle of `drawn`
// in its window's coordinates.
Target targetOf(QWidget *button, QWidget *drawn) {
    Target target;
    QWidget *window = button->window();
    target.window = static_cast<xcb_window_t>(window->winId());
    const QPoint middle = button->mapToGlobal(button->rect().center());
    target.clickX = middle.x();
    target.clickY = middle.y();
    const QPoint topLeft = drawn->mapTo(window, QPoint(0, 0));
    target.drawn = {static_cast<int16_t>(topLeft.x()), static_cast<int16_t>(topLeft.y()),
                    static_cast<uint16_t>(drawn->width()), static_cast<uint16_t>(drawn->height())};
    return target;
}

void drawNow(QWidget *window) {
    QApplication::processEvents();
    window->repaint();
    QGuiApplication::sync();
}

int measure(kestrum::Form1 &form, ClickFloorWindow &floor, int rounds) {
    OutsideClicker clicker;
    if (!clicker.usable()) {
        std::fprintf(stderr, "no X server with XTEST and DAMAGE\n");
        return 1;
    }
    Target press;
    Target bare;
    onQtThread([&] {
        auto *list = form.findChild<QAbstractItemView *>(QStringLiteral("L1"));
        auto *entry = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *reset = form.findChild<QPushButton *>(QStringLiteral("Command2"));
        press =
            targetOf(form.findChild<QPushButton *>(QStringLiteral("Command1")), list->viewport());
        press.prepare = [&form, entry, reset] {
            reset->click();
            entry->setText(QStringLiteral("16777216"));
            drawNow(&form);
        };
        press.answered = [list] { return list->model()->rowCount() == kLines; };
        bare = targetOf(floor.button(), floor.answer());
        bare.prepare = [&floor] { drawNow(&floor); };
        bare.answered = [] { return true; };
    });
    std::vector<double> pressMs;
    std::vector<double> floorMs;
    std::vector<double> ratios;
    // The first round is not counted.
    for (int round = -1; round < rounds; ++round) {
        double ms[2] = {};
        const Target *targets[2] = {&bare, &press};
        for (int i = 0; i < 2; ++i) {
            onQtThread(targets[i]->prepare);
            ms[i] = clicker.clickMs(*targets[i]);
            bool answered = false;
            onQtThread([&] { answered = targets[i]->answered(); });
            if (ms[i] < 0 || !answered) {
                std::fprintf(stderr, "%s\n",
                             i == 0 ? "the floor's label was not drawn"
                                    : "the results list did not show the 564,162 lines");
                return 1;
            }
        }
        if (round >= 0) {
            floorMs.push_back(ms[0]);
            pressMs.push_back(ms[1]);
            ratios.push_back(ms[1] / ms[0]);
        }
    }
    std::printf("a click through the X server until its answer is drawn, medians of %d rounds\n",
                rounds);
    std::printf("%-44s %8.3f ms\n", "the click floor (a bare window's label)", median(floorMs));
    std::printf("%-44s %8.3f ms  %5.2fx the floor (median of the rounds' ratios)\n",
                "\"验证1\" with 16777216, all lines in the list", median(pressMs), median(ratios));
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    kestrum::setUpKestrumApplication(app);
    kestrum::Form1 form;
    form.Form_Load();
    ClickFloorWindow floor;
    // Side by side, so that each click lands on its own window.
    floor.move(form.frameGeometry().right() + 40, form.frameGeometry().top());
    int status = 0;
    std::thread measuring;
    // Both windows are shown and drawn before the first click.
    QTimer::singleShot(500, &app, [&] {
        measuring = std::thread([&] {
            status = measure(form, floor, rounds);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
    });
    QApplication::exec();
    measuring.join();
    return status;
}
