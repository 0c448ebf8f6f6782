#pragma once

#include "ReadBench.h"

#include <QTest>

// What a read left behind on the bench, beyond its lines: the requests the sign received and
// the boxes it showed.
namespace benchoutcome {

// The address and command of each packet the sign received ("01 FU6").
inline QList<QByteArray> commandsSent(const ReadBench &bench)
{
    QList<QByteArray> sent;
    for (const fixtures::ReceivedPacket &packet : bench.sign.packets())
        sent.append(packet.address + ' ' + packet.command());
    return sent;
}

// Each packet as the sign received it, wrapper and all.
inline QList<QByteArray> packetsSent(const ReadBench &bench)
{
    QList<QByteArray> sent;
    for (const fixtures::ReceivedPacket &packet : bench.sign.packets())
        sent.append(packet.raw);
    return sent;
}

// No box when `box` is empty; otherwise one box beginning with `box`, with the information
// icon when it is the "unable to determine" one.
inline void verifyBox(const ReadBench &bench, const QString &box)
{
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (box.isEmpty())
        return;
    QVERIFY2(shown.first().text.startsWith(box), qPrintable(shown.first().text));
    if (box.startsWith(QStringLiteral("The software was unable to determine")))
        QCOMPARE(shown.first().icon, platform::Prompter::Icon::Information);
}

} // namespace benchoutcome
