// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>

namespace toolkit {

namespace {

/// A windowed program starts with no console. Started from one, it borrows it for its help and
/// refusals; with its output redirected to a file or a pipe, it keeps that.
HANDLE terminalOf(std::FILE* stream)
{
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = ::GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        static const bool attached = ::AttachConsole(ATTACH_PARENT_PROCESS);
        if (!attached)
            return nullptr;
        handle = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return nullptr;
        ::SetStdHandle(which, handle);
    }
    return handle;
}

} // namespace

QStringList ProgramArguments(int, char*[])
{
    QStringList arguments;
    int count = 0;
    if (wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(words[i]);
        ::LocalFree(words);
    }
    return arguments;
}

void WriteToTerminal(std::FILE* stream, const QString& text)
{
    const HANDLE handle = terminalOf(stream);
    if (!handle)
        return;
    DWORD written = 0;
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        // A console shows every script in UTF-16, whatever its code page.
        ::WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    ::WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace toolkit
