#pragma once

#include <QByteArrayView>

#include <vector>

namespace corbelon {

// Where the lines of each site lie in an export: runs of whole lines, each filed under a hash
// of the site's name, so that a site's lines are found again when its record is written
// without the export, or any record, being held. A hash names every site that shares it: the
// reader of a run checks that its lines are the site's.
class ExportRuns {
public:
    struct Run {
        quint64 key;
        qint64 start; // of its first line
        qint64 end;   // after its last line's line end
    };

    // The hash of a name as it is filed, byte for byte.
    static quint64 exactKey(QByteArrayView name);
    // The hash of a name as the database tells names apart (SiteKey.h).
    static quint64 siteKey(QByteArrayView name);

    // The line from `start` to `end` filed under `key`: it joins the run before it when that
    // ends where it starts and has the same key.
    void add(quint64 key, qint64 start, qint64 end);
    // Done adding: the runs become searchable, each key found at once however many there are.
    void sort();
    // The runs filed under `key`, in file order.
    std::pair<std::vector<Run>::const_iterator, std::vector<Run>::const_iterator> under(quint64 key) const;

private:
    std::vector<Run> m_runs;    // by key, then in file order, once sorted
    std::vector<quint32> m_slots; // a hash table of the first run of each key: its index + 1
    int m_bits = 0;               // the table has 2^m_bits slots
};

} // namespace corbelon
