#pragma once

#include "platform/RunTimeError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace suite::sitestore {

// The file a path led to at one moment, told apart from any file put in its place since.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;

    // Nothing when the file cannot be looked at.
    static std::optional<FileIdentity> ofOpenFile(int fd);
    static std::optional<FileIdentity> ofPath(const QString &path);

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// What the last whole check of a site database found, and in which file. A program keeps one
// across its sessions of the database (SiteStore): a reading session's visit() checks the
// whole file on its way, the caller's function each record, and notes what it found; a
// changing session that finds the file still the one noted goes by the note instead of checking
// the file again (with the record check below), and is refused with the damage when the note
// says the file is damaged; the file a changing session leaves is noted as sound.
class StoreVerdict {
public:
    // Raises, as the store does for a damaged file (57), when `record` cannot be the record
    // of the key `key`; none: records are not looked into.
    using RecordCheck = std::function<void(const QByteArray &key, QByteArrayView record)>;

    explicit StoreVerdict(RecordCheck checkRecord = {}) : m_checkRecord(std::move(checkRecord)) {}

    const RecordCheck &recordCheck() const { return m_checkRecord; }

    // Whether the note is about `file`: the file a session found at the path.
    bool holdsFor(const std::optional<FileIdentity> &file) const { return file && m_file == file; }
    // The damage noted; none when the file noted was sound.
    const std::optional<platform::RunTimeError> &damage() const { return m_damage; }

    // `file` was found sound by a check that began at `checkedFrom` (nanoseconds since the
    // epoch). A file changed shortly before may have changed again since without its times
    // showing it, their clock being coarse: it is not noted as sound.
    void noteSound(const std::optional<FileIdentity> &file, qint64 checkedFrom);
    // `file` is what a changing session wrote.
    void noteWritten(const std::optional<FileIdentity> &file);
    // The failure `error` of a session on `file`: noted when it says the file is damaged.
    void noteFailure(const std::optional<FileIdentity> &file, const platform::RunTimeError &error);

    // Now, as noteSound takes it.
    static qint64 now();

private:
    RecordCheck m_checkRecord;
    std::optional<FileIdentity> m_file;
    std::optional<platform::RunTimeError> m_damage;
};

} // namespace suite::sitestore
