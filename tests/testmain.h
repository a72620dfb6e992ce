// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one main of the Qt Test suites: the application object as the program makes it.

#include "TApplication.h"

#include <QString>
#include <QTest>

namespace testsupport {

/// The program's title, as the pupil reads it in the window's caption and the error box.
inline QString applicationTitle()
{
    return QStringLiteral("Ηλεκτρική αγωγιμότητα");
}

template <typename Suite>
int runSuite(int argc, char** argv)
{
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(applicationTitle());
    Suite suite;
    return QTest::qExec(&suite, argc, argv);
}

} // namespace testsupport

#define BRENVIK_TEST_MAIN(Suite)                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return testsupport::runSuite<Suite>(argc, argv);                                           \
    }
