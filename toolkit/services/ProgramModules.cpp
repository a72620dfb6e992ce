// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace toolkit {

QFunctionPointer ProgramModuleFunction(const QString& fileName, const char* symbol)
{
    const QDir program(QCoreApplication::applicationDirPath());
    // The program's own folder comes first. A module that fails to load there, or loads without
    // the symbol, sends the search on to the second folder; null comes back only after both.
    for (const QString& folder :
         {program.path(), program.filePath(QStringLiteral(BRENVIK_MODULES_FROM_PROGRAM))}) {
        QLibrary module(QDir(folder).filePath(fileName));
        if (QFunctionPointer function = module.resolve(symbol))
            return function; // the module stays loaded: nothing unloads it
    }
    return nullptr;
}

} // namespace toolkit
