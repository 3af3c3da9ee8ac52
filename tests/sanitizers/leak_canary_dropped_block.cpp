// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// A program that loses a block on purpose: the leak check must report it and
// fail the program.
#include <cstdlib>

namespace {

// Written through a volatile pointer, so the compiler keeps the allocation.
void *volatile held = nullptr;

[[gnu::noinline]] void dropBlock() {
    held = std::malloc(4096);
    held = nullptr;
}

} // namespace

int main() {
    dropBlock();
    return 0;
}
