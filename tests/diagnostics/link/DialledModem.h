#pragma once

#include "diagnostics/link/DiagnosticsContext.h"

#include "tests/fixtures/FakeModem.h"

#include <QTest>

#include <memory>

// A fake modem in front of the sign, dialled as Connect to Modem leaves the link: Modem
// chosen, the line up and gModemConnected set.
inline void dialFakeModem(std::unique_ptr<fixtures::FakeModem> &modem, fixtures::FakeSign &sign,
                          diagnostics::DiagnosticsContext &context)
{
    modem = std::make_unique<fixtures::FakeModem>(&sign);
    QVERIFY(modem->start());
    context.link.chooseModem();
    platform::SerialControl &port = context.link.SaxComm1();
    port.setPortName(modem->path());
    port.setSettings(QStringLiteral("9600,N,8,1"));
    port.setDial(QStringLiteral("5551234"));
    port.setPortOpen(true);
    QVERIFY(port.isDialled());
    context.globals.gModemConnected = true;
}
