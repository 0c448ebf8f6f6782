#pragma once

#include "platform/FileLock.h"
#include "platform/RunTimeError.h"
#include "suite/sitestore/StoreVerdict.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFile;

namespace suite::sitestore {

class DiskBTree;
class FileSpace;
class PositionedFile;
class WorkingCopy;

// The site database's file name; it lives in the install folder (platform::Folders).
inline const QString SiteBaseFileName = QStringLiteral("sitebase32.dat");

// The site database: one record per site, keyed by site name, in the file whose path the
// caller gives. A session opens the file for one command and closes it before the command
// ends. Records are bytes the store does not look into.
//
// Site names are told apart by their first 32 bytes with ASCII letters folded to lower case
// (SiteKey.h): "Lobby" and "LOBBY" are one site. A name holding a NUL byte raises 5.
//
// A reading session holds the file's shared lock and reads the file itself. A changing
// session holds its exclusive lock and works on a copy beside the file, which close() renames
// over the file; a session that failed, or was never closed, leaves the file as it was. A
// replacing session is a changing one that starts from a database without sites, whatever the
// file holds, so that its close leaves only what it stored. A changing or replacing session
// first removes the copies that sessions killed before their close left beside the file. Every
// failure raises platform::RunTimeError: the lock's (70 while another session still holds it
// after the wait), 75 or 76 when the file cannot be opened, 57 with the file's own text
// ("[MAGIC] Bad magic number: ...") when it is damaged or cannot be read or written, 61 when
// it cannot grow any further.
//
// A damaged file is never written: a changing session checks the whole file when it opens it
// (its keys in order, its blocks and free list apart from each other, its records by the
// verdict's record check) and is refused with the damage it finds, unless it is given a
// StoreVerdict that still speaks of the file: then it checks nothing, or, when the verdict
// says the file is damaged, is refused with that damage before it copies the file. A reading
// session given one checks the whole file as visit() goes through it, and notes what it found
// there.
class SiteStore {
public:
    enum class Access { Read, Change, Replace };

    // A missing file reads as a database without sites; a changing or replacing session
    // creates it, and only when there is no file at all at `path`. Another session's lock is
    // waited for up to `lockWait`.
    // `verdict`, when given, outlives the session and is used as said above; a replacing
    // session starts anew and checks nothing.
    SiteStore(const QString &path, Access access,
              std::chrono::milliseconds lockWait = platform::FileLock::DefaultWait, StoreVerdict *verdict = nullptr);
    ~SiteStore();
    SiteStore(const SiteStore &) = delete;
    SiteStore &operator=(const SiteStore &) = delete;

    // The record stored for `name`, followed by the rest of its block: up to 7 bytes of
    // slack, zero when this store wrote them. Nothing when no site has the name.
    std::optional<QByteArray> get(QByteArrayView name) const;

    // The rest change the file and need a changing or replacing session (else they raise 75).

    // Stores a new site; false, and nothing changed, when the name is taken.
    bool insertNew(QByteArrayView name, QByteArrayView record);
    // Stores a site's changed record under its name: in its old block when it fits there with
    // no more slack than above, else in a block of its new size. False when no site has the
    // name.
    bool rewrite(QByteArrayView name, QByteArrayView record);
    // Stores the record of the site `oldName` under `newName` (the same name, or a new one:
    // a rename) in a block of its new size. False, and nothing changed, when no site has
    // `oldName` or another site has `newName`.
    bool replace(QByteArrayView oldName, QByteArrayView newName, QByteArrayView record);
    // False when no site has the name.
    bool remove(QByteArrayView name);

    // Every site in key order: its name as the key holds it (at most 32 bytes) and its record
    // as get() gives it. `each` must not change the store. In a reading session given a verdict
    // the whole file is checked on the way, and `each` checks every record as the verdict's
    // record check would: the first damage found, or a 57 that `each` raises, is noted in the
    // verdict and raised.
    void visit(const std::function<void(const QByteArray &name, const QByteArray &record)> &each) const;

    // In a reading session given a verdict: raises what a changing session of the file would
    // be refused with now, so that a command refuses before it has done anything it would have
    // to take back. That is the damage the verdict notes of the file, or, when it notes nothing
    // of it, the damage a whole check finds, which is noted (as a change's check notes it).
    void checkForChange() const;

    // Ends the session; a changing session puts its copy in the file's place. A session that
    // failed raises its failure again here, and the file stays as it was. Closing twice does
    // nothing the second time.
    void close();

private:
    using Each = std::function<void(const QByteArray &name, const QByteArray &record)>;

    template <typename Step>
    auto guarded(Step &&step) const;
    void noteFailures(const std::function<void()> &step) const;
    void refuseKnownDamage(const std::optional<FileIdentity> &file) const;
    void checkWhole(const Each &each, const StoreVerdict::RecordCheck &checkRecord, bool &inEach) const;
    void requireChange() const;
    qint32 storeRecord(QByteArrayView record);
    void writeRecord(qint32 offset, QByteArrayView record);
    void removeSite(qint32 offset, QByteArrayView name);
    void addSite(QByteArrayView name, QByteArrayView record);
    template <typename Change>
    bool changeSite(QByteArrayView name, Change &&change);
    void release();

    QString m_path;
    StoreVerdict *m_verdict = nullptr;
    std::optional<FileIdentity> m_identity; // of the file the session found
    std::unique_ptr<platform::FileLock> m_lock;
    std::unique_ptr<QFile> m_readFile;
    std::unique_ptr<WorkingCopy> m_copy;
    std::unique_ptr<PositionedFile> m_file;
    std::unique_ptr<FileSpace> m_space;
    std::unique_ptr<DiskBTree> m_tree; // none: a reading session of a file without sites
    mutable std::optional<platform::RunTimeError> m_failure;
    mutable bool m_visiting = false;
    bool m_open = false;
};

} // namespace suite::sitestore
