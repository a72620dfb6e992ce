// SPDX-License-Identifier: GPL-3.0-or-later
#include "Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace toolkit {

namespace {

using PrintPageFunction = int (*)(QWidget*, const TPagePainter*);

PrintPageFunction printFunction()
{
    // Beside the program in a build, and where the install rules put it relative to the program,
    // so that an install under any prefix finds it. Never a folder from the environment.
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {program.path(), program.filePath(QStringLiteral(BRENVIK_MODULES_FROM_PROGRAM))}) {
        QLibrary module(QDir(folder).filePath(PrintModuleName()));
        if (auto function =
                reinterpret_cast<PrintPageFunction>(module.resolve("brenvik_print_page")))
            return function; // the module stays loaded for as long as the program runs
    }
    return nullptr;
}

} // namespace

QString PrintModuleName()
{
    return QStringLiteral(BRENVIK_PRINT_MODULE);
}

TPrintOutcome PrintPage(QWidget* parent, const TPagePainter& paint)
{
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
