#pragma once

#include "FakeConfigureControls.h"

#include "tests/diagnostics/read/ReadBench.h"

#include "diagnostics/configure/ConfigureRun.h"

#include "tests/fixtures/PortMapping.h"

#include <QByteArrayList>

// A configure command against the fake sign on a pseudo-terminal (COM3, or TCP on request),
// all on the manual clock, with the dialog's controls faked: the read bench with the
// dialog's status box in place of the read results.
struct ConfigureBench {
    ReadBench bench;
    diagnostics::DiagnosticsContext &context = bench.context;
    diagnostics::Globals &globals = bench.globals;
    fixtures::FakeSign &sign = bench.sign;
    FakeConfigureControls controls;

    ConfigureBench() { bench.useSerial(); }

    // Runs `command` as Send would, under the bench's deadline.
    template <typename Command>
    void run(Command &&command)
    {
        fixtures::Deadline deadline(ReadBench::RunLimitMs, [this] { globals.gCancelFlag = true; });
        diagnostics::ConfigureRun run(context, controls);
        command(run);
        QVERIFY2(!deadline.passed(), "the command did not end in time and was stopped");
    }

    QByteArray status() const { return controls.box.text(); }

    // The chosen link is not there: "modem" not dialled, "tcp" not connected, anything else
    // a serial port that does not open.
    void missingLink(const QString &route)
    {
        if (route == u"modem") {
            bench.link.chooseModem();
        } else if (route == u"tcp") {
            bench.link.chooseTCPIP();
        } else {
            QVERIFY(fixtures::mapComPort(9, QStringLiteral("/nonexistent/tty-of-no-sign")));
            globals.gSerialComPort = QStringLiteral("COM9");
        }
    }

    // The status lines as AppendStatusLine writes them: each CR LF + line + CR LF.
    static QByteArray lines(const QByteArrayList &texts)
    {
        QByteArray joined;
        for (const QByteArray &text : texts)
            joined += "\r\n" + text + "\r\n";
        return joined;
    }
    // The heading and then the lines.
    static QByteArray transcript(const QByteArray &title, const QByteArrayList &texts)
    {
        return QByteArray(78, '-') + "\r\n" + lines(QByteArrayList{title} + texts);
    }

    // "address command" for every packet the sign received, in order ("01 E'S", "01 F'").
    QByteArrayList sent() const
    {
        QByteArrayList packets;
        for (const fixtures::ReceivedPacket &packet : sign.packets())
            packets.append(packet.address + ' ' + packet.command());
        return packets;
    }
};
