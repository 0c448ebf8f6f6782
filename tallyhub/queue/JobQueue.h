#pragma once

#include "tallyhub/queue/JobEntry.h"

#include <QList>

#include <optional>

namespace tallyhub {

// The ordered queue of job files. Entries are appended at the end; the send engine works
// from the front, whose job is the active one while it sends.
class JobQueue {
public:
    const QList<JobEntry> &entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const JobEntry &at(qsizetype index) const { return m_entries.at(index); }
    // For the engine's progress (bytesSent).
    JobEntry &operator[](qsizetype index) { return m_entries[index]; }

    void append(JobEntry entry) { m_entries.append(std::move(entry)); }
    void removeAt(qsizetype index) { m_entries.removeAt(index); }

    // The entries of one job, in queue order.
    QList<JobEntry> entriesOf(int jobNumber) const;
    bool contains(int jobNumber) const;
    // The job number of the front entry; nothing for an empty queue.
    std::optional<int> frontJobNumber() const;

    // Removes every entry of the job; returns how many there were.
    qsizetype removeJob(int jobNumber);
    void squeeze() { m_entries.squeeze(); }

private:
    QList<JobEntry> m_entries;
};

// What happens when the engine ends a job (sent, failed or terminated), after it has deleted
// the job's list line: the job's entries leave the queue, and a terminated job's folder in
// the install folder is emptied and removed. A sent or failed job's folder is left as the
// engine left it.
void DropJob(JobQueue &queue, int jobNumber, bool terminated, const QString &installFolder);

} // namespace tallyhub
