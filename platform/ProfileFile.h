#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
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
// - every write reads the file, changes the one line or section, and replaces the file whole
//   (a temporary file in the same folder, then a rename); all other lines stay byte for byte.
// Values are bytes; the text forms use the Windows-1252 code page, never UTF-8.
// The file is read afresh for every call, so several programs may share it.
class ProfileFile {
public:
    explicit ProfileFile(QString path);

    // A file of the Windows folder, by name. An existing file whose name differs only in
    // case ("win.ini" for "WIN.INI") is the one used, as on Windows.
    static ProfileFile inWindowsFolder(const QString &name);
    static ProfileFile winIni() { return inWindowsFolder(QStringLiteral("WIN.INI")); }

    const QString &path() const { return m_path; }

    QByteArray value(const QString &section, const QString &key, const QByteArray &defaultValue = {}) const;
    QString text(const QString &section, const QString &key, const QString &defaultText = {}) const;

    // The whole number the value begins with (blanks, an optional sign, decimal digits); 0 when
    // it begins with none; `defaultValue` when the key is missing or its value is empty.
    // A number beyond the range of int gives the nearest end of the range.
    int integer(const QString &section, const QString &key, int defaultValue = 0) const;

    bool contains(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // Writes "key=value", creating the section (at the end of the file) and the file when
    // missing. A null `value` deletes the key; a null `key` deletes the whole section.
    // False when the names or the value cannot be written as one line (a line break, a "="
    // in a key, a "]" in a section name, empty names) or the file could not be replaced;
    // the file is then left as it was and errorString() says why.
    bool write(const QString &section, const std::optional<QString> &key, const std::optional<QByteArray> &value);

    bool setValue(const QString &section, const QString &key, const QByteArray &value)
    {
        return write(section, key, value);
    }
    bool setText(const QString &section, const QString &key, const QString &text);
    bool removeKey(const QString &section, const QString &key) { return write(section, key, std::nullopt); }
    bool removeSection(const QString &section) { return write(section, std::nullopt, std::nullopt); }

    const QString &errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
};

} // namespace platform
