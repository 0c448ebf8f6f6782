#pragma once

#include "ConfigureBench.h"

#include <QList>

// When each packet reached the fake sign, on the bench's clock, and how many times the
// dialog's status label had been set by then: it shows where a command's waits fall between
// its packets.
struct PacketClock {
    struct Arrival {
        QByteArray packet; // "address command", as ConfigureBench::sent() gives it
        qint64 atMs = 0;
        qsizetype labelsSet = 0;
    };
    QList<Arrival> arrivals;

    explicit PacketClock(ConfigureBench &b)
    {
        QObject::connect(&b.sign, &fixtures::FakeSign::packetReceived, &b.sign,
                         [this, &b](const fixtures::ReceivedPacket &packet) {
                             arrivals.append({packet.address + ' ' + packet.command(),
                                              b.bench.services.clock.elapsedMs(), b.controls.statusLabels.size()});
                         });
    }

    // Clock time from the arrival of packet `from` to that of packet `to`.
    qint64 between(qsizetype from, qsizetype to) const { return arrivals.at(to).atMs - arrivals.at(from).atMs; }
};
