#pragma once

#include "suite/sitestore/MsgInfo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <optional>

// message.dat: blocks of a site line "<site name>;" and the message lines after it, each
// ";" and fourteen fields ended by ";".
namespace corbelon {

struct SiteMessage {
    QByteArray siteName; // as its block's site line names it
    suite::sitestore::MsgInfo message;
    friend bool operator==(const SiteMessage &, const SiteMessage &) = default;
};

// The site name of a site line; nothing for a message line, which starts with ";".
std::optional<QByteArray> siteNameOfLine(QByteArrayView line);

// A message line's fourteen fields, after its leading ";".
suite::sitestore::MsgInfo messageFromFields(QByteArrayView fields);

// Every message of the file to `each` in file order. Message lines with an empty file name,
// and those before the first site line or under a site line without a name, give no message.
void readMessageFile(QByteArrayView file,
                     const std::function<void(const QByteArray &siteName, suite::sitestore::MsgInfo &&message)> &each);
QList<SiteMessage> readMessageFile(QByteArrayView file);

} // namespace corbelon
