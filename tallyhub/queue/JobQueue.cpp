#include "tallyhub/queue/JobQueue.h"

#include "tallyhub/queue/JobFolder.h"

#include <algorithm>

namespace tallyhub {

QList<JobEntry> JobQueue::entriesOf(int jobNumber) const
{
    QList<JobEntry> found;
    for (const JobEntry &entry : m_entries) {
        if (entry.jobNumber == jobNumber)
            found.append(entry);
    }
    return found;
}

bool JobQueue::contains(int jobNumber) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [jobNumber](const JobEntry &entry) { return entry.jobNumber == jobNumber; });
}

std::optional<int> JobQueue::frontJobNumber() const
{
    if (m_entries.isEmpty())
        return std::nullopt;
    return m_entries.first().jobNumber;
}

qsizetype JobQueue::removeJob(int jobNumber)
{
    return m_entries.removeIf([jobNumber](const JobEntry &entry) { return entry.jobNumber == jobNumber; });
}

void DropJob(JobQueue &queue, int jobNumber, bool terminated, const QString &installFolder)
{
    queue.removeJob(jobNumber);
    if (terminated)
        JobFolder::remove(JobFolder::path(installFolder, jobNumber));
    queue.squeeze();
}

} // namespace tallyhub
