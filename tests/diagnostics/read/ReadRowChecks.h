#pragma once

#include "ReadBench.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"

#include <QTest>

// Checks shared by the tests of the reads: the packets they send, the lines and boxes they show.
namespace readchecks {

inline const QString kUndecodedBox =
    QStringLiteral("The software was unable to determine what was returned from the sign.");

// The packet as the sign receives it: wrapped, header for `address` (sign type "Z"), command, EOT.
inline QByteArray sentPacket(const QByteArray &address, const QByteArray &command)
{
    return diagnostics::WrapPacket(diagnostics::BuildPacketHeader("Z", address) + command + '\x04');
}

// Sign 01 holds `data` under `label`.
inline BenchSetup data01(const QByteArray &label, const QByteArray &data)
{
    return [label, data](ReadBench &b) { b.sign.setRegister("01", label, data); };
}

// Sign 01 answers `command` with `reply` as it stands.
inline BenchSetup reply01(const QByteArray &command, const QByteArray &reply)
{
    return [command, reply](ReadBench &b) { b.sign.setCommandReply("01", command, reply); };
}

inline QByteArray from01(const QByteArray &lines)
{
    return diagnostics::ResultLines::responseFrom("01") + lines;
}

// The box of a read that could not take its reply apart, naming the read's routine.
inline QString unableToDetermine(const QString &routine)
{
    return kUndecodedBox + QStringLiteral("\r\n\r\n")
        + diagnostics::ErrorSite{QStringLiteral("frmRead"), routine}.generatedIn();
}
inline QString unableToDetermine(const char *routine)
{
    return unableToDetermine(QString::fromLatin1(routine));
}

// No box and no Stop when `box` is empty; otherwise the failure handler's one box, beginning
// with `box` (the information box of a reply that cannot be taken apart, or an exclamation box
// with the error's number), naming the read's routine, and the Stop flag set.
inline void verifyFailureBox(const ReadBench &bench, const diagnostics::ReadRow &row, const QString &box)
{
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    QCOMPARE(bench.globals.gCancelFlag, !box.isEmpty());
    if (box.isEmpty())
        return;
    QVERIFY2(shown.first().text.startsWith(box), qPrintable(shown.first().text));
    QVERIFY2(shown.first().text.endsWith(QStringLiteral("Generated in: frmRead, ") + row.routineName
                                         + QStringLiteral(" function")),
             qPrintable(shown.first().text));
    QCOMPARE(shown.first().icon,
             box == kUndecodedBox ? platform::Prompter::Icon::Information : platform::Prompter::Icon::Exclamation);
}

// The packets of one run of `row` over the signs 0A and 1F, selected in that order.
inline void verifyRequestsTo0AAnd1F(const diagnostics::ReadRow &row, const QByteArray &command0A,
                                    const QByteArray &command1F)
{
    ReadBench bench;
    bench.useSerial();
    bench.select("0A,1F,", 2);

    bench.run(row);

    const QList<fixtures::ReceivedPacket> &packets = bench.sign.packets();
    QCOMPARE(packets.size(), 2);
    QCOMPARE(packets.at(0).raw, sentPacket("0A", command0A));
    QCOMPARE(packets.at(1).raw, sentPacket("1F", command1F));
}

} // namespace readchecks
