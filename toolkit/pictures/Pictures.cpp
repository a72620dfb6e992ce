// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QStringList>

namespace toolkit {

namespace {
QStringList& hiddenNames()
{
    static QStringList names;
    return names;
}
} // namespace

PictureNotFound::PictureNotFound(const QString& name)
    : std::runtime_error(QStringLiteral("Picture \"%1\" not found").arg(name).toStdString())
{
}

QString PictureResourcePath(const QString& name, const QString& suffix)
{
    return QStringLiteral(":/pictures/") + name.toUpper() + suffix;
}

QImage LoadPictureResource(const QString& name)
{
    if (name.isEmpty() || hiddenNames().contains(name.toUpper()))
        throw PictureNotFound(name);
    const QString path = PictureResourcePath(name);
    if (!QFile::exists(path))
        throw PictureNotFound(name);
    // Read as what it is: left to guess, the reader loads every image-format plugin to ask it,
    // which costs each copy of the program their code and data and the start-up their loading.
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureNotFound(name);
    return image;
}

void SetHiddenPictureNames(const QStringList& upperCaseNames)
{
    hiddenNames() = upperCaseNames;
}

} // namespace toolkit
