#pragma once

#include "ConfigureBench.h"

#include "diagnostics/link/FunctionsText.h"

#include <functional>

// What the tests of the configure commands set up and check alike.

// Stop pressed while the packet "address command" is exchanged; the sign then stays silent
// to that address, so that the stopped wait sees nothing come.
inline void pressStopAt(ConfigureBench &b, const QByteArray &packet)
{
    QObject::connect(&b.sign, &fixtures::FakeSign::packetReceived, &b.sign,
                     [&b, packet](const fixtures::ReceivedPacket &received) {
                         if (received.address + ' ' + received.command() != packet)
                             return;
                         b.globals.gCancelFlag = true;
                         b.sign.staySilent(received.address);
                     });
}

// A change to how the fake sign answers.
using SignSetup = std::function<void(fixtures::FakeSign &)>;
Q_DECLARE_METATYPE(SignSetup)

// Sign 01 answers its register reads with `data` in place of the register's own.
inline SignSetup reporting(const QByteArray &data)
{
    return [data](fixtures::FakeSign &sign) {
        fixtures::FakeSign::Answering how;
        how.dataInstead = data;
        sign.setAnswering("01", how);
    };
}

// A refused input: the information box alone, the focus on `focus`, nothing written to the
// status box and nothing sent.
inline void verifyRefused(const ConfigureBench &b, const QString &message, const QString &focus)
{
    QVERIFY(b.status().isEmpty());
    QVERIFY(b.sent().isEmpty());
    QCOMPARE(b.controls.focused, focus);
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(shown.first().icon, platform::Prompter::Icon::Information);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
}

// The status lines of a read-back: a valid answer's report, and an answer not understood.
inline QByteArray responseLine(const QByteArray &address, const QByteArray &report)
{
    return "Response From Address " + address + ":\r\n" + report;
}
inline QByteArray unrecognizableLine(const QByteArray &address, const QByteArray &reply)
{
    return "Unrecognizable response  from address " + address + "\r\nResponse: " + diagnostics::PrintableDump(reply);
}
