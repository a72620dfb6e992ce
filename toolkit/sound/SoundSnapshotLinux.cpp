// SPDX-License-Identifier: GPL-3.0-or-later
// The sound's private copy on Linux: an anonymous in-memory file, opened through /proc.
#include "SoundSnapshot.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace toolkit {

namespace {

// Supplies the two Linux steps of SoundSnapshot::Take: OpenRegularFile yields a checked source to
// read, and CopyOf writes the rebuilt wave into a memory file that is opened by path. A raw
// descriptor is closed by hand until a QFile or MemoryFileCopy owns it, and by that owner
// afterwards. Both steps report failure as null.
bool writeAll(int descriptor, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t step =
            ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        // A write may take only part: of 100 bytes with 60 taken, the next pass offers the 40 from
        // offset 60.
        written += step;
    }
    return true;
}

class MemoryFileCopy final : public SoundSnapshot::Copy
{
public:
    explicit MemoryFileCopy(int descriptor) : m_descriptor(descriptor) {}
    ~MemoryFileCopy() override { ::close(m_descriptor); }
    Q_DISABLE_COPY_MOVE(MemoryFileCopy)

    QByteArray Path() const override
    {
        // Valid only within this process and while the descriptor is open. Opening it starts
        // reading at offset 0, although writeAll left m_descriptor at the end.
        return "/proc/self/fd/" + QByteArray::number(m_descriptor);
    }

private:
    int m_descriptor;
};

} // namespace

std::unique_ptr<QFile> SoundSnapshot::OpenRegularFile(const QString& path)
{
    // Without O_NONBLOCK a named pipe would wait for a writer. Symbolic links are followed.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    struct stat status = {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

std::unique_ptr<SoundSnapshot::Copy> SoundSnapshot::CopyOf(const QByteArray& wave)
{
    const int descriptor = ::memfd_create("brenvik-sound", MFD_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    // Owns the descriptor before the write, so a failed write closes it on return.
    auto copy = std::make_unique<MemoryFileCopy>(descriptor);
    if (!writeAll(descriptor, wave))
        return nullptr;
    return copy;
}

} // namespace toolkit
