#pragma once

#include "suite/sitestore/MsgListItem.h"
#include "suite/sitestore/SiteInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the message list's commands do to one site record. Messages are told apart by file
// name and folder; after every change the site's messages are numbered 1 to n in order.
namespace venuebook::messages::MessageEdits {

// The same message: file name and folder equal byte for byte.
bool isSame(const suite::sitestore::MsgInfo &message, const suite::sitestore::MsgListItem &item);
bool hasMessage(const suite::sitestore::SiteInfo &site, const suite::sitestore::MsgListItem &item);

// A message file as the list adds it: its folder and name (letter case kept), its
// modification time, and the start day "Always".
suite::sitestore::MsgListItem newMessage(const QString &path);
// "%m/%d/%y %I:%M%p" of the file's modification time; empty when the file cannot be looked at.
QByteArray fileTimeOf(const QString &path);

struct InsertOutcome {
    QList<QByteArray> duplicates; // the file names the site had already, in order
    bool changed = false;
};
// The new messages, in the order given, go directly above the site's first message that is
// the anchor; at the end when the site no longer has the anchor. A message the site has is
// not added again.
InsertOutcome insertMessages(suite::sitestore::SiteInfo &site, const suite::sitestore::MsgListItem &anchor,
                             const QList<suite::sitestore::MsgListItem> &added);

enum class ReplaceOutcome { Replaced, AlreadyContains, AnchorMissing };
// The replacement takes the anchor's place; the site is left as it was when it has the
// replacement already or no longer has the anchor.
ReplaceOutcome replaceMessage(suite::sitestore::SiteInfo &site, const suite::sitestore::MsgListItem &anchor,
                              const suite::sitestore::MsgListItem &replacement);

// Takes out every message that is one of `removed`; true when any was.
bool removeMessages(suite::sitestore::SiteInfo &site, const QList<suite::sitestore::MsgListItem> &removed);

// Gives each of the site's messages that is one of `rescheduled` that item's schedule and
// picture, keeping its place; true when the site had any of them.
bool scheduleMessages(suite::sitestore::SiteInfo &site, const QList<suite::sitestore::MsgListItem> &rescheduled);

// The messages keep their order and get the sort keys 1 to n.
void renumber(QList<suite::sitestore::MsgInfo> &messages);

// Dated schedules need every selected site to be of compatibility level 3 or more.
bool datesAllowed(const QList<int> &levels);

} // namespace venuebook::messages::MessageEdits
