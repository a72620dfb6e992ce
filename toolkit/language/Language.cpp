// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include "ScriptFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace toolkit {

namespace {

// Keeps one dictionary for the whole program, filled from translation files in its resources.
// AvailableLanguages reads the codes off the file names, LanguageFor matches the desktop's wishes
// against such a list, and UseLanguage replaces the shared dictionary that CurrentDictionary, and
// through it Tr, reads. InstallLanguage hands the translator of the dictionary in use at that
// moment to Qt, so the language has to be chosen before it is called.
const QString BuiltIn = QStringLiteral(":/i18n/");
const QString FilePrefix = QStringLiteral("brenvik_");
const QString FileSuffix = QStringLiteral(".qm");

QString builtInFile(const QString& language)
{
    return BuiltIn + FilePrefix + language + FileSuffix;
}

/// "sq-AL", "sq_AL.UTF-8", "SQ" -> "sq".
QString languagePart(const QString& name)
{
    return name.section(QLatin1Char('.'), 0, 0)
        .section(QLatin1Char('@'), 0, 0)
        .section(QRegularExpression(QStringLiteral("[-_]")), 0, 0)
        .toLower();
}

// Empty until UseLanguage or CurrentDictionary first fills it.
std::unique_ptr<TDictionary>& current()
{
    static std::unique_ptr<TDictionary> dictionary;
    return dictionary;
}

struct OwnNameOf
{
    const char* code;
    const char* name; // UTF-8
};
// In the order of the menu: the school's language, the common one, then the classes' languages.
constexpr OwnNameOf OwnNames[] = {
    {"el", "Ελληνικά"}, {"en", "English"}, {"sq", "Shqip"},   {"uk", "Українська"},
    {"ar", "العربية"},  {"fa", "فارسی"},   {"ka", "ქართული"},
};

/// The translators installed by the last InstallLanguage(), so that the next one replaces them.
struct InstalledTexts
{
    QTranslator* program = nullptr;
    std::unique_ptr<QTranslator> qtSystem;
    std::unique_ptr<QTranslator> qtOwn;
};

InstalledTexts& installed()
{
    static InstalledTexts texts;
    return texts;
}

} // namespace

QStringList AvailableLanguages()
{
    QStringList languages{NativeLanguage};
    const QStringList files =
        QDir(BuiltIn).entryList({FilePrefix + QLatin1Char('*') + FileSuffix}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(FilePrefix.size(),
                              file.size() - FilePrefix.size() - FileSuffix.size());
    languages.removeAll(PseudoLanguage);
    languages.sort();
    languages.removeDuplicates();
    return languages;
}

bool HasLanguage(const QString& language)
{
    return AvailableLanguages().contains(language) ||
           (language == PseudoLanguage && QFile::exists(builtInFile(language)));
}

QString LanguageFor(const QStringList& preferred, const QStringList& available)
{
    for (const QString& name : preferred) {
        QString language = languagePart(name);
        // Afghanistan's Dari desktops say "prs"; their pupils read Farsi.
        if (language == QLatin1String("prs"))
            language = QStringLiteral("fa");
        if (available.contains(language))
            return language;
    }
    return NativeLanguage;
}

TDictionary::TDictionary(const QString& language) : m_language(NativeLanguage)
{
    if (language == NativeLanguage)
        return;
    auto translator = std::make_unique<QTranslator>();
    // Name and translator change together, and only after the file has loaded. Otherwise
    // TextDirection could follow a language whose texts are not there to be shown.
    if (translator->load(builtInFile(language))) {
        m_language = language;
        m_translator = std::move(translator);
    }
}

// Defined here because the header only declares QTranslator, and unique_ptr needs the whole type
// to delete it.
TDictionary::~TDictionary() = default;

QString TDictionary::Say(const char* context, const char* text) const
{
    if (m_translator) {
        QString translated = m_translator->translate(context, text);
        // An empty result counts as no translation, so the text as written is shown instead of a
        // blank.
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

Qt::LayoutDirection TDictionary::TextDirection() const
{
    return QLocale(m_language).textDirection();
}

QString OwnName(const QString& language)
{
    for (const OwnNameOf& own : OwnNames) {
        if (language == QLatin1String(own.code))
            return QString::fromUtf8(own.name);
    }
    return language;
}

QStringList OfferedLanguages()
{
    const QStringList available = AvailableLanguages();
    QStringList offered;
    for (const OwnNameOf& own : OwnNames) {
        if (available.contains(QLatin1String(own.code)))
            offered << QString::fromLatin1(own.code);
    }
    for (const QString& language : available) {
        if (!offered.contains(language))
            offered << language;
    }
    return offered;
}

void UseLanguage(const QString& language)
{
    // The installed translator is the old dictionary's: out of the application before it goes.
    if (InstalledTexts& texts = installed(); texts.program) {
        QCoreApplication::removeTranslator(texts.program);
        texts.program = nullptr;
    }
    current() = std::make_unique<TDictionary>(language);
}

const TDictionary& CurrentDictionary()
{
    if (!current())
        current() = std::make_unique<TDictionary>();
    return *current();
}

void InstallLanguage(QGuiApplication& application)
{
    // The laboratory is a picture of a table, not a text layout: it is never mirrored, whatever
    // a translation says of its direction. Texts that read from the right are set so one by one.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const TDictionary& dictionary = CurrentDictionary();
    InstalledTexts& texts = installed();
    if (texts.program)
        QCoreApplication::removeTranslator(texts.program);
    texts.program = dictionary.Translator();
    // Qt's own texts (the print dialog, a field's context menu): the system's where it has them,
    // and over them the program's own, which has Greek and the languages the system lacks.
    // Installed before the program's: the last installed is asked first.
    for (auto* old : {texts.qtSystem.get(), texts.qtOwn.get()}) {
        if (old)
            QCoreApplication::removeTranslator(old);
    }
    texts.qtSystem.reset();
    texts.qtOwn.reset();
    // English has no file of the program's own: Qt's words are English.
    const QString language = dictionary.Language();
    auto system = std::make_unique<QTranslator>();
    if (system->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(system.get());
        texts.qtSystem = std::move(system);
    }
    auto own = std::make_unique<QTranslator>();
    if (own->load(BuiltIn + QStringLiteral("qt_") + language + FileSuffix)) {
        application.installTranslator(own.get());
        texts.qtOwn = std::move(own);
    }
    if (texts.program)
        application.installTranslator(texts.program);
    // Where DejaVu's letters are hard for a child to read, the script's own font.
    UseScriptFont(application, language);
}

void SwitchLanguage(QGuiApplication& application, const QString& language)
{
    UseLanguage(language);
    InstallLanguage(application);
}

} // namespace toolkit
