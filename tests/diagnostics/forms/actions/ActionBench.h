#pragma once

#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QFile>
#include <QTest>

enum class Route { Serial, Tcp };
Q_DECLARE_METATYPE(Route)

// What an action window finds around it: the program's context with the main window's link,
// results box and buttons, the daily log, and a fake sign on a pseudo-terminal (COM3) or on loopback TCP, all on
// one manual clock that a real timer moves on.
//
// The clock waits while the sign is still to take in a packet that went out and while a reply
// the sign wrote is on its way back, so that no time-out overtakes what a real line would
// deliver; otherwise each real tick takes it on to its next timer.
struct ActionBench {
    LinkTestServices services;
    diagnostics::DiagnosticsContext &context = services.context;
    diagnostics::Globals &globals = services.globals;
    diagnostics::SignLink &link = services.context.link;
    fixtures::FakeSign sign{&services.clock};
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};
    Route route = Route::Serial;
    int &mainButtonsEnabled = services.mainButtons.enabled;
    LineTraffic traffic{sign, link};

    ActionBench()
    {
        diagnostics::StartDailyLog(context);
        globals.gSignTypeCode = "Z";
    }
    void use(Route how)
    {
        route = how;
        if (how == Route::Serial) {
            QVERIFY(sign.startPty());
            QVERIFY(fixtures::mapComPort(3, sign.ptyPath()));
            link.chooseSerial();
            globals.gSerialComPort = QStringLiteral("COM3");
            globals.gBaudRate = QStringLiteral("9600");
            globals.gDataFormat = QStringLiteral("N,8,1");
        } else {
            QVERIFY(sign.startTcp());
            link.chooseTCPIP();
            globals.gIPAddress = QStringLiteral("127.0.0.1");
            globals.gPort = QString::number(sign.tcpPort());
            link.MakeTcpipConnection(); // as the main window's button does
            QVERIFY(link.IsEtherConnected());
        }
    }

    // Moves the clock on by steps of `step` while the line is quiet and `when` allows it.
    void runClock(qint64 step, std::function<bool()> when = [] { return true; })
    {
        runClockToTimers(services.clock, &link, step, [this, when] { return traffic.quiet() && when(); });
    }

    void selectList(const QByteArray &text, qint16 count)
    {
        context.addresses = {false, text};
        globals.gNumberOfAdrs = count;
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto &shown : services.prompter.messages)
            texts.append(shown.text);
        return texts;
    }
    QByteArray log() const
    {
        QFile file(globals.gLogFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
