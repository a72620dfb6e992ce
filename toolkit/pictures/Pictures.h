// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <stdexcept>

namespace toolkit {

/// @brief A picture name that the program's resources do not hold.
class PictureNotFound : public std::runtime_error
{
public:
    explicit PictureNotFound(const QString& name);
};

/// @brief Looks a picture up by name in the program's resources, without regard to case.
///
/// Pictures live under ":/pictures/" with upper-case file names; "Aluminium5" and "ALUMINIUM5"
/// both give ":/pictures/ALUMINIUM5.bmp". Throws PictureNotFound when there is none, so a caller
/// never mistakes a missing picture for an empty one.
QImage LoadPictureResource(const QString& name);

/// @brief The resource path a picture name resolves to (whether or not it exists).
QString PictureResourcePath(const QString& name, const QString& suffix = QStringLiteral(".bmp"));

/// @brief Test seam: names listed here are reported missing, as if the resources lacked them.
void SetHiddenPictureNames(const QStringList& upperCaseNames);

} // namespace toolkit
