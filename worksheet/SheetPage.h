// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetState.h"

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
struct TSampleKind;

/// @brief A material as the sheet shows it: the menu command's name, its caption and picture.
struct TSheetMaterial
{
    QString Key;
    QString Name;
    QPixmap Picture;
};

/// The materials the sheet lists: the menu's kinds in its order, with their menu pictures, each
/// named by @p name (the program passes the menu's caption); by the kind's own hint by default.
QList<TSheetMaterial>
SheetMaterials(const std::function<QString(const TSampleKind&)>& name = nullptr);
/// Their keys, in the same order: the rows of a sheet's state.
QList<QString> KeysOf(const QList<TSheetMaterial>& materials);

/// @brief Paints the sheet on @p device through @p painter: the PDF and the printout are both
/// these pages. The table is whole on the first page; a "Τι έμαθα;" longer than the first page
/// holds goes on to new pages, each headed by the sheet's title and the pupil's name. Greek text
/// in DejaVu Sans, which the package depends on.
void PaintSheetPage(QPainter& painter, QPagedPaintDevice& device, const TSheetState& state,
                    const QList<TSheetMaterial>& materials, const QDate& date);

/// @brief What writing the PDF gave: the file written, or why none was.
struct TPdfResult
{
    QString Path;  ///< set when written
    QString Error; ///< set when not
};

/// @brief Writes the sheet as an A4 PDF into @p folder (made if missing), named
/// "Φύλλο εργασίας - <name> - <date>.pdf" with a number added rather than overwrite a file. The
/// name is one Windows and Linux both accept (see PortableFileName), whatever the pupil typed.
TPdfResult WriteSheetPdf(const QString& folder, const TSheetState& state,
                         const QList<TSheetMaterial>& materials, const QDate& date);
