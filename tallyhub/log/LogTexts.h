#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

// The texts the send engine and its transports append to the daily transmission log, byte
// for byte. Line ends are CR LF.
namespace tallyhub::LogTexts {

// A new job: "Site:\t<site>\r\nPhone:\t<address>\r\n".
QByteArray jobStart(QByteArrayView siteName, QByteArrayView address);

// Before the first file of a job once its connection is open: the column headings and
// their underlines.
QByteArray columnHeadings();
QByteArray columnUnderlines();

// The result of a modem dial: "Status:\t" and the result's text.
enum class DialStatus { Connected, NoAnswer, Busy, NoDialtone, NoCarrier, UnknownError };
QByteArray dialStatus(DialStatus status);

// One file's (or one reply's) line: "<name>\t<size>\t<status>\r\n".
QByteArray fileStatus(QByteArrayView fileName, qint64 fileSize, QByteArrayView statusText);

// The user removed the job being sent (no line end).
QByteArray terminatedByUser();

// The end of a job: "\r\nJob Started:\t<time text>\r\nJob Ended:\t<time text>\r\n\r\n\r\n\r\n",
// each time text ending in its own LF.
QByteArray jobTimes(const QDateTime &started, const QDateTime &ended);

} // namespace tallyhub::LogTexts
