#pragma once

#include "platform/ProfileFile.h"
#include "suite/sitestore/MsgListItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace venuebook::messages {

// pastschd.ini: the schedules of the messages scheduled last, so that a message added again
// gets its old schedule back. [Messages] holds "Count" and the names "msw1", "msw2", ... (the
// latest first); each remembered message has a section of its file name with its four texts,
// its four list indexes and its dates. Writes that fail are not reported: the schedule is
// then simply not remembered.
class RememberedSchedules {
public:
    static inline const QString FileName = QStringLiteral("pastschd.ini");
    static inline const QString ListSection = QStringLiteral("Messages");

    explicit RememberedSchedules(platform::ProfileFile file) : m_file(std::move(file)) {}

    // A message file named like the list's section (without regard to case) is never
    // remembered: its section would be the list itself.
    static bool canRemember(const QByteArray &fileName);

    // The changes that remember the item's schedule in the file as it is, keeping at most
    // `limit` names: a message not remembered yet goes first in the list, and the oldest
    // drops out (with its section) once the list holds `limit` names; a remembered one keeps
    // its place and gets its keys written again.
    static QList<platform::ProfileFile::Change> rememberChanges(const platform::ProfileFile::Snapshot &file,
                                                                const suite::sitestore::MsgListItem &item,
                                                                int limit);
    // Gives the item the schedule remembered for its file name, when there is one.
    static void recallFrom(const platform::ProfileFile::Snapshot &file, suite::sitestore::MsgListItem &item);

    void remember(const suite::sitestore::MsgListItem &item, int limit);
    void recall(suite::sitestore::MsgListItem &item) const;

private:
    platform::ProfileFile m_file;
};

} // namespace venuebook::messages
