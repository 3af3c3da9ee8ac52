// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
//
// Holds a file open as a program holds its DLL, so that it cannot be deleted
// while this runs (the smoke run's uninstall of a file in use):
//
//   hold_file_in_use.exe <file>
//
// Opens the file sharing nothing (no FILE_SHARE_DELETE: Windows, and Wine,
// then refuse to delete it), prints "held" once it is open, and waits until
// it is ended. Exit code 1 when the file cannot be opened.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: hold_file_in_use.exe <file>\n");
        return 2;
    }
    HANDLE file =
        CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "hold_file_in_use: cannot open %ls (error %lu)\n", argv[1],
                (unsigned long)GetLastError());
        return 1;
    }
    printf("held\n");
    fflush(stdout);
    Sleep(INFINITE);
    CloseHandle(file);
    return 0;
}
