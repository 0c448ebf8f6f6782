#include "corbelon/ExportRuns.h"

#include "suite/sitestore/SiteKey.h"

#include <QByteArray>
#include <QHashFunctions>

#include <algorithm>

namespace corbelon {

quint64 ExportRuns::exactKey(QByteArrayView name)
{
    return quint64(qHash(name));
}

quint64 ExportRuns::siteKey(QByteArrayView name)
{
    // The bytes the database compares: up to the key length or a NUL, letters in lower case.
    QByteArray folded = name.first(std::min(name.size(), suite::sitestore::SiteKeyLength)).toByteArray();
    if (const qsizetype nul = folded.indexOf('\0'); nul >= 0)
        folded.truncate(nul);
    for (char &byte : folded) {
        if (byte >= 'A' && byte <= 'Z')
            byte = char(byte + ('a' - 'A'));
    }
    return quint64(qHash(folded));
}

void ExportRuns::add(quint64 key, qint64 start, qint64 end)
{
    if (!m_runs.empty() && m_runs.back().key == key && m_runs.back().end == start) {
        m_runs.back().end = end;
        return;
    }
    m_runs.push_back({key, start, end});
}

namespace {

// The first slot of `key` in a table of 2^bits slots: the key's bits mixed, whatever hash made it.
std::size_t slotOf(quint64 key, int bits)
{
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

} // namespace

void ExportRuns::sort()
{
    std::sort(m_runs.begin(), m_runs.end(),
              [](const Run &a, const Run &b) { return a.key != b.key ? a.key < b.key : a.start < b.start; });
    m_bits = 4;
    while ((std::size_t(1) << m_bits) < 2 * m_runs.size())
        ++m_bits;
    const std::size_t size = std::size_t(1) << m_bits;
    m_slots.assign(size, 0);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (i > 0 && m_runs[i - 1].key == m_runs[i].key)
            continue;
        std::size_t slot = slotOf(m_runs[i].key, m_bits);
        while (m_slots[slot] != 0)
            slot = (slot + 1) & (size - 1);
        m_slots[slot] = quint32(i + 1);
    }
}

std::pair<std::vector<ExportRuns::Run>::const_iterator, std::vector<ExportRuns::Run>::const_iterator>
ExportRuns::under(quint64 key) const
{
    if (m_slots.empty())
        return {m_runs.cend(), m_runs.cend()};
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = slotOf(key, m_bits); m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const auto first = m_runs.cbegin() + (m_slots[slot] - 1);
        if (first->key != key)
            continue;
        auto last = first;
        while (last != m_runs.cend() && last->key == key)
            ++last;
        return {first, last};
    }
    return {m_runs.cend(), m_runs.cend()};
}

} // namespace corbelon
