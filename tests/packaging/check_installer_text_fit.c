// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors
//
// Whether every text on the windows of another program (the setup, the
// uninstaller, one of their boxes) fits its control, measured inside that
// program as Windows lays the text out:
//
//   check_installer_text_fit.exe
//
// Built twice by installer_pages.py (build-text-fit): as this program and,
// with TEXT_FIT_HOOK defined, as check_installer_text_fit_hook.dll beside it.
// A font handle means nothing in another process, so the measuring is done
// in the thread that owns the windows: the program hooks (WH_CALLWNDPROC,
// with the DLL, which Windows loads into that process) the thread of every
// shown top-level window of another process and sends the window a message
// of its own. The hook walks the window's child windows and, for every
// static text, push button, check box and radio button that shows a text,
// measures it with DrawText(DT_CALCRECT) in the control's own font
// (WM_GETFONT), with the flags the control draws it with (word-wrapped or on
// one line, & as a mnemonic or not), in the width the control gives its
// text, and compares the size it needs with the size it has: the client
// rectangle, less a push button's edge and focus frame, or a check box's or
// radio button's box and the gap after it. It writes one line per control to
// check_installer_text_fit_hook.txt beside the DLL, which the program prints:
//
//   fits|CUT <tab> caption of the window <tab> class #id <tab> "text" <tab>
//   needs WxH, has WxH
//
// Exit code 0 when every text fits, 1 when one does not, 2 when no window
// could be measured.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static const wchar_t message_name[] = L"KestrumParabixTextFit";

// The file beside `module` with the hook's report.
static void report_path(HMODULE module, wchar_t *path, DWORD size) {
    DWORD length = GetModuleFileNameW(module, path, size);
    wchar_t *dot = wcsrchr(path, L'.');
    if (length == 0 || dot == NULL || (size_t)(dot - path) + 5 > size) {
        path[0] = 0;
        return;
    }
    wcscpy(dot, L".txt");
}

#ifdef TEXT_FIT_HOOK

static HMODULE self;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        self = instance;
    return TRUE;
}

static void write_text(HANDLE file, const wchar_t *text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    if (size <= 1)
        return;
    char *bytes = malloc((size_t)size);
    if (bytes == NULL)
        return;
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL);
    DWORD written;
    WriteFile(file, bytes, (DWORD)size - 1, &written, NULL);
    free(bytes);
}

// A control's text with its line breaks shown as \n, on one line.
static wchar_t *one_line(const wchar_t *text) {
    size_t length = wcslen(text);
    wchar_t *shown = malloc((2 * length + 1) * sizeof(wchar_t));
    if (shown == NULL)
        return NULL;
    wchar_t *out = shown;
    for (const wchar_t *in = text; *in; ++in) {
        if (*in == L'\n') {
            *out++ = L'\\';
            *out++ = L'n';
        } else if (*in != L'\r') {
            *out++ = *in;
        }
    }
    *out = 0;
    return shown;
}

struct walk {
    HANDLE file;
    wchar_t caption[256];
    int controls;
};

// The flags the control draws its text with and the rectangle it draws it
// in (`area`, from its client rectangle); FALSE for a control that shows no
// text of this kind (an icon, a picture, a frame, a group box, an edit box).
static BOOL text_layout(HWND control, HDC dc, UINT *flags, RECT *area) {
    wchar_t name[64];
    GetClassNameW(control, name, 64);
    LONG style = GetWindowLongW(control, GWL_STYLE);
    GetClientRect(control, area);
    if (lstrcmpiW(name, L"Static") == 0) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
            *flags = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK;
            break;
        case SS_CENTER:
            *flags = DT_CENTER | DT_EXPANDTABS | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            *flags = DT_RIGHT | DT_EXPANDTABS | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
            *flags = DT_LEFT | DT_SINGLELINE;
            break;
        case SS_LEFTNOWORDWRAP:
            *flags = DT_LEFT | DT_EXPANDTABS;
            break;
        default:
            return FALSE;
        }
        if (style & SS_CENTERIMAGE)
            *flags = (*flags & ~(UINT)DT_WORDBREAK) | DT_SINGLELINE;
        if (style & SS_NOPREFIX)
            *flags |= DT_NOPREFIX;
        return TRUE;
    }
    if (lstrcmpiW(name, L"Button") != 0)
        return FALSE;
    *flags = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        // The edge the frame is drawn with, and the focus frame inside it.
        InflateRect(area, -(GetSystemMetrics(SM_CXEDGE) + 1), -(GetSystemMetrics(SM_CYEDGE) + 1));
        return TRUE;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON: {
        // The box, as wide as 12 pixels at 96 dpi and one more, then half a
        // digit's width before the text, and a pixel for the focus frame.
        int box = 12 * GetDeviceCaps(dc, LOGPIXELSX) / 96 + 1;
        int digit = 0;
        GetCharWidthW(dc, L'0', L'0', &digit);
        area->left += box + digit / 2;
        area->right -= 1;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

static BOOL CALLBACK measure_control(HWND control, LPARAM data) {
    struct walk *walk = (struct walk *)data;
    if (!IsWindowVisible(control))
        return TRUE;
    int length = GetWindowTextLengthW(control);
    if (length == 0)
        return TRUE;
    wchar_t *text = calloc((size_t)length + 1, sizeof(wchar_t));
    if (text == NULL)
        return TRUE;
    GetWindowTextW(control, text, length + 1);
    HDC dc = GetDC(control);
    HFONT font = (HFONT)SendMessageW(control, WM_GETFONT, 0, 0);
    HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    UINT flags = 0;
    RECT area;
    if (text_layout(control, dc, &flags, &area)) {
        int have_width = area.right - area.left;
        int have_height = area.bottom - area.top;
        RECT need = {0, 0, have_width, 0};
        DrawTextW(dc, text, -1, &need, flags | DT_CALCRECT);
        int need_width = need.right - need.left;
        int need_height = need.bottom - need.top;
        BOOL fits = need_width <= have_width && need_height <= have_height;
        wchar_t name[64], line[256];
        GetClassNameW(control, name, 64);
        wchar_t *shown = one_line(text);
        write_text(walk->file, fits ? L"fits\t" : L"CUT\t");
        write_text(walk->file, walk->caption);
        swprintf(line, 256, L"\t%ls #%d\t\"", name, GetDlgCtrlID(control));
        write_text(walk->file, line);
        write_text(walk->file, shown ? shown : text);
        swprintf(line, 256, L"\"\tneeds %dx%d, has %dx%d\r\n", need_width, need_height, have_width,
                 have_height);
        write_text(walk->file, line);
        free(shown);
        ++walk->controls;
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    free(text);
    return TRUE;
}

__declspec(dllexport) LRESULT CALLBACK text_fit_hook(int code, WPARAM wparam, LPARAM lparam) {
    const CWPSTRUCT *sent = (const CWPSTRUCT *)lparam;
    if (code == HC_ACTION && sent->message == RegisterWindowMessageW(message_name)) {
        wchar_t path[MAX_PATH];
        report_path(self, path, MAX_PATH);
        struct walk walk = {0};
        walk.file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, NULL);
        if (walk.file != INVALID_HANDLE_VALUE) {
            GetWindowTextW(sent->hwnd, walk.caption, 256);
            EnumChildWindows(sent->hwnd, measure_control, (LPARAM)&walk);
            wchar_t line[64];
            swprintf(line, 64, L"window\t%d controls\r\n", walk.controls);
            write_text(walk.file, line);
            CloseHandle(walk.file);
        }
    }
    return CallNextHookEx(NULL, code, wparam, lparam);
}

#else

struct windows {
    HWND list[64];
    int count;
};

static BOOL CALLBACK collect_window(HWND window, LPARAM data) {
    struct windows *found = (struct windows *)data;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() && IsWindowVisible(window) &&
        GetWindow(window, GW_CHILD) != NULL && found->count < 64)
        found->list[found->count++] = window;
    return TRUE;
}

int wmain(void) {
    wchar_t path[MAX_PATH], report[MAX_PATH];
    DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    wchar_t *dot = wcsrchr(path, L'.');
    if (length == 0 || dot == NULL || (size_t)(dot - path) + 10 > MAX_PATH) {
        fprintf(stderr, "check_installer_text_fit: no path of its own\n");
        return 2;
    }
    wcscpy(dot, L"_hook.dll");
    HMODULE hook_module = LoadLibraryW(path);
    HOOKPROC hook =
        hook_module ? (HOOKPROC)(void *)GetProcAddress(hook_module, "text_fit_hook") : NULL;
    if (hook == NULL) {
        fprintf(stderr, "check_installer_text_fit: cannot load %ls\n", path);
        return 2;
    }
    report_path(hook_module, report, MAX_PATH);
    DeleteFileW(report);

    struct windows windows = {0};
    EnumWindows(collect_window, (LPARAM)&windows);
    UINT message = RegisterWindowMessageW(message_name);
    for (int i = 0; i < windows.count; ++i) {
        DWORD thread = GetWindowThreadProcessId(windows.list[i], NULL);
        HHOOK installed = SetWindowsHookExW(WH_CALLWNDPROC, hook, hook_module, thread);
        if (installed == NULL) {
            fprintf(stderr, "check_installer_text_fit: cannot hook thread %lu (error %lu)\n",
                    (unsigned long)thread, (unsigned long)GetLastError());
            continue;
        }
        DWORD_PTR result;
        SendMessageTimeoutW(windows.list[i], message, 0, 0, SMTO_ABORTIFHUNG, 30000, &result);
        UnhookWindowsHookEx(installed);
    }

    FILE *file = _wfopen(report, L"rb");
    if (file == NULL) {
        fprintf(stderr, "check_installer_text_fit: no window measured (%d shown)\n", windows.count);
        return 2;
    }
    int cut = 0, measured = 0;
    char line[4096];
    while (fgets(line, sizeof line, file)) {
        fputs(line, stdout);
        if (strncmp(line, "CUT\t", 4) == 0)
            ++cut;
        if (strncmp(line, "window\t", 7) == 0)
            ++measured;
    }
    fclose(file);
    fflush(stdout);
    if (measured == 0)
        return 2;
    return cut ? 1 : 0;
}

#endif
