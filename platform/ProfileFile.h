#pragma once

#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// A profile file (*.ini, WIN.INI) read and written by the rules of the Windows profile
// functions:
// - "[Section]" lines open sections, "key=value" lines hold values; section and key names
//   are matched without regard to case, and the first match wins;
// - blanks and tabs around names and values are dropped, and a value enclosed in a matching
//   pair of double or single quotes loses them;
// - every read of a missing file, section or key gives the caller's default;
// - the integer value of a key is the number its text begins with;
// - every write takes the file's lock (FileLock), reads the file, changes the lines or
//   sections it names, and replaces the file whole (a temporary file in the same folder, then
//   a rename); all other lines stay byte for byte. Two programs writing at once both keep
//   their changes, and several changes made in one write land together or not at all.
// Values are bytes; the text forms use the Windows-1252 code page, never UTF-8.
// Only a regular file of at most RegularFile::SizeLimit bytes is read; anything else reads
// like an empty file (Snapshot::error() says why) and is not written. A symbolic link in the
// file's place is followed, for reading and writing, only as ProtectedLinks allows.
class ProfileFile {
public:
    // One reading of the file, parsed once, to be asked any number of questions. It keeps the
    // file's bytes and, per section and per key line, a few offsets into them.
    class Snapshot {
    public:
        Snapshot() = default; // an empty file

        // The bytes of a profile file, parsed. Bytes beyond RegularFile::SizeLimit give an
        // empty file with error 7.
        static Snapshot parse(QByteArray bytes);

        QByteArray value(const QString &section, const QString &key, const QByteArray &defaultValue = {}) const;
        QString text(const QString &section, const QString &key, const QString &defaultText = {}) const;

        // What a reader with room for `maxLength` characters gets: the value, or the default,
        // cut to that length.
        QByteArray value(const QString &section, const QString &key, const QByteArray &defaultValue,
                         qsizetype maxLength) const;
        QString text(const QString &section, const QString &key, const QString &defaultText,
                     qsizetype maxLength) const;

        // A numbered list: the texts of the keys "<stem>1", "<stem>2", ... (decimal numbers
        // without leading zeros) up to the first key that is missing or empty; entries after
        // a gap are not part of it. With `maxLength`, each text is cut to that length first.
        QStringList numberedList(const QString &section, const QString &stem) const;
        QStringList numberedList(const QString &section, const QString &stem, qsizetype maxLength) const;

        // The whole number the value begins with (blanks, an optional sign, decimal digits); 0
        // when it begins with none; `defaultValue` when the key is missing or its value is
        // empty. A number beyond the range of int gives the nearest end of the range.
        int integer(const QString &section, const QString &key, int defaultValue = 0) const;

        bool contains(const QString &section, const QString &key) const;
        QStringList sections() const;
        QStringList keys(const QString &section) const;

        struct Entry {
            QString key;
            QByteArray value;
            friend bool operator==(const Entry &, const Entry &) = default;
        };
        // The keys of a section with their values, in the order of the file, each key once
        // (as its first line has it).
        QList<Entry> entries(const QString &section) const;

        // Why the file could not be read: 7 larger than the limit, 75 not a regular file or
        // unreadable. Nothing for a file that was read or is missing.
        const std::optional<RunTimeError> &error() const { return m_error; }

    private:
        friend class ProfileFile;

        struct Section {
            quint32 headerStart;
            quint32 nameAt;
            quint32 nameLength;
            quint32 contentEnd; // just past its last line that is not blank
            quint32 firstKey;   // index in m_keys
        };
        struct KeyLine {
            quint32 start;
            quint32 equals;
            quint32 bodyEnd; // before the line ending
            quint32 end;
        };
        struct Splice {
            qsizetype from;
            qsizetype to;
            QByteArray with;
        };

        qsizetype sectionIndex(const QString &name) const;
        QByteArrayView nameOf(const Section &section) const;
        QByteArrayView keyOf(const KeyLine &line) const;
        QByteArrayView valueOf(const KeyLine &line) const;
        qsizetype keysEnd(qsizetype section) const;
        qsizetype sectionEnd(qsizetype section) const;
        std::optional<QByteArray> find(const QString &section, const QString &key) const;
        // The changes that make the file hold "key=value", in the order of the file.
        QList<Splice> changes(const QString &section, const QByteArray &sectionBytes, const std::optional<QString> &key,
                              const QByteArray &keyBytes, const std::optional<QByteArray> &value) const;

        QStringList list(const QString &section, const QString &stem, qsizetype maxLength) const;
        QByteArray spliced(const QList<Splice> &splices) const;

        QByteArray m_bytes;
        QList<Section> m_sections;
        QList<KeyLine> m_keys;
        QByteArray m_lineEnding; // that of the first line which has one
        std::optional<RunTimeError> m_error;
    };

    // One change of a write: "key=value". A null `value` deletes the key, a null `key` the
    // whole section (every copy of it).
    struct Change {
        QString section;
        std::optional<QString> key;
        std::optional<QByteArray> value;

        static Change set(const QString &section, const QString &key, const QByteArray &value)
        {
            return {section, key, value};
        }
        static Change setText(const QString &section, const QString &key, const QString &text);
        // The number as decimal text.
        static Change setNumber(const QString &section, const QString &key, qint64 number);
        static Change removeKey(const QString &section, const QString &key) { return {section, key, std::nullopt}; }
        static Change removeSection(const QString &section) { return {section, std::nullopt, std::nullopt}; }
    };

    // The changes that write a numbered list whole: the section deleted, then the keys
    // "<stem>1" to "<stem>n" with the texts in the order given.
    static QList<Change> numberedListChanges(const QString &section, const QString &stem, const QStringList &texts);

    // The number a text begins with, as integer() reads a value: blanks, an optional sign,
    // decimal digits; 0 when it begins with none; clamped to the range of int.
    static int leadingInteger(QByteArrayView text);

    explicit ProfileFile(QString path);

    // A file of the Windows folder, by name. An existing file whose name differs only in
    // case ("win.ini" for "WIN.INI") is the one used, as on Windows.
    static ProfileFile inWindowsFolder(const QString &name);
    static ProfileFile winIni() { return inWindowsFolder(QStringLiteral("WIN.INI")); }

    const QString &path() const { return m_path; }

    // Reads and parses the file as it is now; a missing file gives an empty one.
    Snapshot read() const;

    // One question each, each reading the file (ask a Snapshot for several).
    QByteArray value(const QString &section, const QString &key, const QByteArray &defaultValue = {}) const
    {
        return read().value(section, key, defaultValue);
    }
    QString text(const QString &section, const QString &key, const QString &defaultText = {}) const
    {
        return read().text(section, key, defaultText);
    }
    int integer(const QString &section, const QString &key, int defaultValue = 0) const
    {
        return read().integer(section, key, defaultValue);
    }
    bool contains(const QString &section, const QString &key) const { return read().contains(section, key); }
    QStringList sections() const { return read().sections(); }
    QStringList keys(const QString &section) const { return read().keys(section); }
    QStringList numberedList(const QString &section, const QString &stem) const
    {
        return read().numberedList(section, stem);
    }

    // Writes "key=value", creating the section (at the end of the file) and the file when
    // missing. A null `value` deletes the key; a null `key` deletes the whole section.
    // False when the names or the value cannot be written as one line (a line break or a NUL,
    // a "=" in a key, a "]" in a section name, empty names: error 5), when the lock stays
    // taken by another program (70), when the file is not one that is read (7, 75) or when
    // it could not be replaced; the file is then left as it was, and errorNumber() and
    // errorString() say why.
    bool write(const QString &section, const std::optional<QString> &key, const std::optional<QByteArray> &value);

    bool setValue(const QString &section, const QString &key, const QByteArray &value)
    {
        return write(section, key, value);
    }
    bool setText(const QString &section, const QString &key, const QString &text);
    bool removeKey(const QString &section, const QString &key) { return write(section, key, std::nullopt); }
    bool removeSection(const QString &section) { return write(section, std::nullopt, std::nullopt); }

    // Makes the changes in order, in one write: all of them or, when one cannot be made, none
    // (with the same errors as above). A write that would make the file larger than
    // RegularFile::SizeLimit, so that it would no longer be read, is refused with error 7.
    bool write(const QList<Change> &changes);

    // A read-modify-write: under the lock, `plan` is given the file as it is now and returns
    // the changes to make, which are made as by write(). An empty list writes nothing.
    using Plan = std::function<QList<Change>(const Snapshot &current)>;
    bool update(const Plan &plan);

    int errorNumber() const { return m_errorNumber; }
    const QString &errorString() const { return m_error; }

private:
    bool fail(const RunTimeError &error, const QString &detail);
    bool allWritable(const QList<Change> &changes);

    QString m_path;
    int m_errorNumber = 0;
    QString m_error;
};

} // namespace platform
