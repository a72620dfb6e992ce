// SPDX-License-Identifier: GPL-3.0-or-later
// The program's print module: the only code that uses Qt's print support, loaded at the first
// print (Printing.cpp).

#include "Printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

/// 1 when printed, 0 when the dialog was cancelled, 2 when the printer failed.
extern "C" Q_DECL_EXPORT int brenvik_print_page(QWidget* parent, const toolkit::TPagePainter* paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    QPainter painter;
    if (!painter.begin(&printer))
        return 2;
    (*paint)(painter, printer);
    return painter.end() && printer.printerState() != QPrinter::Error ? 1 : 2;
}
