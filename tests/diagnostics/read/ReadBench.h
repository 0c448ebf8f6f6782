#pragma once

#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/ResultLines.h"
#include "diagnostics/link/SignLink.h"
#include "diagnostics/read/ReadReportCycle.h"

#include "tests/fixtures/Deadline.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QTest>

#include <functional>

// The read cycle against a fake sign on a pseudo-terminal (COM3), all on one manual clock.
// The clock moves on only while nothing is on its way between the code and the sign, so a
// reply on its way is taken in before a time-out can pass, and then straight to the next
// timer, so a silent address costs its 10 s of clock time without costing them in real time.
struct ReadBench {
    LinkTestServices services;
    diagnostics::DiagnosticsContext &context = services.context;
    diagnostics::Globals &globals = services.globals;
    diagnostics::SignLink &link = services.context.link;
    fixtures::FakeSign sign{&services.clock};
    SerialLineClosedFirst closeFirst{link.SaxComm1()};
    diagnostics::ResultsBox &results = services.readResults;
    LineTraffic traffic{sign, link};

    ReadBench()
    {
        globals.gSignTypeCode = "Z";
        select("01,", 1);
        runClockToTimers(services.clock, &link, 1000, [this] { return traffic.quiet(); });
    }
    void useSerial()
    {
        QVERIFY(sign.startPty());
        QVERIFY(fixtures::mapComPort(3, sign.ptyPath()));
        link.chooseSerial();
        globals.gSerialComPort = QStringLiteral("COM3");
        globals.gBaudRate = QStringLiteral("9600");
        globals.gDataFormat = QStringLiteral("N,8,1");
    }
    void useTcp()
    {
        QVERIFY(sign.startTcp());
        link.chooseTCPIP();
        globals.gIPAddress = QStringLiteral("127.0.0.1");
        globals.gPort = QString::number(sign.tcpPort());
        link.MakeTcpipConnection(); // as the dispatcher does before the first read
        QVERIFY(link.IsEtherConnected());
    }
    void select(const QByteArray &list, qint16 count)
    {
        context.addresses = {false, list};
        globals.gNumberOfAdrs = count;
    }
    void selectAll() { context.addresses.allAddresses = true; }

    // A read that has not ended after this much real time is stopped and fails its test,
    // rather than leaving the test to the runner's limit.
    static constexpr int RunLimitMs = 60'000;

    void run(const diagnostics::ReadRow &row, diagnostics::ReadDialogControls *controls = nullptr)
    {
        fixtures::Deadline deadline(RunLimitMs, [this] { globals.gCancelFlag = true; });
        diagnostics::ReadReportCycle cycle(context, row, results, controls);
        cycle.run();
        QVERIFY2(!deadline.passed(), "the read did not end in time and was stopped");
    }
    // What the read wrote after its heading.
    QByteArray afterHeading(const diagnostics::ReadRow &row) const
    {
        const QByteArray head = heading(row.heading);
        return results.text().startsWith(head) ? results.text().mid(head.size()) : "(no heading) " + results.text();
    }
    static QByteArray heading(const QByteArray &caption) { return QByteArray(78, '-') + "\r\n\r\n" + caption + "\r\n"; }

    QList<QByteArray> addressesSent() const
    {
        QList<QByteArray> addresses;
        for (const fixtures::ReceivedPacket &packet : sign.packets())
            addresses.append(packet.address);
        return addresses;
    }
};

// A change to the bench before a read runs (which link, how the sign answers).
using BenchSetup = std::function<void(ReadBench &)>;
Q_DECLARE_METATYPE(BenchSetup)
