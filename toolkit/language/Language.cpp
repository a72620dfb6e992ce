// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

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

} // namespace

QStringList AvailableLanguages()
{
    QStringList languages{NativeLanguage};
    const QStringList files =
        QDir(BuiltIn).entryList({FilePrefix + QLatin1Char('*') + FileSuffix}, QDir::Files);
    // What stands between prefix and suffix is the code: "brenvik_sq.qm" has 13 characters, less 8
    // and 3 leaves 2, "sq".
    for (const QString& file : files)
        languages << file.mid(FilePrefix.size(), file.size() - FilePrefix.size() - FileSuffix.size());
    // Dropped from the list here, which is why HasLanguage looks for its file separately.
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
        const QString language = languagePart(name);
        // The order of the wishes decides, not that of the available list: "en_GB", "sq-AL"
        // against "el", "sq" finds no "en" and gives "sq". The codes in the list must be lower
        // case, as languagePart makes them.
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

void UseLanguage(const QString& language)
{
    // The former dictionary is destroyed with its translator: references from CurrentDictionary
    // and pointers from Translator() must not be kept across this call.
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
    if (dictionary.Translator())
        application.installTranslator(dictionary.Translator());
    // Qt's own texts (the print dialog, a field's context menu), where this system has them.
    static QTranslator qtTexts;
    // Taken off before anything is loaded, so a repeated call neither installs it twice nor leaves
    // the Qt texts of an earlier language in place.
    QCoreApplication::removeTranslator(&qtTexts);
    if (dictionary.Translator() &&
        qtTexts.load(QStringLiteral("qtbase_") + dictionary.Language(),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);
}

} // namespace toolkit
