#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <list>
#include <memory>
#include <unordered_map>

class QFile;

namespace suite::sitestore {

// Reads and writes at given offsets of an open file, never outside it: a read that would pass
// the file's end is a read error, not a short read. Failures raise StoreError.
//
// What it reads it keeps in a cache of pages of the file, so that the reads of one node or
// record, its length word among them, cost the system one read, and the nodes near the root
// none after the first. Writes go to the file at once (Writes::Through), or, for a file no
// other program reads before it is complete, stay in the cache until flush() or until their
// page leaves it (Writes::Back).
class PositionedFile {
public:
    enum class Writes { Through, Back };

    // `file` is open (for reading, or for reading and writing) and outlives this object.
    explicit PositionedFile(QFile &file, Writes writes = Writes::Through);
    ~PositionedFile();
    PositionedFile(const PositionedFile &) = delete;
    PositionedFile &operator=(const PositionedFile &) = delete;

    qint64 size() const { return m_size; }
    bool writesBack() const { return m_writes == Writes::Back; }
    bool isWritable() const;

    QByteArray read(qint64 offset, qint64 length) const;
    qint32 readNumber(qint64 offset) const;
    // The file grows when the write passes its end.
    void write(qint64 offset, QByteArrayView bytes);
    void writeNumber(qint64 offset, qint32 value);
    // Writes what the cache holds back to the file.
    void flush();

private:
    static constexpr qint64 PageSize = 4096;

    struct Page {
        qint64 index;
        QByteArray bytes; // PageSize bytes; beyond the end of the file, zeros
        bool dirty = false;
    };
    using Pages = std::list<Page>; // the most recently used first

    // Where the bytes from `offset` of `length` meet the page `pageIndex`.
    struct Overlap {
        qint64 atPage;  // in the page
        qint64 atBytes; // in the bytes
        qint64 size;
    };
    static Overlap overlap(qint64 pageIndex, qint64 offset, qint64 length);

    void load(qint64 first, qint64 last) const;
    void readInto(char *into, qint64 offset, qint64 length) const;
    void writeRun(qint64 index) const;
    void readRaw(char *into, qint64 offset, qint64 length) const;
    void writeRaw(qint64 offset, QByteArrayView bytes) const;

    QFile &m_file;
    int m_fd;
    Writes m_writes;
    qint64 m_size;
    mutable qint64 m_stored; // the bytes the file itself holds
    mutable qint64 m_lastRead = -2; // the last page read from the file
    mutable Pages m_pages;
    mutable std::unordered_map<qint64, Pages::iterator> m_byIndex;
};

} // namespace suite::sitestore
