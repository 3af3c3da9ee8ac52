// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// How long each program takes from its start until its first window is mapped
// (the X server's MapNotify), against the one-QLabel floor
// (one_label_floor.cpp), in rounds run side by side: each round starts the
// floor, then each program, so a ratio is taken between runs seconds apart
// on a shared, noisy machine. Each program is ended as soon as its window is
// mapped. Needs an X server (DISPLAY) without a window manager:
//   xvfb-run -a first_window_bench [rounds]
// Prints each program's median, and the median of its round-by-round ratio
// to the floor.

#include <xcb/xcb.h>

#include <fcntl.h>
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
    std::vector<double> ms;
    std::vector<double> ratios;
};

struct XConnection {
    xcb_connection_t *connection = nullptr;
    ~XConnection() {
        if (connection != nullptr) {
            xcb_disconnect(connection);
        }
    }
};

// Starts `path` and waits for the first top-level window mapped after it
// started; returns the milliseconds from the start, or a negative value if
// none came within twenty seconds or the program ended first.
double msUntilFirstMap(xcb_connection_t *x, const char *path) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // What the program prints is not part of the figure.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(path, path, static_cast<char *>(nullptr));
        _exit(127);
    }
    double result = -1.0;
    const int fd = xcb_get_file_descriptor(x);
    while (Clock::now() - start < std::chrono::seconds(20)) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x) != 0 || waitpid(child, nullptr, WNOHANG) == child) {
                return -1.0;
            }
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval timeout{0, 10000};
            select(fd + 1, &fds, nullptr, nullptr, &timeout);
            continue;
        }
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return result;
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
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.connection);

    Program floor{"one QLabel (the floor)", FLOOR_PROGRAM, {}, {}};
    std::vector<Program> programs{{"Kestrum", KESTRUM_PROGRAM, {}, {}},
                                  {"Parabix", PARABIX_PROGRAM, {}, {}}};
    // A first round, not counted, so that every file is in the page cache.
    for (int round = -1; round < rounds; ++round) {
        const double floorMs = msUntilFirstMap(x.connection, floor.path);
        if (floorMs < 0) {
            std::fprintf(stderr, "%s showed no window\n", floor.path);
            return 1;
        }
        for (Program &program : programs) {
            const double ms = msUntilFirstMap(x.connection, program.path);
            if (ms < 0) {
                std::fprintf(stderr, "%s showed no window\n", program.path);
                return 1;
            }
            if (round >= 0) {
                program.ms.push_back(ms);
                program.ratios.push_back(ms / floorMs);
            }
        }
        if (round >= 0) {
            floor.ms.push_back(floorMs);
        }
    }
    std::printf("start until the first window is mapped, medians of %d rounds\n", rounds);
    std::printf("%-24s %8.1f ms\n", floor.name, median(floor.ms));
    for (const Program &program : programs) {
        std::printf("%-24s %8.1f ms  %5.2fx the floor (median of the rounds' ratios)\n",
                    program.name, median(program.ms), median(program.ratios));
    }
    return 0;
}
