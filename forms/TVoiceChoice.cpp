// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVoiceChoice.h"

#include "Glyphs.h"
#include "Language.h"
#include "ScreenReader.h"
#include "Services.h"
#include "TBenchNarrator.h"
#include "TNameSpeaker.h"
#include "TScrollBox.h"
#include "TSpeedButton.h"
#include "UBrenvikForm.h"

#include <utility>

using toolkit::Tr;
using toolkit::TVoice;

namespace {

/// What the pupil reaches: a newer arrival makes the older one's name old news.
const QString ArrivalTopic = QStringLiteral("reached");

QString silenceReason(TVoice::TSilence silence)
{
    switch (silence) {
    case TVoice::TSilence::NoService:
        //: The voice button's hint, after "Φωνή", when the computer has no speech service.
        return Tr("TVoiceChoice", "Δεν ακούγεται: δεν υπάρχει υπηρεσία ομιλίας σε αυτόν τον "
                                  "υπολογιστή.");
    case TVoice::TSilence::NoVoice:
        return Tr("TVoiceChoice", "Δεν ακούγεται: η υπηρεσία ομιλίας δεν έχει φωνή για αυτή τη "
                                  "γλώσσα.");
    case TVoice::TSilence::NotAnswering:
        return Tr("TVoiceChoice", "Δεν ακούγεται: η υπηρεσία ομιλίας δεν απαντά.");
    case TVoice::TSilence::None:
        break;
    }
    return QString();
}

} // namespace

TVoiceChoice::TVoiceChoice(TBrenvikForm& lab, TVoice::TOpenService open) : QObject(&lab), m_lab(lab)
{
    m_voice = new TVoice(std::move(open), this);
    m_button = lab.AddPanelButton(QStringLiteral("VoiceOffSB"), QString());
    m_button->setObjectName(QStringLiteral("VoiceSB"));
    m_button->setCheckable(true);
    connect(m_button, &QToolButton::clicked, this,
            [this] { toolkit::Guarded([this] { Toggle(); }); });
    connect(m_voice, &TVoice::Changed, this, &TVoiceChoice::voiceChanged);
    connect(&lab, &TBrenvikForm::LanguageChanged, this, &TVoiceChoice::languageChanged);
    connect(&lab, &TBrenvikForm::BenchCleared, this, &TVoiceChoice::benchCleared);
    sayTexts();
}

// The speakers go before the voice they speak through.
TVoiceChoice::~TVoiceChoice()
{
    delete m_names;
    delete m_narrator;
}

void TVoiceChoice::StartOn()
{
    m_askingForReader = true;
    toolkit::AskWhetherScreenReaderRuns(this, [this](bool running) {
        // A pupil who pressed the button meanwhile has chosen already.
        if (!std::exchange(m_askingForReader, false))
            return;
        m_heldForReader = running;
        if (running)
            sayTexts();
        else
            m_voice->SetOn(true);
    });
}

void TVoiceChoice::Toggle()
{
    // The pupil's own choice, a screen reader or not.
    m_askingForReader = false;
    m_heldForReader = false;
    m_voice->SetOn(!m_voice->On());
    //: Said by the program's voice once the pupil has turned it on.
    m_voice->Say(Tr("TVoiceChoice", "Η φωνή είναι ανοιχτή"), QStringLiteral("voice"));
    sayTexts();
}

void TVoiceChoice::voiceChanged()
{
    if (m_voice->On() && !m_names) {
        m_names = new toolkit::TNameSpeaker(
            [this](const QString& name) { m_voice->Say(name, ArrivalTopic); }, this);
        m_narrator = new TBenchNarrator(
            [this](const QString& text, const QString& topic) { m_voice->Say(text, topic); },
            [this](const TSampleKind& kind) { return m_lab.MaterialName(kind); }, this);
        m_narrator->Watch(*m_lab.ScrollBox);
    } else if (!m_voice->On()) {
        delete m_names;
        delete m_narrator;
    }
    sayTexts();
}

void TVoiceChoice::sayTexts()
{
    //: The tool panel's button that turns the program's voice on and off.
    const QString name = Tr("TVoiceChoice", "Φωνή");
    QString reason = m_voice->On() ? silenceReason(m_voice->Silence()) : QString();
    if (m_heldForReader)
        //: The voice button's hint, after "Φωνή", when the program started with its voice on.
        reason = Tr("TVoiceChoice", "Κλειστή, γιατί μιλά ήδη ένας αναγνώστης οθόνης. Πατήστε "
                                    "για να ακούγεται και η φωνή του προγράμματος.");
    TBrenvikForm::SetPanelButtonHint(*m_button, name);
    if (!reason.isEmpty())
        m_button->setToolTip(name + QLatin1Char('\n') + reason);
    m_button->setAccessibleDescription(reason);
    m_button->setChecked(m_voice->On());
    m_button->SetGlyph(toolkit::GlyphPixmap(m_voice->On() ? QStringLiteral("VoiceSB")
                                                          : QStringLiteral("VoiceOffSB")));
}

void TVoiceChoice::languageChanged()
{
    sayTexts();
    // Said in the language chosen, with its voice; all said before it is in the old one.
    m_voice->Say(toolkit::OwnName(toolkit::CurrentDictionary().Language()), QString());
}

void TVoiceChoice::benchCleared()
{
    if (!m_narrator)
        return;
    m_narrator->Cleared();
    m_narrator->Watch(*m_lab.ScrollBox);
}
