#pragma once

// Reads a site database file from its bytes alone, without the store's classes, and checks
// what must hold of every file the store leaves: the free-list ring, the tree's shape and
// order, the key count, and that the blocks in use and the free blocks tile the file from the
// first block to the end offset with nothing lost and nothing used twice.

#include "SiteBaseBytes.h"

#include "suite/sitestore/SiteKey.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace sitebase {

struct Site {
    QByteArray name;
    qint32 offset;
};

struct Check {
    QString problem;    // empty when the file is sound
    QList<Site> sites;  // in key order
    QList<qint32> pages; // the ring, from 12
    qint32 freeBlocks = 0;
    qint32 treeDepth = 0;
};

class Checker {
public:
    // What the blocks in use are: only the caller knows (Space); the info block and the nodes,
    // the values being mere numbers (Tree); those and the records the values lead to (Store).
    enum class Blocks { Space, Tree, Store };

    Checker(QByteArray bytes, Blocks blocks) : m_bytes(std::move(bytes)), m_blocks(blocks) {}

    Check run()
    {
        if (const std::optional<QString> problem = check())
            m_result.problem = *problem;
        return m_result;
    }

private:
    struct Span {
        qint64 start;
        qint64 size;
        QString what;
    };

    bool inFile(qint64 at, qint64 size) const { return at >= 0 && size >= 0 && at + size <= m_bytes.size(); }

    std::optional<QString> check()
    {
        if (!inFile(0, 280))
            return QStringLiteral("shorter than header and first page");
        const qint32 start = numberIn(m_bytes, 0);
        m_end = numberIn(m_bytes, 4);
        if (numberIn(m_bytes, 8) != 268)
            return QStringLiteral("page size %1").arg(numberIn(m_bytes, 8));
        if (m_end > m_bytes.size())
            return QStringLiteral("end %1 past the file's %2 bytes").arg(m_end).arg(m_bytes.size());
        if (auto problem = checkRing())
            return problem;
        if (start == -1)
            return tile();
        if (auto problem = block(start, 40, QStringLiteral("info block")))
            return problem;
        if (numberIn(m_bytes, start + 8) != 512 || numberIn(m_bytes, start + 16) != 32 || numberIn(m_bytes, start + 20) != 10
            || numberIn(m_bytes, start + 24) != 10)
            return QStringLiteral("info block is not version 512 with 32, 10, 10");
        const qint32 root = numberIn(m_bytes, start);
        if (root != -1) {
            int leafDepth = -1;
            if (auto problem = node(root, true, 1, leafDepth))
                return problem;
            m_result.treeDepth = leafDepth;
        }
        for (qsizetype i = 1; i < m_result.sites.size(); ++i) {
            if (suite::sitestore::compareSiteKeys(m_result.sites[i - 1].name, m_result.sites[i].name) >= 0)
                return QStringLiteral("keys out of order: %1, %2")
                    .arg(QString::fromLatin1(m_result.sites[i - 1].name), QString::fromLatin1(m_result.sites[i].name));
        }
        if (numberIn(m_bytes, start + 12) != m_result.sites.size())
            return QStringLiteral("count %1 for %2 keys").arg(numberIn(m_bytes, start + 12)).arg(m_result.sites.size());
        for (const Site &site : m_result.sites) {
            if (m_blocks != Blocks::Store)
                break;
            if (!inFile(site.offset - 4, 4))
                return QStringLiteral("record of %1 outside the file").arg(QString::fromLatin1(site.name));
            if (auto problem = block(site.offset, 0, QStringLiteral("record of ") + QString::fromLatin1(site.name)))
                return problem;
        }
        return tile();
    }

    std::optional<QString> checkRing()
    {
        qint32 page = 12;
        do {
            if (m_result.pages.contains(page) || !inFile(page, 268))
                return QStringLiteral("ring goes wrong at %1").arg(page);
            m_result.pages.append(page);
            if (page != 12)
                m_spans.append({page, 268, QStringLiteral("page")});
            if (qFromLittleEndian<quint16>(m_bytes.constData() + page) != 0x1235)
                return QStringLiteral("page at %1 without magic").arg(page);
            const qint32 count = numberIn(m_bytes, page + 260);
            if (count < 0 || count > 32 || (count == 0 && page != 12) || (count == 0 && numberIn(m_bytes, page + 264) != 12))
                return QStringLiteral("page at %1 counts %2").arg(page).arg(count);
            qint64 previousEnd = 0;
            for (qint32 i = 0; i < count; ++i) {
                const qint32 offset = numberIn(m_bytes, page + 4 + 4 * i);
                const qint32 size = numberIn(m_bytes, page + 132 + 4 * i);
                if (offset <= previousEnd && i > 0)
                    return QStringLiteral("page at %1 not ascending or not joined at %2").arg(page).arg(offset);
                m_spans.append({offset, size, QStringLiteral("free block")});
                previousEnd = qint64(offset) + size;
                ++m_result.freeBlocks;
            }
            page = numberIn(m_bytes, page + 264);
        } while (page != 12);
        return std::nullopt;
    }

    // A block in use, its data at `offset`, holding at least `dataSize` bytes.
    std::optional<QString> block(qint32 offset, qint32 dataSize, const QString &what)
    {
        if (!inFile(offset - 4, 4))
            return what + QStringLiteral(" outside the file");
        const qint32 length = numberIn(m_bytes, offset - 4);
        if (length < dataSize + 4 || length % 4 != 0)
            return what + QStringLiteral(" has length %1").arg(length);
        m_spans.append({offset - 4, length, what});
        return std::nullopt;
    }

    std::optional<QString> node(qint32 offset, bool isRoot, int depth, int &leafDepth)
    {
        if (depth > 40)
            return QStringLiteral("tree too deep");
        if (auto problem = block(offset, 808, QStringLiteral("node %1").arg(offset)))
            return problem;
        if (!inFile(offset, 808))
            return QStringLiteral("node %1 cut").arg(offset);
        const qint32 count = numberIn(m_bytes, offset);
        if (count > 20 || count < (isRoot ? 1 : 10))
            return QStringLiteral("node %1 holds %2 keys").arg(offset).arg(count);
        const bool leaf = numberIn(m_bytes, offset + 4) == -1;
        for (qint32 i = 0; i <= 20; ++i) {
            const qint32 child = numberIn(m_bytes, offset + 4 + 4 * i);
            if ((i > count || leaf) != (child == -1))
                return QStringLiteral("node %1 child %2 is %3").arg(offset).arg(i).arg(child);
        }
        if (leaf) {
            if (leafDepth != -1 && leafDepth != depth)
                return QStringLiteral("leaves at depths %1 and %2").arg(leafDepth).arg(depth);
            leafDepth = depth;
        }
        for (qint32 i = 0; i <= count; ++i) {
            if (!leaf) {
                if (auto problem = node(numberIn(m_bytes, offset + 4 + 4 * i), false, depth + 1, leafDepth))
                    return problem;
            }
            if (i < count) {
                QByteArray key = m_bytes.mid(offset + 168 + 32 * i, 32);
                if (const qsizetype nul = key.indexOf('\0'); nul >= 0) {
                    if (key.mid(nul).count('\0') != key.size() - nul)
                        return QStringLiteral("key padding of node %1 not NUL").arg(offset);
                    key.truncate(nul);
                }
                m_result.sites.append({key, numberIn(m_bytes, offset + 88 + 4 * i)});
            }
        }
        return std::nullopt;
    }

    // From the first block on, every byte up to the end offset belongs to one free block, one
    // page or one block in use, each found from the one before by its size; what the tree
    // refers to must be such blocks in use, and unless the caller keeps blocks of its own,
    // nothing else may be.
    std::optional<QString> tile()
    {
        QMap<qint64, Span> known;
        for (const Span &span : std::as_const(m_spans)) {
            if (known.contains(span.start))
                return QStringLiteral("%1 and %2 both at %3").arg(known[span.start].what, span.what).arg(span.start);
            known.insert(span.start, span);
        }
        QSet<qint64> walked;
        qint64 at = 280;
        while (at < m_end) {
            const auto found = known.constFind(at);
            if (found != known.cend() && found->what != QStringLiteral("free block") && found->what != QStringLiteral("page"))
                walked.insert(at);
            const qint64 size = found != known.cend() ? found->size : (inFile(at, 4) ? numberIn(m_bytes, at) : 0);
            if (found == known.cend()) {
                if (m_blocks != Blocks::Space)
                    return QStringLiteral("block at %1 in use but not in the tree").arg(at);
                walked.insert(at);
            }
            if (size < 4)
                return QStringLiteral("block of %1 bytes at %2").arg(size).arg(at);
            at += size;
        }
        if (at != m_end)
            return QStringLiteral("blocks end at %1, end offset %2").arg(at).arg(m_end);
        for (const Span &span : std::as_const(m_spans)) {
            if (!walked.contains(span.start) && span.what != QStringLiteral("free block") && span.what != QStringLiteral("page"))
                return QStringLiteral("%1 at %2 lies inside another block").arg(span.what).arg(span.start);
        }
        for (const Span &span : std::as_const(m_spans)) {
            if ((span.what == QStringLiteral("free block") || span.what == QStringLiteral("page")) && span.start + span.size > m_end)
                return QStringLiteral("%1 at %2 passes the end").arg(span.what).arg(span.start);
        }
        return std::nullopt;
    }

    QByteArray m_bytes;
    Blocks m_blocks;
    qint32 m_end = 0;
    QList<Span> m_spans;
    Check m_result;
};

// A file of the store: every block in use is the info block, a node or a record.
inline Check check(const QByteArray &bytes)
{
    return Checker(bytes, Checker::Blocks::Store).run();
}

// A file of a tree whose values are not offsets.
inline Check checkTree(const QByteArray &bytes)
{
    return Checker(bytes, Checker::Blocks::Tree).run();
}

// A file whose blocks in use the caller keeps: the free list, the tiling and an empty tree.
inline Check checkSpace(const QByteArray &bytes)
{
    return Checker(bytes, Checker::Blocks::Space).run();
}

} // namespace sitebase
