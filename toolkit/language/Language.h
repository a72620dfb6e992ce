// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QGuiApplication;
class QTranslator;

namespace toolkit {

/// The program's own language: its texts are written in it, and it is shown when the desktop
/// asks for none the program has.
inline const QString NativeLanguage = QStringLiteral("el");

/// The test builds' made-up language, every text in markers; never offered, never chosen by
/// the desktop, taken by --lang only where it is built in.
inline const QString PseudoLanguage = QStringLiteral("qps");

/// @brief The codes of the languages built into the program, the native one included, sorted.
QStringList AvailableLanguages();

/// @brief Whether --lang may ask for @p language.
bool HasLanguage(const QString& language);

/// @brief The first of the desktop's @p preferred languages ("sq-AL", "uk", "en_GB" ...) that
/// is in @p available, by its language part; the native language when none is.
QString LanguageFor(const QStringList& preferred, const QStringList& available);

/// @brief The program's texts in one language, from the translations built into the program.
///
/// Needs no application object, so that the command line and the start-up's refusals speak the
/// pupil's language too. In the native language it says every text as it is written.
class TDictionary
{
public:
    explicit TDictionary(const QString& language = NativeLanguage);
    ~TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    QString Language() const { return m_language; }
    /// @p text (UTF-8) of @p context, translated; as written when the language lacks it.
    QString Say(const char* context, const char* text) const;
    /// Right to left for Arabic: the direction of the texts, never of the bench.
    Qt::LayoutDirection TextDirection() const;
    QTranslator* Translator() const { return m_translator.get(); }

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_translator;
};

/// @brief The name of @p language written in itself ("Ελληνικά", "English", "Shqip" ...), as a
/// pupil who reads it finds it in a list; the code itself for a language without one.
QString OwnName(const QString& language);

/// @brief The program's languages in the order a menu offers them: Greek, then English, then
/// the languages of the classes, each once; the made-up language never.
QStringList OfferedLanguages();

/// @brief Makes @p language the program's, for Tr() and TextDirection(); an unknown code keeps
/// the native language.
void UseLanguage(const QString& language);

/// @brief Hands the program's language to @p application: to the forms made from layouts, to
/// Qt's own texts (its dialogs and menus), from the program's own translation of those it shows
/// before the system's, and to the application's font, the script's own where it has one. Replaces what an earlier call installed, so that every window
/// hears of the change (QEvent::LanguageChange).
void InstallLanguage(QGuiApplication& application);

/// @brief Changes the program's language while it runs: UseLanguage() and InstallLanguage().
/// Every widget then receives QEvent::LanguageChange, once the event loop delivers it.
void SwitchLanguage(QGuiApplication& application, const QString& language);

/// @brief The dictionary of the program's language.
const TDictionary& CurrentDictionary();

/// @brief @p text of @p context in the program's language.
inline QString Tr(const char* context, const char* text)
{
    return CurrentDictionary().Say(context, text);
}

/// @brief The direction texts run in the program's language.
inline Qt::LayoutDirection TextDirection()
{
    return CurrentDictionary().TextDirection();
}

} // namespace toolkit
