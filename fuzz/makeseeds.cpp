// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz targets' seed corpora: valid and broken files made by the test fixtures, and
// command lines good and bad.
// Usage: makeseeds <program icon> <corpus folder>
#include "soundfixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <utility>
#include <vector>

using namespace soundfixtures;

namespace {

using Seeds = std::vector<std::pair<const char*, QByteArray>>;

// Builds three sets of named byte strings, for sounds, icons and command lines, and writes each
// set into its own subfolder of the corpus folder. The sounds and command lines are made from
// constants, while the icon seeds are derived from the icon file that main reads. Every set goes
// through write, which turns each seed's name into a file name.
Seeds wavSeeds()
{
    const QByteArray fmt = chunk("fmt ", fmtBody({}));
    const QByteArray data = chunk("data", QByteArray(320, '\0'));
    // RIFF pads odd chunks to an even length, which the three-byte LIST exercises. The 8 * 80 zero
    // bytes read as 80 chunk headers, each with a zero name and a zero size. A size of 0xFFFFFFF1
    // wraps in 32-bit sums: adding 16 gives 1.
    return {
        {"pcm16-mono-8k", wav(60)},
        {"pcm8-stereo-11k", wav(20, {1, 2, 11025, 8})},
        {"float32-48k", wav(10, {3, 1, 48000, 32})},
        {"extensible", riff(chunk("fmt ", fmtBody({0xFFFE, 2, 8000, 16}, 24)) + data)},
        {"odd-list-chunk", riff(fmt + chunk("LIST", "abc") + data)},
        {"tone", tone(20)},
        {"data-cut-short", truncatedWav(10000, 20)},
        {"streamed-size", riff(fmt + chunk("data", QByteArray(160, '\0'), 0xFFFFFFFF))},
        {"zero-size", riff(fmt + chunk("data", QByteArray(160, '\0'), 0))},
        {"cut-inside-fmt", wav(60).left(24)},
        {"no-data", riff(fmt)},
        {"data-before-fmt", riff(data + fmt)},
        {"not-wave", riff(fmt + data, "AVI ")},
        {"text", "This is not a sound at all.\n"},
        {"zero-rate", riff(chunk("fmt ", fmtBody({1, 1, 0, 16})) + data)},
        {"compressed", riff(chunk("fmt ", fmtBody({0x55, 1, 8000, 16})) + data)},
        {"chunk-past-end", riff(fmt + chunk("LIST", "abcd", 100000) + data)},
        {"fmt-size-overflow", riff(chunk("fmt ", fmtBody({}), 0xFFFFFFF1) + data)},
        {"huge-rate", riff(chunk("fmt ", fmtBody({1, 0xFFFF, 0xFFFFFFFF, 16})) + data)},
        {"many-empty-chunks", riff(fmt + QByteArray(8 * 80, '\0') + data)},
    };
}

// QByteArray detaches on the first write, so changing a copy leaves the icon as it was read. The
// header takes 6 bytes and each directory entry 16, so a one-image directory ends at byte 22 and a
// cut at 12 falls inside it.
Seeds iconSeeds(const QByteArray& icon)
{
    QByteArray twoEntries = icon;
    twoEntries[4] = 2; // a second directory entry, pointing past the end
    QByteArray manyColours = icon;
    // The first directory entry starts at byte 6 and holds its image's offset 12 bytes further on,
    // hence 18. In the bitmap header found there, the number of colours used lies at byte 32; 17
    // is one more than four bits can index.
    const int dib = int(qFromLittleEndian<quint32>(icon.constData() + 18));
    qToLittleEndian<quint32>(17, manyColours.data() + dib + 32);
    return {
        {"program-icon", icon},
        {"cut-inside-mask", icon.left(icon.size() - 10)},
        {"cut-inside-directory", icon.left(12)},
        {"png-entry", icon.left(22) + QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0')},
        {"two-entries", twoEntries},
        {"too-many-colours", manyColours},
        {"not-an-icon", "BM this is a bitmap"},
    };
}

/// Arguments as main() gets them after the program's name, separated by NULs.
Seeds commandLineSeeds()
{
    // The fuzz target splits its input at the same NUL, so an argument may hold spaces or newlines
    // but no NUL.
    const auto arguments = [](const QByteArrayList& list) { return list.join('\0'); };
    // The newline inside the last option tries the target's rule of a one-line error: a message
    // echoing it unchanged would spill onto a second line.
    return {
        {"nothing", QByteArray()},
        {"whiteboard", arguments({"--whiteboard"})},
        {"zoom-2", arguments({"--zoom", "2"})},
        {"zoom-equals", arguments({"--zoom=1.5"})},
        {"zoom-fit-whiteboard", arguments({"--zoom=fit", "--whiteboard"})},
        {"zoom-missing", arguments({"--zoom"})},
        {"zoom-out-of-range", arguments({"--zoom", "4.01"})},
        {"zoom-exponent", arguments({"--zoom", "2e0"})},
        {"qt-options", arguments({"-platform", "offscreen", "-style=fusion", "--zoom", "3"})},
        {"help", arguments({"--help"})},
        {"version", arguments({"-v"})},
        {"unknown", arguments({"-x", "lesson.txt"})},
        {"newline", arguments({"--zo\nom"})},
    };
}

// An existing folder is accepted, since mkpath succeeds on it. The first failure ends the loop and
// leaves the files already written.
bool write(const QString& folder, const Seeds& seeds)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const auto& [name, bytes] : seeds) {
        if (!writeFile(QDir(folder).filePath(QString::fromLatin1(name)), bytes))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The count includes the program's own name. Status 2 means wrong usage, 1 a file that could
    // not be read or written.
    if (arguments.size() != 3) {
        std::fputs("usage: makeseeds <program icon> <corpus folder>\n", stderr);
        return 2;
    }
    QFile iconFile(arguments[1]);
    if (!iconFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makeseeds: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    const QDir corpus(arguments[2]);
    if (!write(corpus.filePath(QStringLiteral("wav")), wavSeeds()) ||
        !write(corpus.filePath(QStringLiteral("icon")), iconSeeds(iconFile.readAll())) ||
        !write(corpus.filePath(QStringLiteral("commandline")), commandLineSeeds())) {
        std::fputs("makeseeds: cannot write the seeds\n", stderr);
        return 1;
    }
    return 0;
}
