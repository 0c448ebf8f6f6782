#include "suite/sitestore/PositionedFile.h"

#include "suite/sitestore/StoreError.h"
#include "suite/sitestore/StoredNumber.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace suite::sitestore {

namespace {

// 8 MB of pages: the upper levels of any tree and the pages a visit is going through.
constexpr std::size_t CachedPages = 2048;
// Reads running on from the last one read also take this many pages after what they ask for.
constexpr qint64 ReadAhead = 7;
// Larger reads and writes go to the file directly, past the cache.
constexpr qint64 DirectSize = 256 * 1024;
// Dirty pages that follow each other are written together, this many at most.
constexpr std::size_t RunPages = 64;

} // namespace

PositionedFile::Overlap PositionedFile::overlap(qint64 pageIndex, qint64 offset, qint64 length)
{
    const qint64 start = std::max(offset, pageIndex * PageSize);
    const qint64 end = std::min(offset + length, (pageIndex + 1) * PageSize);
    return {start - pageIndex * PageSize, start - offset, end - start};
}

PositionedFile::PositionedFile(QFile &file, Writes writes)
    : m_file(file), m_fd(file.handle()), m_writes(writes), m_size(file.size()), m_stored(m_size)
{
}

// Pages not flushed are left out of the file: a file written back is the caller's to flush.
PositionedFile::~PositionedFile() = default;

bool PositionedFile::isWritable() const
{
    return m_file.isWritable();
}

void PositionedFile::readRaw(char *into, qint64 offset, qint64 length) const
{
    qint64 got = 0;
    while (got < length) {
        const ssize_t part = ::pread(m_fd, into + got, size_t(length - got), off_t(offset + got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            StoreError::readError();
        got += part;
    }
}

void PositionedFile::writeRaw(qint64 offset, QByteArrayView bytes) const
{
    qint64 put = 0;
    while (put < bytes.size()) {
        const ssize_t part = ::pwrite(m_fd, bytes.data() + put, size_t(bytes.size() - put), off_t(offset + put));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            StoreError::writeError();
        put += part;
    }
    m_stored = std::max(m_stored, offset + bytes.size());
}

// Writes the dirty page `index` with the dirty pages that follow it in the file, in one go.
void PositionedFile::writeRun(qint64 index) const
{
    std::vector<Page *> run;
    for (auto cached = m_byIndex.find(index); cached != m_byIndex.end() && cached->second->dirty && run.size() < RunPages;
         cached = m_byIndex.find(index + qint64(run.size())))
        run.push_back(&*cached->second);
    const qint64 start = index * PageSize;
    QByteArray bytes;
    bytes.reserve(qsizetype(run.size()) * PageSize);
    for (const Page *page : run)
        bytes.append(page->bytes);
    bytes.truncate(qsizetype(std::min<qint64>(bytes.size(), m_size - start)));
    writeRaw(start, bytes);
    for (Page *page : run)
        page->dirty = false;
}

// The pages from `first` to `last` in the cache, the most recently used; the missing ones
// read in one go, with the pages after them when the reads run on through the file.
void PositionedFile::load(qint64 first, qint64 last) const
{
    qint64 from = -1;
    qint64 to = -1;
    for (qint64 index = first; index <= last; ++index) {
        if (!m_byIndex.count(index)) {
            if (from < 0)
                from = index;
            to = index;
        }
    }
    if (from >= 0) {
        if (from == m_lastRead + 1) {
            for (qint64 ahead = 0; ahead < ReadAhead && (to + 1) * PageSize < m_stored && !m_byIndex.count(to + 1); ++ahead)
                ++to;
        }
        const qint64 start = from * PageSize;
        QByteArray run((to - from + 1) * PageSize, '\0');
        const qint64 stored = std::clamp<qint64>(m_stored - start, 0, run.size());
        readRaw(run.data(), start, stored);
        for (qint64 index = from; index <= to; ++index) {
            if (m_byIndex.count(index))
                continue;
            m_pages.push_front({index, run.mid((index - from) * PageSize, PageSize)});
            m_byIndex.emplace(index, m_pages.begin());
        }
        m_lastRead = to;
    }
    for (qint64 index = last; index >= first; --index)
        m_pages.splice(m_pages.begin(), m_pages, m_byIndex.at(index));
    while (m_pages.size() > CachedPages) {
        const Page &oldest = m_pages.back();
        if (oldest.dirty)
            writeRun(oldest.index);
        m_byIndex.erase(oldest.index);
        m_pages.pop_back();
    }
}

QByteArray PositionedFile::read(qint64 offset, qint64 length) const
{
    if (offset < 0 || length < 0 || length > m_size || offset > m_size - length)
        StoreError::readError();
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    readInto(bytes.data(), offset, length);
    return bytes;
}

// `length` bytes from `offset`, which the caller has checked lie inside the file.
void PositionedFile::readInto(char *into, qint64 offset, qint64 length) const
{
    if (length == 0)
        return;
    const qint64 first = offset / PageSize;
    const qint64 last = (offset + length - 1) / PageSize;
    if (length > DirectSize) {
        // What the file does not hold yet is in the cache; what the cache holds is the newest.
        const qint64 stored = std::clamp<qint64>(m_stored - offset, 0, length);
        readRaw(into, offset, stored);
        std::memset(into + stored, 0, size_t(length - stored));
        for (const Page &page : m_pages) {
            if (page.index < first || page.index > last)
                continue;
            const Overlap shared = overlap(page.index, offset, length);
            std::memcpy(into + shared.atBytes, page.bytes.constData() + shared.atPage, size_t(shared.size));
        }
        return;
    }
    load(first, last);
    for (qint64 index = first; index <= last; ++index) {
        const Overlap shared = overlap(index, offset, length);
        std::memcpy(into + shared.atBytes, m_byIndex.at(index)->bytes.constData() + shared.atPage, size_t(shared.size));
    }
}

qint32 PositionedFile::readNumber(qint64 offset) const
{
    if (offset < 0 || offset > m_size - 4)
        StoreError::readError();
    char bytes[4];
    readInto(bytes, offset, 4);
    return qFromLittleEndian<qint32>(bytes);
}

void PositionedFile::write(qint64 offset, QByteArrayView bytes)
{
    if (!m_file.isWritable())
        StoreError::writeError();
    if (offset < 0)
        StoreError::seekError();
    if (bytes.isEmpty())
        return;
    const qint64 first = offset / PageSize;
    const qint64 last = (offset + bytes.size() - 1) / PageSize;
    const bool direct = m_writes == Writes::Through || bytes.size() > DirectSize;
    if (direct)
        writeRaw(offset, bytes);
    m_size = std::max(m_size, offset + bytes.size());
    if (!direct)
        load(first, last);
    for (qint64 index = first; index <= last; ++index) {
        const auto cached = m_byIndex.find(index);
        if (cached == m_byIndex.end())
            continue;
        Page &page = *cached->second;
        const Overlap shared = overlap(index, offset, bytes.size());
        std::memcpy(page.bytes.data() + shared.atPage, bytes.data() + shared.atBytes, size_t(shared.size));
        page.dirty = page.dirty || !direct;
    }
}

void PositionedFile::writeNumber(qint64 offset, qint32 value)
{
    write(offset, numberBytes(value));
}

void PositionedFile::flush()
{
    std::vector<Page *> dirty;
    for (Page &page : m_pages) {
        if (page.dirty)
            dirty.push_back(&page);
    }
    std::sort(dirty.begin(), dirty.end(), [](const Page *a, const Page *b) { return a->index < b->index; });
    for (const Page *page : dirty) {
        if (page->dirty)
            writeRun(page->index);
    }
}

} // namespace suite::sitestore
