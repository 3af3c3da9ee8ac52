// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

// A Windows program that keeps the clipboard open, as a clipboard manager or
// a remote-desktop client sometimes does: it puts "剪贴板原有的文字" on the
// clipboard, keeps it open and says "held" on its standard output, and
// closes it when a line (or the end) comes on its standard input. "not held"
// and exit code 1 if the clipboard cannot be had.

#include <windows.h>

#include <cstdio>
#include <cstring>

int main() {
    static const wchar_t text[] = L"\u526A\u8D34\u677F\u539F\u6709\u7684\u6587\u5B57";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    void *bytes = memory != nullptr ? GlobalLock(memory) : nullptr;
    if (bytes == nullptr) {
        std::fputs("not held\n", stdout);
        return 1;
    }
    std::memcpy(bytes, text, sizeof text);
    GlobalUnlock(memory);
    if (OpenClipboard(nullptr) == 0 || EmptyClipboard() == 0 ||
        SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        std::fputs("not held\n", stdout);
        return 1;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char line[16];
    (void)std::fgets(line, sizeof line, stdin);
    CloseClipboard();
    return 0;
}
