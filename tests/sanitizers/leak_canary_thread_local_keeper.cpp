// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// A program that loads the library named on its command line, which keeps a
// block through a thread_local, and ends without freeing it: the block is
// reachable, and the leak check must pass the program.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <library>\n", argv[0]);
        return 2;
    }
    void *library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 2;
    }
    using Keep = void (*)();
    auto keep = reinterpret_cast<Keep>(dlsym(library, "keepBlockInThreadLocal"));
    if (keep == nullptr) {
        std::fprintf(stderr, "dlsym: %s\n", dlerror());
        return 2;
    }
    keep();
    return 0;
}
