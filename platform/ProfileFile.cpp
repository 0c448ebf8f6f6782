#include "platform/ProfileFile.h"

#include "platform/Cp1252.h"
#include "platform/FileLock.h"
#include "platform/Folders.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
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

// Every byte of the code page is one UTF-16 unit, and names are compared unit by unit, so
// names of different lengths never match.
bool sameName(QByteArrayView fileName, const QString &name)
{
    return fileName.size() == name.size() && Cp1252::toUnicode(fileName).compare(name, Qt::CaseInsensitive) == 0;
}

QByteArray unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.toByteArray();
}

// Names kept once each, without regard to case.
class NameList {
public:
    // False for a name already there.
    bool add(QByteArrayView name)
    {
        const QString text = Cp1252::toUnicode(name);
        const QString folded = text.toCaseFolded();
        if (m_seen.contains(folded))
            return false;
        m_seen.insert(folded);
        m_names.append(text);
        return true;
    }
    const QStringList &names() const { return m_names; }

private:
    QSet<QString> m_seen;
    QStringList m_names;
};

bool unfitForOneLine(QByteArrayView text)
{
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

} // namespace

// Parsing and asking ------------------------------------------------------------------

ProfileFile::Snapshot ProfileFile::Snapshot::parse(QByteArray bytes)
{
    Snapshot parsed;
    if (bytes.size() > RegularFile::SizeLimit) {
        parsed.m_error = RunTimeError(RunTimeError::OutOfMemory);
        return parsed;
    }
    parsed.m_bytes = std::move(bytes);
    const QByteArrayView file(parsed.m_bytes);
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype newline = file.indexOf('\n', start);
        const qsizetype end = newline < 0 ? file.size() : newline + 1;
        qsizetype bodyEnd = newline < 0 ? file.size() : newline;
        if (newline > start && file[newline - 1] == '\r')
            --bodyEnd;
        if (newline >= 0 && parsed.m_lineEnding.isEmpty())
            parsed.m_lineEnding = bodyEnd < newline ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");

        const QByteArrayView body = file.sliced(start, bodyEnd - start);
        const QByteArrayView text = trimmed(body);
        const qsizetype close = text.startsWith('[') ? text.lastIndexOf(']') : -1;
        if (close >= 1) {
            const QByteArrayView name = trimmed(text.sliced(1, close - 1));
            parsed.m_sections.append({quint32(start), quint32(name.data() - file.data()), quint32(name.size()),
                                      quint32(end), quint32(parsed.m_keys.size())});
        } else if (!parsed.m_sections.isEmpty()) {
            if (!text.isEmpty())
                parsed.m_sections.last().contentEnd = quint32(end);
            const qsizetype equals = body.indexOf('=');
            const QByteArrayView key = equals < 0 ? QByteArrayView() : trimmed(body.first(equals));
            if (!key.isEmpty() && !key.startsWith(';') && !key.startsWith('['))
                parsed.m_keys.append({quint32(start), quint32(start + equals), quint32(bodyEnd), quint32(end)});
        }
        start = end;
    }
    if (parsed.m_lineEnding.isEmpty())
        parsed.m_lineEnding = QByteArrayLiteral("\r\n");
    return parsed;
}

QByteArrayView ProfileFile::Snapshot::nameOf(const Section &section) const
{
    return QByteArrayView(m_bytes).sliced(section.nameAt, section.nameLength);
}

QByteArrayView ProfileFile::Snapshot::keyOf(const KeyLine &line) const
{
    return trimmed(QByteArrayView(m_bytes).sliced(line.start, line.equals - line.start));
}

QByteArrayView ProfileFile::Snapshot::valueOf(const KeyLine &line) const
{
    return trimmed(QByteArrayView(m_bytes).sliced(line.equals + 1, line.bodyEnd - line.equals - 1));
}

qsizetype ProfileFile::Snapshot::keysEnd(qsizetype section) const
{
    return section + 1 < m_sections.size() ? qsizetype(m_sections[section + 1].firstKey) : m_keys.size();
}

qsizetype ProfileFile::Snapshot::sectionEnd(qsizetype section) const
{
    return section + 1 < m_sections.size() ? qsizetype(m_sections[section + 1].headerStart) : m_bytes.size();
}

qsizetype ProfileFile::Snapshot::sectionIndex(const QString &name) const
{
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (sameName(nameOf(m_sections[i]), name))
            return i;
    }
    return -1;
}

std::optional<QByteArray> ProfileFile::Snapshot::find(const QString &section, const QString &key) const
{
    const qsizetype found = sectionIndex(trimmedName(section));
    if (found < 0)
        return std::nullopt;
    const QString wantedKey = trimmedName(key);
    for (qsizetype i = m_sections[found].firstKey; i < keysEnd(found); ++i) {
        if (sameName(keyOf(m_keys[i]), wantedKey))
            return unquoted(valueOf(m_keys[i]));
    }
    return std::nullopt;
}

QByteArray ProfileFile::Snapshot::value(const QString &section, const QString &key,
                                        const QByteArray &defaultValue) const
{
    return find(section, key).value_or(defaultValue);
}

QString ProfileFile::Snapshot::text(const QString &section, const QString &key, const QString &defaultText) const
{
    const auto found = find(section, key);
    return found ? Cp1252::toUnicode(*found) : defaultText;
}

int ProfileFile::Snapshot::integer(const QString &section, const QString &key, int defaultValue) const
{
    const auto found = find(section, key);
    if (!found || found->isEmpty())
        return defaultValue;
    return leadingInteger(*found);
}

QByteArray ProfileFile::Snapshot::value(const QString &section, const QString &key, const QByteArray &defaultValue,
                                        qsizetype maxLength) const
{
    return value(section, key, defaultValue).left(std::max<qsizetype>(maxLength, 0));
}

QString ProfileFile::Snapshot::text(const QString &section, const QString &key, const QString &defaultText,
                                    qsizetype maxLength) const
{
    return text(section, key, defaultText).left(std::max<qsizetype>(maxLength, 0));
}

QStringList ProfileFile::Snapshot::numberedList(const QString &section, const QString &stem) const
{
    return list(section, stem, -1);
}

QStringList ProfileFile::Snapshot::numberedList(const QString &section, const QString &stem, qsizetype maxLength) const
{
    return list(section, stem, std::max<qsizetype>(maxLength, 0));
}

// One pass over the section's keys, so that a long list costs no more than reading it.
QStringList ProfileFile::Snapshot::list(const QString &section, const QString &stem, qsizetype maxLength) const
{
    QStringList texts;
    const qsizetype index = sectionIndex(trimmedName(section));
    if (index < 0)
        return texts;
    const QString prefix = trimmedName(stem);
    QHash<qsizetype, QByteArray> byNumber;
    for (qsizetype i = m_sections[index].firstKey; i < keysEnd(index); ++i) {
        const QString key = Cp1252::toUnicode(keyOf(m_keys[i]));
        if (key.size() <= prefix.size() || !key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(key).sliced(prefix.size());
        if (digits.size() > 9 || digits.front() == u'0'
            || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const qsizetype number = digits.toLongLong();
        if (!byNumber.contains(number))
            byNumber.insert(number, unquoted(valueOf(m_keys[i])));
    }
    for (qsizetype number = 1;; ++number) {
        const QByteArray value = byNumber.value(number);
        const QByteArray cut = maxLength < 0 ? value : value.left(maxLength);
        if (cut.isEmpty())
            return texts;
        texts.append(Cp1252::toUnicode(cut));
    }
}

bool ProfileFile::Snapshot::contains(const QString &section, const QString &key) const
{
    return find(section, key).has_value();
}

QStringList ProfileFile::Snapshot::sections() const
{
    NameList names;
    for (const Section &section : m_sections)
        names.add(nameOf(section));
    return names.names();
}

QList<ProfileFile::Snapshot::Entry> ProfileFile::Snapshot::entries(const QString &section) const
{
    QList<Entry> found;
    const qsizetype index = sectionIndex(trimmedName(section));
    if (index < 0)
        return found;
    NameList names;
    for (qsizetype i = m_sections[index].firstKey; i < keysEnd(index); ++i) {
        if (names.add(keyOf(m_keys[i])))
            found.append({names.names().last(), unquoted(valueOf(m_keys[i]))});
    }
    return found;
}

QStringList ProfileFile::Snapshot::keys(const QString &section) const
{
    QStringList names;
    for (const Entry &entry : entries(section))
        names.append(entry.key);
    return names;
}

QList<ProfileFile::Snapshot::Splice> ProfileFile::Snapshot::changes(const QString &section,
                                                                    const QByteArray &sectionBytes,
                                                                    const std::optional<QString> &key,
                                                                    const QByteArray &keyBytes,
                                                                    const std::optional<QByteArray> &value) const
{
    QList<Splice> splices;
    const qsizetype size = m_bytes.size();
    const bool lastLineOpen = size > 0 && m_bytes.back() != '\n';
    if (!key) {
        for (qsizetype i = 0; i < m_sections.size(); ++i) {
            if (sameName(nameOf(m_sections[i]), section))
                splices.append({m_sections[i].headerStart, sectionEnd(i), {}});
        }
        return splices;
    }

    const qsizetype found = sectionIndex(section);
    if (found < 0) {
        if (value)
            splices.append({size, size,
                            (lastLineOpen ? m_lineEnding : QByteArray()) + '[' + sectionBytes + ']' + m_lineEnding
                                + keyBytes + '=' + *value + m_lineEnding});
        return splices;
    }
    bool replaced = false;
    for (qsizetype i = m_sections[found].firstKey; i < keysEnd(found); ++i) {
        const KeyLine &line = m_keys[i];
        if (!sameName(keyOf(line), *key))
            continue;
        if (!value) {
            splices.append({line.start, line.end, {}});
        } else if (!replaced) {
            replaced = true;
            const QByteArray body = keyOf(line).toByteArray() + '=' + *value;
            if (QByteArrayView(m_bytes).sliced(line.start, line.bodyEnd - line.start) != body)
                splices.append({line.start, line.bodyEnd, body});
        }
    }
    if (value && !replaced) {
        const qsizetype at = m_sections[found].contentEnd;
        splices.append({at, at,
                        (at == size && lastLineOpen ? m_lineEnding : QByteArray()) + keyBytes + '=' + *value
                            + m_lineEnding});
    }
    return splices;
}

QByteArray ProfileFile::Snapshot::spliced(const QList<Splice> &splices) const
{
    QByteArray result;
    const QByteArrayView bytes(m_bytes);
    qsizetype at = 0;
    for (const Splice &splice : splices) {
        result += bytes.sliced(at, splice.from - at);
        result += splice.with;
        at = splice.to;
    }
    result += bytes.sliced(at);
    return result;
}

// Changes and numbers ---------------------------------------------------------------------

ProfileFile::Change ProfileFile::Change::setText(const QString &section, const QString &key, const QString &text)
{
    return {section, key, Cp1252::fromUnicode(text)};
}

ProfileFile::Change ProfileFile::Change::setNumber(const QString &section, const QString &key, qint64 number)
{
    return {section, key, QByteArray::number(number)};
}

QList<ProfileFile::Change> ProfileFile::numberedListChanges(const QString &section, const QString &stem,
                                                            const QStringList &texts)
{
    QList<Change> changes{Change::removeSection(section)};
    for (qsizetype i = 0; i < texts.size(); ++i)
        changes.append(Change::setText(section, stem + QString::number(i + 1), texts[i]));
    return changes;
}

int ProfileFile::leadingInteger(QByteArrayView text)
{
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

// Reading and writing ---------------------------------------------------------------------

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

ProfileFile::Snapshot ProfileFile::read() const
{
    try {
        return Snapshot::parse(RegularFile::read(m_path, RegularFile::SizeLimit, RegularFile::Links::FollowOwn));
    } catch (const RunTimeError &error) {
        Snapshot none;
        if (error.number() != RunTimeError::FileNotFound)
            none.m_error = error;
        return none;
    }
}

bool ProfileFile::setText(const QString &section, const QString &key, const QString &text)
{
    return write(section, key, Cp1252::fromUnicode(text));
}

bool ProfileFile::fail(const RunTimeError &error, const QString &detail)
{
    m_errorNumber = error.number();
    // The error's own detail names the file already.
    m_error = QString::number(error.number()) + u' ' + error.description();
    if (error.detail().isEmpty())
        m_error += QStringLiteral(": ") + detail;
    else if (!error.description().contains(error.detail()))
        m_error += QStringLiteral(": ") + error.detail();
    return false;
}

bool ProfileFile::write(const QString &section, const std::optional<QString> &key,
                        const std::optional<QByteArray> &value)
{
    return write(QList<Change>{{section, key, value}});
}

bool ProfileFile::allWritable(const QList<Change> &changes)
{
    const RunTimeError invalid(RunTimeError::InvalidArgument);
    for (const Change &change : changes) {
        const QString sectionName = trimmedName(change.section);
        const QByteArray sectionBytes = Cp1252::fromUnicode(sectionName);
        if (sectionName.isEmpty() || unfitForOneLine(sectionBytes) || sectionBytes.contains(']'))
            return fail(invalid, QStringLiteral("invalid section name \"%1\"").arg(change.section));
        if (!change.key)
            continue;
        const QString keyName = trimmedName(*change.key);
        const QByteArray keyBytes = Cp1252::fromUnicode(keyName);
        if (keyName.isEmpty() || unfitForOneLine(keyBytes) || keyBytes.contains('=') || keyBytes.startsWith('[')
            || keyBytes.startsWith(';'))
            return fail(invalid, QStringLiteral("invalid key name \"%1\"").arg(*change.key));
        if (change.value && unfitForOneLine(*change.value))
            return fail(invalid,
                        QStringLiteral("a value of key \"%1\" cannot hold a line break or a NUL").arg(keyName));
    }
    return true;
}

bool ProfileFile::write(const QList<Change> &changes)
{
    m_errorNumber = 0;
    m_error.clear();
    if (!allWritable(changes))
        return false;
    return update([&changes](const Snapshot &) { return changes; });
}

bool ProfileFile::update(const Plan &plan)
{
    m_errorNumber = 0;
    m_error.clear();
    const FileLock lock(m_path);
    if (!lock.isLocked())
        return fail(*lock.error(), FileLock::lockFileOf(m_path));
    QByteArray before;
    try {
        before = RegularFile::read(m_path, RegularFile::SizeLimit, RegularFile::Links::FollowOwn);
    } catch (const RunTimeError &error) {
        if (error.number() != RunTimeError::FileNotFound)
            return fail(error, m_path);
    }
    Snapshot file = Snapshot::parse(std::move(before));
    const QList<Change> changes = plan(file);
    if (!allWritable(changes))
        return false;

    bool changed = false;
    for (const Change &change : changes) {
        const QString sectionName = trimmedName(change.section);
        const std::optional<QString> keyName =
            change.key ? std::optional<QString>(trimmedName(*change.key)) : std::nullopt;
        const QList<Snapshot::Splice> splices =
            file.changes(sectionName, Cp1252::fromUnicode(sectionName), keyName,
                         keyName ? Cp1252::fromUnicode(*keyName) : QByteArray(), change.value);
        if (splices.isEmpty())
            continue;
        QByteArray after = file.spliced(splices);
        if (after.size() > RegularFile::SizeLimit)
            return fail(RunTimeError(RunTimeError::OutOfMemory),
                        QStringLiteral("%1 would grow beyond %2 bytes").arg(m_path).arg(RegularFile::SizeLimit));
        file = Snapshot::parse(std::move(after));
        changed = true;
    }
    if (!changed)
        return true;

    if (const QString why = WholeFile::write(m_path, file.m_bytes); !why.isEmpty())
        return fail(RunTimeError(RunTimeError::PathFileAccess), why);
    return true;
}

} // namespace platform
