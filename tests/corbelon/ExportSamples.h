#pragma once

#include <QByteArray>
#include <QList>

// Lines of the exports as the setup wizard and the converter write them.
namespace samples {

// The setup wizard's one-line SITE.DAT: thirty fields, thirty separators, then nothing or
// the full-colour "1", and CR LF.
inline QByteArray wizardSiteLine(const QByteArray &siteName, const QByteArray &compatibility,
                                 const QByteArray &deviceName, const QByteArray &afterLast = {})
{
    const QList<QByteArray> fields = {siteName, compatibility, "1", deviceName, "", "", "0", "00", "", "None",
                                      "None", "None", "0", "2", "175", "0", "1", "12", "4", "144",
                                      "-1", "0", "0", "1", "0", "0", "0", "10", "", ""};
    return fields.join(';') + ';' + afterLast + "\r\n";
}

// A message line of message.dat: ";" and fourteen fields, each ended by ";".
inline QByteArray messageLine(const QByteArray &fileName, qint32 startDay, qint32 sortKey,
                              const QByteArray &startDayText = "Always", const QByteArray &stopDayText = "")
{
    const QList<QByteArray> fields = {fileName, "c:\\msgs", "01/02/03 04:05PM", "All Day", "", startDayText,
                                      stopDayText, "144", "0", QByteArray::number(startDay), "0",
                                      QByteArray::number(sortKey), "0", ""};
    return ';' + fields.join(';') + ";\r\n";
}

} // namespace samples
