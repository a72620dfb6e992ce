// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program costs to start: one plain window with a title, the size of the
// laboratory window, and nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(576, 343);
    window.show();
    return application.exec();
}
