#include "suite/sitestore/SiteStore.h"

#include "platform/FileLock.h"
#include "suite/sitestore/BlockSpans.h"
#include "suite/sitestore/DiskBTree.h"
#include "suite/sitestore/ExistingFile.h"
#include "suite/sitestore/FileSpace.h"
#include "suite/sitestore/PositionedFile.h"
#include "suite/sitestore/SiteKey.h"
#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/TreeShape.h"
#include "suite/sitestore/WorkingCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace suite::sitestore {

using platform::FileLock;
using platform::RunTimeError;

namespace {

// What a block holds after its record: the rounding up to words and the 4 bytes of a free
// block taken whole.
constexpr qint64 MaxSlack = 7;

// A NUL byte would end the stored key early and file the site under a shorter name.
void checkName(QByteArrayView name)
{
    if (name.contains('\0'))
        platform::raise(RunTimeError::InvalidArgument);
}

} // namespace

SiteStore::SiteStore(const QString &path, Access access, std::chrono::milliseconds lockWait, StoreVerdict *verdict)
    : m_path(path), m_verdict(access == Access::Replace ? nullptr : verdict)
{
    const bool change = access != Access::Read;
    m_lock = std::make_unique<FileLock>(path, change ? FileLock::Mode::Exclusive : FileLock::Mode::Shared, lockWait);
    if (!m_lock->isLocked()) {
        // No folder, so no file: nothing to read.
        if (!change && m_lock->error()->number() == RunTimeError::PathNotFound && !QFileInfo::exists(path)) {
            m_open = true;
            return;
        }
        throw *m_lock->error();
    }
    if (change) {
        // A damaged file known as such is refused before it is copied.
        if (access == Access::Change)
            refuseKnownDamage(FileIdentity::ofPath(path));
        WorkingCopy::removeLeftovers(path);
        m_copy = std::make_unique<WorkingCopy>(
            path, access == Access::Replace ? WorkingCopy::Start::Empty : WorkingCopy::Start::Copy);
        m_identity = m_copy->original();
        // No other program reads the copy before the close: what is written waits in the cache.
        m_file = std::make_unique<PositionedFile>(m_copy->file(), PositionedFile::Writes::Back);
    } else {
        m_readFile = std::make_unique<QFile>();
        if (ExistingFile::openForReading(path, *m_readFile) && m_readFile->size() > 0) {
            m_identity = FileIdentity::ofOpenFile(m_readFile->handle());
            m_file = std::make_unique<PositionedFile>(*m_readFile);
        }
    }
    // The file copied is the one looked at; it is refused as well when it is known as damaged.
    const bool noted = m_verdict && m_verdict->holdsFor(m_identity);
    if (access == Access::Change)
        refuseKnownDamage(m_identity);
    if (m_file) {
        noteFailures([&] {
            m_space = std::make_unique<FileSpace>(*m_file);
            m_tree = std::make_unique<DiskBTree>(*m_space, SiteTreeShape, change);
            if (access == Access::Change && !noted) {
                const qint64 checkedFrom = StoreVerdict::now();
                bool inEach = false;
                checkWhole({}, m_verdict ? m_verdict->recordCheck() : StoreVerdict::RecordCheck(), inEach);
                if (m_verdict)
                    m_verdict->noteSound(m_identity, checkedFrom);
            }
        });
    }
    m_open = true;
}

void SiteStore::refuseKnownDamage(const std::optional<FileIdentity> &file) const
{
    if (m_verdict && m_verdict->holdsFor(file) && m_verdict->damage())
        throw *m_verdict->damage();
}

// Runs `step`; a failure that says the file is damaged is noted in the verdict.
void SiteStore::noteFailures(const std::function<void()> &step) const
{
    try {
        step();
    } catch (const RunTimeError &error) {
        if (m_verdict)
            m_verdict->noteFailure(m_identity, error);
        throw;
    }
}

// Every site to `each` in key order, the whole file checked on the way: its keys ascending, each
// record passing `checkRecord`, and the info block, the nodes, the records, the free-list pages
// and the free blocks apart from each other. `inEach` is set while `each` runs.
void SiteStore::checkWhole(const Each &each, const StoreVerdict::RecordCheck &checkRecord, bool &inEach) const
{
    constexpr qint32 LengthWordSize = 4;
    BlockSpans blocks;
    // The records, and a node for every ten of them at most: as many as the key count says, and
    // no more than the file has room for, should the count be damaged.
    blocks.reserve(std::min<qint64>(qint64(std::max(m_tree->count(), 0)) * 11 / 10 + 16, m_space->endOffset() / 8));
    const auto addBlock = [&](qint32 dataOffset, qint32 dataSize, BlockSpans::Kind kind) {
        blocks.add(dataOffset - LengthWordSize, dataSize + LengthWordSize, kind);
    };
    const auto add = [&](qint32 dataOffset, BlockSpans::Kind kind) {
        const qint32 dataSize = m_space->dataSizeAt(dataOffset);
        addBlock(dataOffset, dataSize, kind);
        return dataSize;
    };
    if (m_space->startOffset() != FileSpace::NoOffset)
        add(m_space->startOffset(), BlockSpans::Kind::TreeInfo);
    m_tree->applyChecked(
        [&](const DiskBTree::Entry &entry) {
            const qint32 dataSize = add(entry.value, BlockSpans::Kind::Record);
            if (!checkRecord && !each)
                return;
            const QByteArray record = m_space->readAllData(entry.value, dataSize);
            if (checkRecord)
                checkRecord(entry.key, record);
            if (each) {
                inEach = true;
                each(entry.key, record);
                inEach = false;
            }
        },
        [&](qint32 node, qint32 dataSize) { addBlock(node, dataSize, BlockSpans::Kind::TreeNode); });
    for (const FreeListPage &page : m_space->freeListPages()) {
        if (page.offset != FreeList::FirstPageOffset)
            blocks.add(page.offset, m_space->layout().pageSize, BlockSpans::Kind::FreeListPage);
        for (const FreeBlock &block : page.blocks)
            blocks.add(block.offset, block.size, BlockSpans::Kind::FreeBlock);
    }
    blocks.checkApart();
}

SiteStore::~SiteStore()
{
    release();
}

void SiteStore::release()
{
    m_tree.reset();
    m_space.reset();
    m_file.reset();
    m_copy.reset();
    m_readFile.reset();
    m_lock.reset();
}

// Runs one step of the session. In a changing session the first failure stays with it: every
// later step, and close(), raises it again, so that nothing half-done is committed.
template <typename Step>
auto SiteStore::guarded(Step &&step) const
{
    if (!m_open)
        platform::raise(RunTimeError::PathFileAccess);
    if (m_failure)
        throw *m_failure;
    try {
        return step();
    } catch (const RunTimeError &error) {
        if (m_copy)
            m_failure = error;
        throw;
    } catch (...) {
        if (m_copy)
            m_failure = RunTimeError(RunTimeError::DeviceIoError);
        throw;
    }
}

void SiteStore::requireChange() const
{
    if (m_visiting)
        platform::raise(RunTimeError::InvalidArgument);
    if (m_open && !m_copy)
        platform::raise(RunTimeError::PathFileAccess);
}

std::optional<QByteArray> SiteStore::get(QByteArrayView name) const
{
    checkName(name);
    return guarded([&]() -> std::optional<QByteArray> {
        const std::optional<DiskBTree::Entry> entry = m_tree ? m_tree->find(name) : std::nullopt;
        if (!entry)
            return std::nullopt;
        return m_space->readAllData(entry->value);
    });
}

// The slack after the record is cleared, so that no bytes of an earlier record stay behind it.
void SiteStore::writeRecord(qint32 offset, QByteArrayView record)
{
    QByteArray block = record.toByteArray();
    block.resize(m_space->dataSizeAt(offset), '\0');
    m_space->writeData(offset, block);
}

qint32 SiteStore::storeRecord(QByteArrayView record)
{
    const qint32 offset = m_space->allocate(record.size());
    writeRecord(offset, record);
    return offset;
}

// Frees the site's block and removes its key; the site was just found.
void SiteStore::removeSite(qint32 offset, QByteArrayView name)
{
    m_space->deallocate(offset);
    if (!m_tree->remove(name))
        StoreError::damaged(QStringLiteral("its tree lost a key it had just found"));
}

// Stores the record in a new block and the key with it; the name is free.
void SiteStore::addSite(QByteArrayView name, QByteArrayView record)
{
    if (!m_tree->insert(name, storeRecord(record)))
        StoreError::damaged(QStringLiteral("its tree did not take a new key"));
}

bool SiteStore::insertNew(QByteArrayView name, QByteArrayView record)
{
    checkName(name);
    requireChange();
    // The record is stored once the tree has found the name free, so that a name taken takes
    // no space.
    return guarded([&] { return m_tree->insert(name, [&] { return storeRecord(record); }); });
}

// Runs `change` on the site found by `name`; false when no site has the name.
template <typename Change>
bool SiteStore::changeSite(QByteArrayView name, Change &&change)
{
    checkName(name);
    requireChange();
    return guarded([&] {
        const std::optional<DiskBTree::Entry> entry = m_tree->find(name);
        return entry && change(*entry);
    });
}

bool SiteStore::rewrite(QByteArrayView name, QByteArrayView record)
{
    return changeSite(name, [&](const DiskBTree::Entry &site) {
        // Written in place, a record that grew would run into the next block, and one that
        // shrank would leave more after it than the slack get() promises.
        const qint64 room = m_space->dataSizeAt(site.value);
        if (record.size() <= room && room - record.size() <= MaxSlack) {
            writeRecord(site.value, record);
        } else {
            // Freed before the new block is taken, so the old space may serve again; the key
            // keeps its letters.
            removeSite(site.value, name);
            addSite(site.key, record);
        }
        return true;
    });
}

bool SiteStore::replace(QByteArrayView oldName, QByteArrayView newName, QByteArrayView record)
{
    checkName(newName);
    return changeSite(oldName, [&](const DiskBTree::Entry &site) {
        if (compareSiteKeys(oldName, newName, m_tree->shape().keyLength) != 0 && m_tree->find(newName))
            return false;
        removeSite(site.value, oldName);
        addSite(newName, record);
        return true;
    });
}

bool SiteStore::remove(QByteArrayView name)
{
    return changeSite(name, [&](const DiskBTree::Entry &site) {
        removeSite(site.value, name);
        return true;
    });
}

void SiteStore::checkForChange() const
{
    guarded([&] {
        if (!m_verdict || m_copy)
            platform::raise(RunTimeError::InvalidArgument);
        refuseKnownDamage(m_identity);
        if (!m_tree || m_verdict->holdsFor(m_identity))
            return;
        const qint64 checkedFrom = StoreVerdict::now();
        bool inEach = false;
        noteFailures([&] { checkWhole({}, m_verdict->recordCheck(), inEach); });
        m_verdict->noteSound(m_identity, checkedFrom);
    });
}

void SiteStore::visit(const std::function<void(const QByteArray &, const QByteArray &)> &each) const
{
    bool inEach = false;
    try {
        guarded([&] {
            if (!m_tree)
                return;
            m_visiting = true;
            const auto done = qScopeGuard([this] { m_visiting = false; });
            if (m_verdict && !m_copy) {
                // `each` reads every record whole: what it raises for one is the record's damage.
                const qint64 checkedFrom = StoreVerdict::now();
                try {
                    checkWhole(each, {}, inEach);
                } catch (const RunTimeError &error) {
                    m_verdict->noteFailure(m_identity, error);
                    throw;
                }
                m_verdict->noteSound(m_identity, checkedFrom);
                return;
            }
            m_tree->apply([&](const DiskBTree::Entry &entry) {
                const QByteArray record = m_space->readAllData(entry.value);
                inEach = true;
                each(entry.key, record);
                inEach = false;
            });
        });
    } catch (...) {
        // What the caller's function raised says nothing about the store, which it cannot
        // have changed.
        if (inEach)
            m_failure.reset();
        throw;
    }
}

void SiteStore::close()
{
    if (!m_open)
        return;
    m_open = false;
    const auto released = qScopeGuard([this] { release(); });
    if (m_failure)
        throw *m_failure;
    if (m_copy) {
        m_tree->flush();
        m_tree.reset();
        m_space.reset();
        m_file->flush();
        m_file.reset();
        m_copy->commit();
        // What this session wrote is sound: the next change need not check it again.
        if (m_verdict)
            m_verdict->noteWritten(FileIdentity::ofPath(m_path));
    }
}

} // namespace suite::sitestore
