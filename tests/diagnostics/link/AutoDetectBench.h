#pragma once

#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/AutoDetect.h"
#include "diagnostics/link/SerialPortListing.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/MemorySerialLine.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

// The serial search's surroundings: the link of the main window, a fake sign and the manual
// clock, which a real timer moves on to its next timer at each tick, so that the 5000 ms
// deadlines pass without waiting them out. While anything is on its way between the code and the sign,
// the clock waits for it (at most a real second) rather than let the deadline overtake it.
struct AutoDetectBench {
    LinkTestServices services;
    diagnostics::DiagnosticsContext &context = services.context;
    diagnostics::Globals &globals = services.globals;
    diagnostics::SignLink &link = services.context.link;
    fixtures::FakeSign sign{&services.clock};
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};
    LineTraffic traffic{sign, link};
    QTimer mover;
    QElapsedTimer heldSince;

    static constexpr qint64 stepMs = 250;

    AutoDetectBench()
    {
        globals.gSignTypeCode = "Z";
        sign.setRegister("01", "\"", "123456789");
        QObject::connect(&mover, &QTimer::timeout, [this] { moveClock(); });
        mover.start(2);
    }

    void moveClock()
    {
        if (traffic.quiet()) {
            heldSince.invalidate();
            advanceToNextTimer(services.clock, stepMs, [this] { return traffic.quiet(); });
            return;
        }
        if (!heldSince.isValid())
            heldSince.start();
        if (heldSince.hasExpired(1000)) {
            heldSince.invalidate();
            services.clock.advance(stepMs);
        }
    }

    // COM<n> leads to the fake sign's pseudo-terminal.
    bool signOn(int com) { return sign.startPty() && fixtures::mapComPort(com, sign.ptyPath()); }

    // COM<n> leads to a pseudo-terminal on which nobody answers.
    bool silentOn(int com)
    {
        auto *line = new fixtures::PseudoTerminal(&link);
        return line->isValid() && fixtures::mapComPort(com, line->slavePath());
    }

    // Puts an in-memory line under the serial control, whatever port it is given.
    fixtures::MemorySerialLine *memoryLine()
    {
        auto line = std::make_unique<fixtures::MemorySerialLine>();
        fixtures::MemorySerialLine *raw = line.get();
        link.SaxComm1().setLine(std::move(line));
        return raw;
    }

    // The address dialog as the technician answers it: `address` the first time; a search
    // that asks again gets no address, so that a fault cannot make it search for ever.
    std::function<void()> typesAddressOnce(const QString &address)
    {
        auto asked = std::make_shared<bool>(false);
        return [this, asked, address] {
            if (std::exchange(*asked, true))
                return;
            globals.gAutoDetectAdrs = address;
            globals.gAutoDetectAdrsEntered = true;
        };
    }

    static diagnostics::PortListing listing(const QList<diagnostics::ListedPort> &ports)
    {
        return [ports] { return ports; };
    }

    // What the results box shows for one attempt.
    static QByteArray trying(const QByteArray &port, const QByteArray &baudRate, const QByteArray &dataFormat)
    {
        return "Trying: \r\nCom Port = " + port + ", Baud Rate = " + baudRate + ", Data Format = " + dataFormat
            + "\r\n";
    }
    static QByteArray pass(const QByteArray &address)
    {
        return "\r\nTrying to find settings for address " + address + "\r\n\r\n";
    }
    // The first `count` attempts on one port, in the order of the search: every baud rate
    // with three formats on the chosen port, with two on the others.
    static QByteArray attempts(const QByteArray &port, int count, int formats = 3)
    {
        static const QByteArray baudRates[] = {"38400", "19200", "9600", "4800", "2400", "1200", "57600"};
        static const QByteArray dataFormats[] = {"N,8,1", "E,7,2", "E,7,1"};
        QByteArray text;
        for (int index = 0; index < count; ++index)
            text += trying(port, baudRates[index / formats], dataFormats[index % formats]);
        return text;
    }
};
