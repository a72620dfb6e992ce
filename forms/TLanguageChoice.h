// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QActionGroup;
class QMenu;
class TBrenvikForm;
namespace toolkit {
class TSpeedButton;
}

/// @brief The tool panel's "Γλώσσα": a menu of the program's languages, each written in itself,
/// the one spoken marked. Choosing one changes every text of the program at once; the bench and
/// the sheet keep everything on them.
class TLanguageChoice final : public QObject
{
    Q_OBJECT

public:
    /// Adds the button to @p lab's tool panel. Lives as long as @p lab, whose child it is.
    explicit TLanguageChoice(TBrenvikForm& lab);
    Q_DISABLE_COPY(TLanguageChoice)

    toolkit::TSpeedButton* Button() const { return m_button; }
    QMenu* Menu() const { return m_menu; }

    /// Opens the menu beside the button; a dismissed menu changes nothing.
    void Open();
    /// Makes @p language the program's, as if chosen from the menu.
    void Choose(const QString& language) { Speak(language); }

    /// Makes @p language the program's: its texts, Qt's, the application's title. Every window
    /// hears of it once the event loop delivers the change; the laboratory then says
    /// TBrenvikForm::LanguageChanged().
    static void Speak(const QString& language);

private:
    void markSpoken();
    void sayTexts();

    TBrenvikForm& m_lab;
    toolkit::TSpeedButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QActionGroup* m_group = nullptr;
};
