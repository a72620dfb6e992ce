// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLanguageChoice.h"

#include "Language.h"
#include "Services.h"
#include "TMenuDirection.h"
#include "TSpeedButton.h"
#include "UBrenvikForm.h"
#include "WindowPlacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QMenu>

namespace {

QString programTitle()
{
    return toolkit::Tr("BrenvikForm", "Ηλεκτρική αγωγιμότητα");
}

} // namespace

TLanguageChoice::TLanguageChoice(TBrenvikForm& lab) : QObject(&lab), m_lab(lab)
{
    m_button = lab.AddPanelButton(QStringLiteral("LanguageSB"), QString());
    m_menu = new QMenu(&lab);
    m_menu->setObjectName(QStringLiteral("LanguagePopup"));
    m_group = new QActionGroup(m_menu);
    m_group->setExclusive(true);
    for (const QString& language : toolkit::OfferedLanguages()) {
        // Each in its own words, so that a pupil finds the one they read.
        QAction* item = m_menu->addAction(toolkit::OwnName(language));
        item->setObjectName(QStringLiteral("Language_") + language);
        item->setData(language);
        item->setCheckable(true);
        m_group->addAction(item);
        connect(item, &QAction::triggered, this,
                [language] { toolkit::Guarded([&language] { Speak(language); }); });
    }
    connect(m_button, &QToolButton::clicked, this,
            [this] { toolkit::Guarded([this] { Open(); }); });
    connect(&lab, &TBrenvikForm::LanguageChanged, this, &TLanguageChoice::sayTexts);
    sayTexts();
}

void TLanguageChoice::Open()
{
    // Beside the panel at the button's height, as the materials menu opens beside its own.
    const QPoint client(m_lab.ScrollBoxPanel->width() + 2, m_button->y() + 2);
    toolkit::OpenMenu(*m_menu, toolkit::ScreenPoint(m_lab.windowHandle(), client));
}

void TLanguageChoice::Speak(const QString& language)
{
    if (language == toolkit::CurrentDictionary().Language())
        return;
    toolkit::SwitchLanguage(*qApp, language);
    // Before the windows say their captions again: the desktop shows them with the program's name.
    toolkit::Services::SetApplicationTitle(programTitle());
    QGuiApplication::setApplicationDisplayName(programTitle());
}

void TLanguageChoice::sayTexts()
{
    //: The tool panel's button that opens the menu of the program's languages.
    TBrenvikForm::SetPanelButtonHint(*m_button, toolkit::Tr("TLanguageChoice", "Γλώσσα"));
    toolkit::SetMenuTextDirection(*m_menu);
    markSpoken();
}

void TLanguageChoice::markSpoken()
{
    const QString spoken = toolkit::CurrentDictionary().Language();
    for (QAction* item : m_group->actions())
        item->setChecked(item->data().toString() == spoken);
}
