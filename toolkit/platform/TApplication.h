// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace toolkit {

/// @brief The application object: title, icon, main window and the event loop.
///
/// An exception that escapes an event handler is shown in the error box with the application
/// title, and the program goes on, as the class library does.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// Fonts, icon and the like; the class library's Application.Initialize.
    void Initialize();
    void SetTitle(const QString& title);
    QString Title() const;

    /// Creates a form; the first one created becomes the main window.
    template <typename Form>
    Form* CreateForm()
    {
        auto* form = new Form(nullptr);
        adopt(form);
        return form;
    }
    QWidget* MainForm() const { return m_mainForm; }

    /// Shows the main window and handles events until it is closed; returns the exit code.
    int Run();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void adopt(QWidget* form);
    void returnStartupMemoryOnceShown();

    QPointer<QWidget> m_mainForm;
    std::vector<std::unique_ptr<QWidget>> m_forms;
};

/// Replaces the class library's font names with installed fonts that have Greek glyphs.
void InstallFontSubstitutes();

} // namespace toolkit
