#include "platform/SettingsIniText.h"

#include <QList>

#include <utility>

namespace platform::SettingsIniText {

namespace {

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isPlainKeyCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
           || c == u'-' || c == u'.';
}

void appendUpperHex(QByteArray &out, uint value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

// A section name or key: letters, digits, "_", "-" and "." as they are, "/" as "\", any other
// character as %XX or %UXXXX.
QByteArray escapedKey(QStringView key)
{
    QByteArray out;
    out.reserve(key.size());
    for (const QChar character : key) {
        const char16_t c = character.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (isPlainKeyCharacter(c)) {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            appendUpperHex(out, c, 2);
        } else {
            out += "%U";
            appendUpperHex(out, c, 4);
        }
    }
    return out;
}

QByteArray escapedSection(QStringView section)
{
    // "[General]" holds the keys outside any section, so a section of that name is marked.
    if (section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("%General");
    return escapedKey(section);
}

// A value: control characters, quotes and backslashes escaped, other text as UTF-8, and the
// whole in quotes where a separator or an outer space would otherwise be lost. A text that
// starts with "@" gets a second one, so that it is not read as a typed value; one with a null
// character is written as a typed text.
QByteArray escapedValue(const QString &value)
{
    QString text = value;
    if (text.contains(QChar::Null))
        text = QStringLiteral("@String(") + text + QLatin1Char(')');
    else if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));

    QByteArray out;
    out.reserve(text.size() + 2);
    bool needsQuotes = false;
    // After \x or \0 a hex digit would be read as part of the escape.
    bool escapeNextHexDigit = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextHexDigit && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextHexDigit = false;
        switch (c) {
        case u'\0': out += "\\0"; escapeNextHexDigit = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(uint(c), 16);
                escapeNextHexDigit = true;
            } else if (c < 0x80) {
                out += char(c);
            } else {
                const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size()
                                                 && text.at(at + 1).isLowSurrogate()
                                             ? 2
                                             : 1;
                out += QStringView(text).sliced(at, length).toUtf8();
                at += length - 1;
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

} // namespace

QByteArray text(const QMap<QString, QString> &values)
{
    // Section -> its keys and values in key order; the keys outside any section first.
    QList<std::pair<QString, QString>> general;
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        const qsizetype slash = entry.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            general.append({entry.key(), entry.value()});
        else
            sections[entry.key().left(slash)].append({entry.key().mid(slash + 1), entry.value()});
    }
    QByteArray out;
    const auto writeSection = [&out](const QByteArray &header, const QList<std::pair<QString, QString>> &keys) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + header + "]\n";
        for (const auto &[key, value] : keys)
            out += escapedKey(key) + '=' + escapedValue(value) + '\n';
    };
    if (!general.isEmpty())
        writeSection(QByteArrayLiteral("General"), general);
    for (auto section = sections.cbegin(); section != sections.cend(); ++section)
        writeSection(escapedSection(section.key()), section.value());
    return out;
}

} // namespace platform::SettingsIniText
