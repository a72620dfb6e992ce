// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace toolkit {

/// @brief Function @p symbol of the program's module @p fileName, loaded at the first ask and kept
/// for as long as the program runs; null when the module or the function is missing.
///
/// The modules lie beside the program in a build, and where the install rules put them relative
/// to the program once installed, so that an install under any prefix finds them. Never in a
/// folder from the environment.
QFunctionPointer ProgramModuleFunction(const QString& fileName, const char* symbol);

} // namespace toolkit
