// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace toolkit {

/// Paints one page on a printer: @p painter is open on @p device.
using TPagePainter = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

/// What came of a print.
enum class TPrintOutcome
{
    Printed,
    Cancelled,  ///< the pupil closed the dialog
    Failed,     ///< the printer or the print system refused the page
    Unavailable ///< the program's print module is missing or broken
};

/// @brief Prints one A4 page through the desktop's print dialog, over @p parent.
///
/// Qt's print support is loaded with the program's print module at the first print, never at
/// start: a copy of the program that never prints (most of a lab's twenty-five) does not carry it.
TPrintOutcome PrintPage(QWidget* parent, const TPagePainter& paint);

/// The file name of the print module, which lies beside the program or in its installed module
/// folder.
QString PrintModuleName();

} // namespace toolkit
