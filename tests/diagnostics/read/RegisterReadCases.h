#pragma once

#include "FakeReadControls.h"
#include "ReadBench.h"
#include "ReadRowChecks.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"

#include "platform/RunTimeError.h"

#include <QStringList>
#include <QTest>

// What the tests of the controller register reads share: signs that answer a register, the
// boxes of the dialog, and the checks of a run's text, box and flag.
namespace registercases {

using fixtures::FakeSign;

// Sign 01 holds `data` under `label` and answers with it framed, after `junk`.
inline BenchSetup holds(const QByteArray &label, const QByteArray &data, const QByteArray &junk = {})
{
    return [=](ReadBench &bench) {
        bench.sign.setRegister("01", label, data);
        FakeSign::Answering how;
        how.prefix = junk;
        bench.sign.setAnswering("01", how);
    };
}

// Sign 01 has `label` but answers its read with `reply` as it stands.
inline BenchSetup answers(const QByteArray &label, const QByteArray &reply)
{
    return [=](ReadBench &bench) {
        bench.sign.setRegister("01", label, {});
        FakeSign::Answering how;
        how.replaceWith = reply;
        bench.sign.setAnswering("01", how);
    };
}

using readchecks::from01;
using readchecks::sentPacket;
using readchecks::unableToDetermine;

inline QString warningBox(int number, const QString &routine)
{
    return diagnostics::ErrorBoxText(platform::RunTimeError(number), {QStringLiteral("frmRead"), routine});
}

inline FakeReadControls boxes(const QStringList &set)
{
    FakeReadControls controls;
    for (const QString &box : set)
        controls.set.insert(box);
    return controls;
}

inline QByteArray labelOf(const diagnostics::ReadRow &row)
{
    return row.command.mid(1);
}

// The read's text after its heading, the caret at its end, and the one box shown (none
// when `box` is empty).
inline void checkRun(const ReadBench &bench, const diagnostics::ReadRow &row, const QByteArray &lines,
                     const QString &box)
{
    QCOMPARE(bench.afterHeading(row), lines);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (box.isEmpty())
        return;
    QCOMPARE(shown.first().text, box);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
    QCOMPARE(shown.first().icon, box.startsWith(QStringLiteral("The software")) ? platform::Prompter::Icon::Information
                                                                               : platform::Prompter::Icon::Exclamation);
}

// The read of 01 and 02 on the serial line, 02 silent unless `setup` says otherwise: what it
// writes after its heading, the box it shows, whether it asks 02, and the flag it leaves.
inline void checkTwoSigns(const diagnostics::ReadRow &row, const BenchSetup &setup, const QByteArray &lines,
                          const QString &box, bool goesOn, bool cancelled,
                          diagnostics::ReadDialogControls *controls = nullptr)
{
    ReadBench bench;
    bench.useSerial();
    bench.select("01,02,", 2);
    setup(bench);

    bench.run(row, controls);

    checkRun(bench, row, lines, box);
    QCOMPARE(bench.addressesSent().contains("02"), goesOn);
    QCOMPARE(bench.globals.gCancelFlag, cancelled);
}

// The one packet the read sends when 01 is the only address.
inline void checkRequest(const diagnostics::ReadRow &row, const QByteArray &command,
                         diagnostics::ReadDialogControls *controls = nullptr)
{
    ReadBench bench;
    bench.useSerial();
    bench.run(row, controls);
    QCOMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().raw, sentPacket("01", command));
}

} // namespace registercases
