// SPDX-License-Identifier: GPL-3.0-or-later
// The sound's private copy on Windows: a temporary file of the user's own, removed with the copy.
#include "SoundSnapshot.h"

#include <QDir>
#include <QTemporaryFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace toolkit {

namespace {

class TemporaryFileCopy final : public SoundSnapshot::Copy
{
public:
    explicit TemporaryFileCopy(std::unique_ptr<QTemporaryFile> file) : m_file(std::move(file)) {}

    QByteArray Path() const override
    {
        return QDir::toNativeSeparators(m_file->fileName()).toUtf8();
    }

private:
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace

std::unique_ptr<QFile> SoundSnapshot::OpenRegularFile(const QString& path)
{
    // A named pipe or a device opens at once, or not at all; what was opened must be a file on a
    // disk. A folder does not open without backup semantics.
    const HANDLE handle = ::CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    BY_HANDLE_FILE_INFORMATION information = {};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::CloseHandle(handle);
        return nullptr;
    }
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
    if (descriptor < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(descriptor);
        return nullptr;
    }
    return file;
}

std::unique_ptr<SoundSnapshot::Copy> SoundSnapshot::CopyOf(const QByteArray& wave)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/brenvik-sound-XXXXXX.wav"));
    if (!file->open() || file->write(wave) != wave.size() || !file->flush())
        return nullptr;
    // Closed, it stays on the disk until the copy is gone, and the sound API may open it.
    file->close();
    return std::make_unique<TemporaryFileCopy>(std::move(file));
}

} // namespace toolkit
