// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TVoice.h"

#include <QObject>
#include <QPointer>

class TBenchNarrator;
class TBrenvikForm;
namespace toolkit {
class TNameSpeaker;
class TSpeedButton;
} // namespace toolkit

/// @brief The tool panel's "Φωνή": turns the program's voice on and off and shows which it is.
/// While on, the voice says the names of what the pupil reaches and what happens on the bench,
/// in the program's language; where it cannot be heard, the button's hint says why.
class TVoiceChoice final : public QObject
{
    Q_OBJECT

public:
    /// Adds the button to @p lab's tool panel, the voice off; @p open opens the system's speech
    /// at the first turning on. Lives as long as @p lab, whose child it is.
    explicit TVoiceChoice(TBrenvikForm& lab,
                          toolkit::TVoice::TOpenService open = toolkit::OpenSpeechService);
    ~TVoiceChoice() override;
    Q_DISABLE_COPY(TVoiceChoice)

    toolkit::TSpeedButton* Button() const { return m_button; }
    toolkit::TVoice& Voice() const { return *m_voice; }

    /// `--voice`: turns the voice on, unless a screen reader is running (two voices at once help
    /// nobody); then it stays off, and the hint says why, until the pupil turns it on.
    void StartOn();
    /// The button's click.
    void Toggle();
    /// Whether the voice waits off for a running screen reader.
    bool HeldForScreenReader() const { return m_heldForReader; }

private:
    void voiceChanged();
    void sayTexts();
    void languageChanged();
    void benchCleared();

    TBrenvikForm& m_lab;
    toolkit::TVoice* m_voice = nullptr;
    toolkit::TSpeedButton* m_button = nullptr;
    // Made while the voice is on, gone while it is off: then nothing hears the pupil for it.
    QPointer<toolkit::TNameSpeaker> m_names;
    QPointer<TBenchNarrator> m_narrator;
    bool m_heldForReader = false;
    bool m_askingForReader = false; ///< `--voice` waits to hear whether a screen reader runs
};
