#include "platform/ProfileFile.h"

#include "platform/Cp1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <limits>

namespace platform {

namespace {

struct Line {
    QByteArray body;   // without its line ending
    QByteArray ending; // "\r\n" or "\n"; empty for a last line that has none
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

QString trimmedName(const QString &name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && (name[begin] == u' ' || name[begin] == u'\t'))
        ++begin;
    while (end > begin && (name[end - 1] == u' ' || name[end - 1] == u'\t'))
        --end;
    return name.mid(begin, end - begin);
}

QList<Line> splitLines(const QByteArray &bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            lines.append({bytes.mid(start), {}});
            break;
        }
        const qsizetype bodyEnd = (newline > start && bytes[newline - 1] == '\r') ? newline - 1 : newline;
        lines.append({bytes.mid(start, bodyEnd - start), bytes.mid(bodyEnd, newline + 1 - bodyEnd)});
        start = newline + 1;
    }
    return lines;
}

QByteArray joinLines(const QList<Line> &lines)
{
    QByteArray bytes;
    for (const Line &line : lines)
        bytes += line.body + line.ending;
    return bytes;
}

// The name of a "[Section]" line; nothing for any other line.
std::optional<QByteArray> sectionOf(const Line &line)
{
    const QByteArray text = trimmed(line.body);
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.lastIndexOf(']');
    if (close < 1)
        return std::nullopt;
    return trimmed(QByteArrayView(text).sliced(1, close - 1));
}

struct Entry {
    QByteArray key;
    QByteArray value;
};

// The key and value of a "key=value" line; nothing for blank lines, comments and lines
// without "=".
std::optional<Entry> entryOf(const Line &line)
{
    const qsizetype equals = line.body.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    Entry entry{trimmed(QByteArrayView(line.body).first(equals)), trimmed(QByteArrayView(line.body).sliced(equals + 1))};
    if (entry.key.isEmpty() || entry.key.startsWith(';') || entry.key.startsWith('['))
        return std::nullopt;
    return entry;
}

bool sameName(const QByteArray &fileName, const QString &name)
{
    return Cp1252::toUnicode(fileName).compare(name, Qt::CaseInsensitive) == 0;
}

QByteArray unquoted(const QByteArray &value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Index of the first line of the first section of that name (its header), or -1.
qsizetype findSection(const QList<Line> &lines, const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section whose header is at `header`.
qsizetype sectionEnd(const QList<Line> &lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && !sectionOf(lines[i]))
        ++i;
    return i;
}

QByteArray lineEndingOf(const QList<Line> &lines)
{
    for (const Line &line : lines) {
        if (!line.ending.isEmpty())
            return line.ending;
    }
    return QByteArrayLiteral("\r\n");
}

bool hasLineBreak(QByteArrayView text)
{
    return text.contains('\r') || text.contains('\n');
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

ProfileFile ProfileFile::inWindowsFolder(const QString &name)
{
    const QDir folder(Folders::windowsFolder());
    if (!folder.exists(name)) {
        const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return ProfileFile(folder.filePath(entry));
        }
    }
    return ProfileFile(folder.filePath(name));
}

namespace {

QList<Line> readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return splitLines(file.readAll());
}

std::optional<QByteArray> find(const QList<Line> &lines, const QString &section, const QString &key)
{
    const QString wantedSection = trimmedName(section);
    const QString wantedKey = trimmedName(key);
    const qsizetype header = findSection(lines, wantedSection);
    if (header < 0)
        return std::nullopt;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto entry = entryOf(lines[i]);
        if (entry && sameName(entry->key, wantedKey))
            return unquoted(entry->value);
    }
    return std::nullopt;
}

} // namespace

QByteArray ProfileFile::value(const QString &section, const QString &key, const QByteArray &defaultValue) const
{
    return find(readLines(m_path), section, key).value_or(defaultValue);
}

QString ProfileFile::text(const QString &section, const QString &key, const QString &defaultText) const
{
    const auto found = find(readLines(m_path), section, key);
    return found ? Cp1252::toUnicode(*found) : defaultText;
}

int ProfileFile::integer(const QString &section, const QString &key, int defaultValue) const
{
    const auto found = find(readLines(m_path), section, key);
    if (!found || found->isEmpty())
        return defaultValue;
    const QByteArray &text = *found;
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    qint64 magnitude = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
        ++i;
    }
    const qint64 number = negative ? -magnitude : magnitude;
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ProfileFile::contains(const QString &section, const QString &key) const
{
    return find(readLines(m_path), section, key).has_value();
}

QStringList ProfileFile::sections() const
{
    QStringList names;
    for (const Line &line : readLines(m_path)) {
        const auto name = sectionOf(line);
        if (name && !names.contains(Cp1252::toUnicode(*name), Qt::CaseInsensitive))
            names.append(Cp1252::toUnicode(*name));
    }
    return names;
}

QStringList ProfileFile::keys(const QString &section) const
{
    const QList<Line> lines = readLines(m_path);
    const qsizetype header = findSection(lines, trimmedName(section));
    QStringList names;
    if (header < 0)
        return names;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto entry = entryOf(lines[i]);
        if (entry && !names.contains(Cp1252::toUnicode(entry->key), Qt::CaseInsensitive))
            names.append(Cp1252::toUnicode(entry->key));
    }
    return names;
}

bool ProfileFile::setText(const QString &section, const QString &key, const QString &text)
{
    return write(section, key, Cp1252::fromUnicode(text));
}

bool ProfileFile::write(const QString &section, const std::optional<QString> &key,
                        const std::optional<QByteArray> &value)
{
    m_error.clear();
    const QString sectionName = trimmedName(section);
    const QByteArray sectionBytes = Cp1252::fromUnicode(sectionName);
    if (sectionName.isEmpty() || hasLineBreak(sectionBytes) || sectionBytes.contains(']')) {
        m_error = QStringLiteral("Invalid section name \"%1\"").arg(section);
        return false;
    }
    const QString keyName = key ? trimmedName(*key) : QString();
    const QByteArray keyBytes = Cp1252::fromUnicode(keyName);
    if (key && (keyName.isEmpty() || hasLineBreak(keyBytes) || keyBytes.contains('=') || keyBytes.startsWith('[')
                || keyBytes.startsWith(';'))) {
        m_error = QStringLiteral("Invalid key name \"%1\"").arg(*key);
        return false;
    }
    if (value && hasLineBreak(*value)) {
        m_error = QStringLiteral("A value of key \"%1\" cannot hold a line break").arg(keyName);
        return false;
    }

    QByteArray before;
    QFile current(m_path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            m_error = current.errorString();
            return false;
        }
        before = current.readAll();
        current.close();
    }
    QList<Line> lines = splitLines(before);
    const QByteArray eol = lineEndingOf(lines);

    if (!key) {
        for (qsizetype header = findSection(lines, sectionName); header >= 0; header = findSection(lines, sectionName))
            lines.remove(header, sectionEnd(lines, header) - header);
    } else {
        const qsizetype header = findSection(lines, sectionName);
        if (header < 0) {
            if (!value)
                return true;
            if (!lines.isEmpty() && lines.last().ending.isEmpty())
                lines.last().ending = eol;
            lines.append({'[' + sectionBytes + ']', eol});
            lines.append({keyBytes + '=' + *value, eol});
        } else {
            qsizetype end = sectionEnd(lines, header);
            bool replaced = false;
            for (qsizetype i = header + 1; i < end; ++i) {
                const auto entry = entryOf(lines[i]);
                if (!entry || !sameName(entry->key, keyName))
                    continue;
                if (!value) {
                    lines.removeAt(i--);
                    --end;
                } else if (!replaced) {
                    lines[i].body = entry->key + '=' + *value;
                    replaced = true;
                }
            }
            if (value && !replaced) {
                qsizetype at = end;
                while (at > header + 1 && trimmed(lines[at - 1].body).isEmpty())
                    --at;
                if (lines[at - 1].ending.isEmpty())
                    lines[at - 1].ending = eol;
                lines.insert(at, {keyBytes + '=' + *value, eol});
            }
        }
    }

    const QByteArray after = joinLines(lines);
    if (after == before)
        return true;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(after) != after.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

} // namespace platform
