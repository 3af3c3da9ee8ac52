// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// A library, loaded with dlopen(), that keeps a block through a thread_local
// of its own, as libraries that Qt's plugins load do: the block lives in the
// library's dynamic TLS, so the leak check must find it reachable.
#include <cstdlib>

namespace {

thread_local void *kept = nullptr;

} // namespace

extern "C" [[gnu::visibility("default")]] void keepBlockInThreadLocal() {
    kept = std::malloc(4096);
}
