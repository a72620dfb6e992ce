// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window built as the page is: the yardstick the page's start is measured
// against (scripts/test-web.sh --measure).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Ηλεκτρική αγωγιμότητα")));
    layout->addWidget(new QPushButton(QStringLiteral("Εντάξει")));
    window->show();
    return application.exec();
}
