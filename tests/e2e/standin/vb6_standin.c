/* A stand-in for the VB6 IDE in the end-to-end tests: a Win32 program that runs through wine.
 *
 * It opens a top-level window titled as the IDE's ("工程1 - Microsoft Visual Basic [设计]"),
 * appends what it was given and what it sees to standin.log beside its own .EXE (one
 * "key=value" line each, UTF-8), and every 200 ms moves the files a test drops into the inbox
 * folder beside its .EXE into its current directory, as a student saving from the IDE would.
 * It ends when its window is closed (WM_CLOSE, as a window manager or xdotool sends it).
 *
 * Like the real IDE it is an ANSI program: its title and the font names it asks for are code
 * page 936 bytes, which come out right only when wine runs it with that code page. It logs the
 * code page (acp) and, for the names 宋体 and 黑体, the face it got and how many of four Chinese
 * characters that face has no glyph for. */
#include <windows.h>

#include <stdio.h>

static WCHAR folder[MAX_PATH]; /* the folder of the .EXE, with a trailing backslash */

static void log_line(const WCHAR* key, const WCHAR* value) {
    WCHAR path[MAX_PATH + 16];
    char bytes[4096];
    WCHAR line[2048];
    HANDLE file;
    DWORD written;
    int length;
    _snwprintf(path, MAX_PATH + 16, L"%lsstandin.log", folder);
    _snwprintf(line, 2048, L"%ls=%ls\r\n", key, value);
    line[2047] = 0;
    length = WideCharToMultiByte(CP_UTF8, 0, line, -1, bytes, sizeof bytes, NULL, NULL);
    if (length <= 1) return;
    file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    WriteFile(file, bytes, (DWORD)(length - 1), &written, NULL);
    CloseHandle(file);
}

static void log_number(const WCHAR* key, unsigned long value) {
    WCHAR text[32];
    _snwprintf(text, 32, L"%lu", value);
    log_line(key, text);
}

/* How many of the four characters of "工程设计" the font that a face name gives has no glyph
 * for, and the face the font mapper chose, logged as KEY_missing and KEY_face. The name comes in
 * code page 936 bytes, with no character set to steer the mapper. */
static void log_font(HWND window, const WCHAR* key, const char* name) {
    static const WCHAR sample[] = L"\u5DE5\u7A0B\u8BBE\u8BA1";
    WORD glyphs[4];
    WCHAR face[LF_FACESIZE], field[64];
    HDC dc = GetDC(window);
    HFONT font, old;
    int missing = 0, i;
    font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, name);
    old = (HFONT)SelectObject(dc, font);
    face[0] = 0;
    GetTextFaceW(dc, LF_FACESIZE, face);
    if (GetGlyphIndicesW(dc, sample, 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        missing = 4;
    } else {
        for (i = 0; i < 4; ++i)
            if (glyphs[i] == 0xFFFF) ++missing;
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(window, dc);
    _snwprintf(field, 64, L"%ls_face", key);
    log_line(field, face);
    _snwprintf(field, 64, L"%ls_missing", key);
    log_number(field, (unsigned long)missing);
}

/* Moves every file of the inbox into the current directory, replacing what is there. */
static void save_inbox(void) {
    WCHAR pattern[MAX_PATH + 16], source[MAX_PATH + 300];
    WIN32_FIND_DATAW found;
    HANDLE search;
    _snwprintf(pattern, MAX_PATH + 16, L"%lsinbox\\*", folder);
    search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        _snwprintf(source, MAX_PATH + 300, L"%lsinbox\\%ls", folder, found.cFileName);
        if (CopyFileW(source, found.cFileName, FALSE) && DeleteFileW(source))
            log_line(L"saved", found.cFileName);
        else
            log_line(L"not_saved", found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_TIMER:
            save_inbox();
            return 0;
        case WM_CLOSE:
            log_line(L"event", L"close");
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    WCHAR text[MAX_PATH];
    WNDCLASSW windowClass;
    HWND window;
    MSG message;
    WCHAR* slash;
    (void)previous;
    (void)commandLine;

    GetModuleFileNameW(NULL, folder, MAX_PATH);
    slash = wcsrchr(folder, L'\\');
    if (slash != NULL) slash[1] = 0;
    log_line(L"event", L"start");
    GetCurrentDirectoryW(MAX_PATH, text);
    log_line(L"cwd", text);
    log_line(L"command_line", GetCommandLineW());
    log_number(L"acp", GetACP());

    ZeroMemory(&windowClass, sizeof windowClass);
    windowClass.lpfnWndProc = window_proc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"VbStandIn";
    RegisterClassW(&windowClass);
    window = CreateWindowExA(0, "VbStandIn",
                             "\xB9\xA4\xB3\xCC"
                             "1 - Microsoft Visual Basic ["
                             "\xC9\xE8\xBC\xC6"
                             "]",
                             WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, NULL,
                             NULL, instance, NULL);
    if (window == NULL) {
        log_line(L"event", L"no_window");
        return 2;
    }
    GetWindowTextW(window, text, MAX_PATH);
    log_line(L"title", text);
    log_font(window, L"songti", "\xCB\xCE\xCC\xE5");
    log_font(window, L"heiti", "\xBA\xDA\xCC\xE5");
    ShowWindow(window, show == 0 ? SW_SHOWNORMAL : show);
    UpdateWindow(window);
    SetTimer(window, 1, 200, NULL);
    log_line(L"event", L"shown");
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    log_line(L"event", L"end");
    return (int)message.wParam;
}
