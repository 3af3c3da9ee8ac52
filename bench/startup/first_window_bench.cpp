// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// How long each program takes from its start until its first window is mapped
// (the X server's MapNotify), and until the X server has the first drawing in
// it (DAMAGE), against the one-QLabel floor
// (one_label_floor.cpp), in rounds run side by side: each round starts the
// floor, then each program, so a ratio is taken between runs seconds apart
// on a shared, noisy machine. Each program is ended as soon as its window is
// mapped. Needs an X server (DISPLAY) without a window manager:
//   xvfb-run -a first_window_bench [rounds]
// Prints each program's medians, and the medians of its round-by-round ratios
// to the floor.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char *name;
    const char *path;
    std::vector<double> mappedMs;
    std::vector<double> drawnMs;
    std::vector<double> mappedRatios;
    std::vector<double> drawnRatios;
};

struct XConnection {
    xcb_connection_t *connection = nullptr;
    ~XConnection() {
        if (connection != nullptr) {
            xcb_disconnect(connection);
        }
    }
};

// The times from a program's start: until its first window is mapped, and
// until the X server has the first drawing in that window (its first frame).
struct StartTimes {
    double mappedMs = -1.0;
    double drawnMs = -1.0;
};

// Starts `path` and waits for the first top-level window mapped after it
// started and for the first drawing in it. Every window the program creates
// is watched (DAMAGE) from its creation, so that no drawing is missed.
// Negative times if none came within twenty seconds or the program ended
// first.
StartTimes timesUntilFirstFrame(xcb_connection_t *x, uint8_t damageNotify, const char *path) {
    const auto start = Clock::now();
    const auto sinceStart = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const pid_t child = fork();
    if (child == 0) {
        // What the program prints is not part of the figure.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(path, path, static_cast<char *>(nullptr));
        _exit(127);
    }
    StartTimes times;
    std::vector<xcb_damage_damage_t> damages;
    xcb_window_t mapped = XCB_NONE;
    const int fd = xcb_get_file_descriptor(x);
    while (times.drawnMs < 0 && Clock::now() - start < std::chrono::seconds(20)) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x) != 0 || waitpid(child, nullptr, WNOHANG) == child) {
                return {};
            }
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 10);
            continue;
        }
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            damages.push_back(xcb_generate_id(x));
            xcb_damage_create(x, damages.back(), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
            times.mappedMs = sinceStart();
            mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event)->window;
        } else if (type == damageNotify && mapped != XCB_NONE &&
                   reinterpret_cast<const xcb_damage_notify_event_t *>(event)->drawable == mapped) {
            times.drawnMs = sinceStart();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (const xcb_damage_damage_t damage : damages) {
        xcb_damage_destroy(x, damage);
    }
    xcb_flush(x);
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char **argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    XConnection x;
    x.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x.connection) != 0) {
        std::fprintf(stderr, "no X server (DISPLAY)\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage =
        xcb_get_extension_data(x.connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fprintf(stderr, "no DAMAGE on the X server\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        x.connection, xcb_damage_query_version(x.connection, 1, 1), nullptr));
    const auto damageNotify = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.connection);

    // The floor first in each round; a first round, not counted, so that
    // every file is in the page cache.
    std::vector<Program> programs{{"one QLabel (the floor)", FLOOR_PROGRAM, {}, {}, {}, {}},
                                  {"Kestrum", KESTRUM_PROGRAM, {}, {}, {}, {}},
                                  {"Parabix", PARABIX_PROGRAM, {}, {}, {}, {}}};
    for (int round = -1; round < rounds; ++round) {
        StartTimes floorTimes;
        for (Program &program : programs) {
            const StartTimes times = timesUntilFirstFrame(x.connection, damageNotify, program.path);
            if (times.drawnMs < 0) {
                std::fprintf(stderr, "%s showed no drawn window\n", program.path);
                return 1;
            }
            if (&program == &programs.front()) {
                floorTimes = times;
            }
            if (round >= 0) {
                program.mappedMs.push_back(times.mappedMs);
                program.drawnMs.push_back(times.drawnMs);
                program.mappedRatios.push_back(times.mappedMs / floorTimes.mappedMs);
                program.drawnRatios.push_back(times.drawnMs / floorTimes.drawnMs);
            }
        }
    }
    std::printf("from the start, medians of %d rounds; ratios to the floor: medians of the "
                "rounds' ratios\n",
                rounds);
    std::printf("%-24s %14s %8s %14s %8s\n", "", "window mapped", "ratio", "first frame", "ratio");
    for (const Program &program : programs) {
        std::printf("%-24s %11.1f ms %7.2fx %11.1f ms %7.2fx\n", program.name,
                    median(program.mappedMs), median(program.mappedRatios), median(program.drawnMs),
                    median(program.drawnRatios));
    }
    return 0;
}
