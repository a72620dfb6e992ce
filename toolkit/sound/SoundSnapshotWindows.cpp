// SPDX-License-Identifier: GPL-3.0-or-later
// The sound's private copy on Windows: a temporary file of the user's own, removed with the copy.
#include "SoundSnapshot.h"

#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace toolkit {

namespace {

/// A file the system named in the user's temporary folder, removed with the copy.
class TemporaryFileCopy final : public SoundSnapshot::Copy
{
public:
    explicit TemporaryFileCopy(QString path) : m_path(std::move(path)) {}
    ~TemporaryFileCopy() override { QFile::remove(m_path); }
    Q_DISABLE_COPY_MOVE(TemporaryFileCopy)

    QByteArray Path() const override { return QDir::toNativeSeparators(m_path).toUtf8(); }

private:
    QString m_path;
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
    // Made by the system under a name of its choosing, so that no two copies meet.
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || !::GetTempFileNameW(folder, L"bvk", 0, name))
        return nullptr;
    const QString path = QString::fromWCharArray(name);
    auto copy = std::make_unique<TemporaryFileCopy>(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(wave) != wave.size())
        return nullptr; // the copy takes its file with it
    return copy;
}

} // namespace toolkit
