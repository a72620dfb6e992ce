// SPDX-License-Identifier: GPL-3.0-or-later
#include "Printing.h"

#include "ProgramModules.h"

namespace toolkit {

namespace {

using PrintPageFunction = int (*)(QWidget*, const TPagePainter*);

// The cast must match the signature of brenvik_print_page in PrintModule.cpp: the function is
// found by name at run time, so neither compiler nor linker checks it.
PrintPageFunction printFunction()
{
    return reinterpret_cast<PrintPageFunction>(
        ProgramModuleFunction(PrintModuleName(), "brenvik_print_page"));
}

} // namespace

QString PrintModuleName()
{
    return QStringLiteral(BRENVIK_PRINT_MODULE);
}

TPrintOutcome PrintPage(QWidget* parent, const TPagePainter& paint)
{
    // Looked up once; a null result is kept too, so later prints answer Unavailable without
    // searching again.
    static const PrintPageFunction print = printFunction();
    if (!print)
        return TPrintOutcome::Unavailable;
    switch (print(parent, &paint)) {
    case 0:
        return TPrintOutcome::Cancelled;
    case 1:
        return TPrintOutcome::Printed;
    default:
        return TPrintOutcome::Failed;
    }
}

} // namespace toolkit
