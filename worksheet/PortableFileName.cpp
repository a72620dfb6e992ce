// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortableFileName.h"

#include <QStringList>
#include <QStringView>

namespace {

bool forbidden(char32_t c)
{
    switch (c) {
    case '<':
    case '>':
    case ':':
    case '"':
    case '/':
    case '\\':
    case '|':
    case '?':
    case '*':
        return true;
    default:
        // C0, DEL and C1; a lone surrogate has no UTF-8 and would be written as another name.
        return QChar::category(c) == QChar::Other_Control || QChar::isSurrogate(c);
    }
}

/// Windows opens the device, not a file, for these names, whatever follows the first dot and
/// whatever trailing spaces the part before it has.
bool deviceName(QStringView base)
{
    static const QStringList devices = [] {
        QStringList names{QStringLiteral("CON"),    QStringLiteral("PRN"),
                          QStringLiteral("AUX"),    QStringLiteral("NUL"),
                          QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        const QString digits = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
        for (const QChar digit : digits) {
            names << QStringLiteral("COM") + digit;
            names << QStringLiteral("LPT") + digit;
        }
        return names;
    }();
    return devices.contains(base.toString(), Qt::CaseInsensitive);
}

bool trailingJunk(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(' ');
}

QString portable(const QString& text, qsizetype maxBytes)
{
    QString name;
    name.reserve(text.size());
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (forbidden(c)) {
            c = '-';
            units = 1;
        }
        const qsizetype size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        if (units == 2)
            name += QStringView(text).mid(i, 2);
        else
            name += QChar(char16_t(c));
        i += units - 1;
    }
    while (!name.isEmpty() && trailingJunk(name.back()))
        name.chop(1);

    qsizetype end = name.indexOf(QLatin1Char('.'));
    if (end < 0)
        end = name.size();
    while (end > 0 && name[end - 1] == QLatin1Char(' '))
        --end;
    if (deviceName(QStringView(name).left(end))) {
        name.insert(end, QLatin1Char('_'));
        if (name.toUtf8().size() > maxBytes)
            name.remove(end - 1, 1); // still not the device's name, and as long as allowed
    }
    return name;
}

} // namespace

QString PortableFileName(const QString& text, const QString& fallback, qsizetype maxBytes)
{
    QString name = portable(text, maxBytes);
    if (name.isEmpty())
        name = portable(fallback, maxBytes);
    if (name.isEmpty())
        name = QStringLiteral("_");
    return name;
}
