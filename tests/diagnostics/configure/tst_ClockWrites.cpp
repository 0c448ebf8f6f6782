#include "ConfigureBench.h"

#include "diagnostics/configure/DateWrite.h"
#include "diagnostics/configure/DimTimeWrite.h"
#include "diagnostics/configure/TimeWrite.h"
#include "diagnostics/link/FunctionsText.h"

#include <QDateTime>

#include <functional>

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

// What the tables need to know of each of the three commands.
struct ClockWrite {
    void (*command)(ConfigureRun &);
    QByteArray title;
    QByteArray label;
    QByteArray before; // what the signs hold before the write
};

const ClockWrite &clockWrite(const QByteArray &name)
{
    static const ClockWrite date{SetDate, "Set Date", ";", "010101"};
    static const ClockWrite time{SetTime, "Set Time", " ", "0000"};
    static const ClockWrite dim{SetDimTime, "Set Dim Time", "/", "0000"};
    return name == "date" ? date : name == "time" ? time : dim;
}

using ControlsSetup = std::function<void(FakeConfigureControls &)>;

ControlsSetup chosenOption(const char *option)
{
    return [option](FakeConfigureControls &c) { c.select(ControlName(option)); };
}
ControlsSetup typed(const char *option, const char *box, const QString &text)
{
    return [option, box, text](FakeConfigureControls &c) {
        c.select(ControlName(option));
        c.texts.insert(ControlName(box), text);
    };
}
ControlsSetup typedDate(const QString &text)
{
    return typed("optOtherDate", "txtOtherDate", text);
}
ControlsSetup typedTime(const QString &text)
{
    return typed("optOtherTime", "txtOtherTime", text);
}
// Entry -1: nothing chosen in that list.
ControlsSetup dimTimes(int on, const QString &onText, int off = -1, const QString &offText = {})
{
    return [=](FakeConfigureControls &c) {
        c.select(ControlName("optSetDimTime"));
        if (on >= 0)
            c.choose(ControlName("cboDimOn"), on, onText);
        if (off >= 0)
            c.choose(ControlName("cboDimOff"), off, offText);
    };
}

// In a row that leaves the clock where the bench starts it.
const QDateTime kAnyTime;

} // namespace

Q_DECLARE_METATYPE(ControlsSetup)

class tst_ClockWrites : public QObject {
    Q_OBJECT
private slots:
    void refusedInput_data();
    void refusedInput();
    void writtenAndReadBack_data();
    void writtenAndReadBack();
    void allAddresses_data();
    void allAddresses();
    void ownEndings_data();
    void ownEndings();
    void dimTimeCode_data();
    void dimTimeCode();
};

// An input that is refused: its box, the focus on its control, and nothing else happens.
void tst_ClockWrites::refusedInput_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<ControlsSetup>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString validDate = QStringLiteral("Please put in a valid date, using the format mm-dd-yy.");
    const QString dateFormat = QStringLiteral("The date must be in the format mm-dd-yy.");
    const auto date = [&](const char *name, const QString &text, const QString &message) {
        QTest::newRow(name) << QByteArray("date") << typedDate(text) << message << QStringLiteral("txtOtherDate");
    };
    date("date as the box opens", QStringLiteral("mm-dd-yy"), validDate);
    date("date with one placeholder left", QStringLiteral("12-dd-26"), validDate);
    date("date with slashes", QStringLiteral("12/14/26"), dateFormat);
    date("date of 7 characters", QStringLiteral("1-14-26"), dateFormat);
    date("date of 9 characters", QStringLiteral("12-14-266"), dateFormat);
    date("second hyphen misplaced", QStringLiteral("12-1426-"), dateFormat);
    date("empty date", QString(), dateFormat);
    // Past the layout checks, only a real calendar date goes to the signs.
    date("month 13 day 45", QStringLiteral("13-45-99"), validDate);
    date("month 00", QStringLiteral("00-10-26"), validDate);
    date("30 February", QStringLiteral("02-30-28"), validDate);
    date("29 February, no leap year", QStringLiteral("02-29-27"), validDate);
    date("31 April", QStringLiteral("04-31-26"), validDate);
    date("upper-case letters", QStringLiteral("MM-DD-YY"), validDate);
    date("a blank for a digit", QStringLiteral(" 1-14-26"), validDate);
    date("other digits than 0 to 9", QStringLiteral("١٢-14-26"), validDate);

    const QString validTime = QStringLiteral("Please enter a valid time, in 24 hour format.");
    const QString timeFormat = QStringLiteral("The time must be in the 24 hour format of hh:mm.");
    const auto time = [&](const char *name, const QString &text, const QString &message) {
        QTest::newRow(name) << QByteArray("time") << typedTime(text) << message << QStringLiteral("txtOtherTime");
    };
    time("time as the box opens", QStringLiteral("hh:mm "), validTime);
    time("minutes not typed", QStringLiteral("12:mm"), validTime);
    time("one-digit hour", QStringLiteral("9:30"), timeFormat);
    time("trailing blank", QStringLiteral("12:30 "), timeFormat);
    time("colon in fifth place", QStringLiteral("1230:"), timeFormat);
    time("no colon", QStringLiteral("12.30"), timeFormat);
    time("hour 25, minute 99", QStringLiteral("25:99"), validTime);
    time("hour 24", QStringLiteral("24:00"), validTime);
    time("minute 60", QStringLiteral("12:60"), validTime);
    time("letters", QStringLiteral("ab:cd"), validTime);
    time("upper-case letters", QStringLiteral("HH:MM"), validTime);

    QTest::newRow("no dim times chosen") << QByteArray("dim") << dimTimes(-1, {})
                                         << QStringLiteral("You must select a Dim On Time.")
                                         << QStringLiteral("cboDimOn");
    QTest::newRow("no dim off time chosen") << QByteArray("dim") << dimTimes(132, QStringLiteral("10:00 PM"))
                                            << QStringLiteral("You must select a Dim Off Time.")
                                            << QStringLiteral("cboDimOff");
}

void tst_ClockWrites::refusedInput()
{
    QFETCH(QByteArray, write);
    QFETCH(ControlsSetup, setup);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ConfigureBench b;
    const ClockWrite &w = clockWrite(write);
    b.sign.setRegister("01", w.label, w.before);
    setup(b.controls);

    b.run(w.command);

    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    QCOMPARE(shown.first().icon, platform::Prompter::Icon::Information);
    QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
    QCOMPARE(b.controls.focused, focus);
    QCOMPARE(b.status(), QByteArray());
    QVERIFY(b.sent().isEmpty());
}

// Signs 01 and 02: each is written, read back after the pause, and reported.
void tst_ClockWrites::writtenAndReadBack_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<ControlsSetup>("setup");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("tail");   // of the address line
    QTest::addColumn<QByteArray>("answer"); // the signs' data in place of what was written
    QTest::addColumn<QByteArray>("report");

    QTest::newRow("current date") << QByteArray("date") << chosenOption("optCurrentDate")
                                  << QDateTime(QDate(2026, 12, 14), QTime(10, 0)) << QByteArray("121426")
                                  << QByteArray(" date set to 12-14-26") << QByteArray()
                                  << QByteArray("Date is 12/14/26\r\n");
    // The run passes midnight: both signs get the date it started on.
    QTest::newRow("current date, a second before the year ends")
        << QByteArray("date") << chosenOption("optCurrentDate") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
        << QByteArray("123126") << QByteArray(" date set to 12-31-26") << QByteArray()
        << QByteArray("Date is 12/31/26\r\n");
    QTest::newRow("typed date") << QByteArray("date") << typedDate(QStringLiteral("07-04-30")) << kAnyTime
                                << QByteArray("070430") << QByteArray(" date set to 07-04-30") << QByteArray()
                                << QByteArray("Date is 07/04/30\r\n");
    QTest::newRow("typed leap day") << QByteArray("date") << typedDate(QStringLiteral("02-29-28")) << kAnyTime
                                    << QByteArray("022928") << QByteArray(" date set to 02-29-28") << QByteArray()
                                    << QByteArray("Date is 02/29/28\r\n");
    QTest::newRow("date read back is shown, not compared")
        << QByteArray("date") << typedDate(QStringLiteral("07-04-30")) << kAnyTime << QByteArray("070430")
        << QByteArray(" date set to 07-04-30") << QByteArray("133299") << QByteArray("Date is 13/32/99\r\n");

    // The run passes the end of the minute: both signs get the minute it started in.
    QTest::newRow("current time") << QByteArray("time") << chosenOption("optCurrentTime")
                                  << QDateTime(QDate(2026, 5, 1), QTime(14, 5, 59)) << QByteArray("1405")
                                  << QByteArray(" time set to 14:05") << QByteArray() << QByteArray("Time is 2:05 PM");
    const auto time = [](const char *typedText, const char *data, const char *report) {
        QTest::newRow(typedText) << QByteArray("time") << typedTime(QString::fromLatin1(typedText)) << kAnyTime
                                 << QByteArray(data) << " time set to " + QByteArray(typedText) << QByteArray()
                                 << QByteArray(report);
    };
    time("00:05", "0005", "Time is 12:05 AM");
    time("12:00", "1200", "Time is 12:00 PM");
    time("09:30", "0930", "Time is 9:30 AM");
    time("23:59", "2359", "Time is 11:59 PM");
    QTest::newRow("time read back is shown, not compared")
        << QByteArray("time") << typedTime(QStringLiteral("09:30")) << kAnyTime << QByteArray("0930")
        << QByteArray(" time set to 09:30") << QByteArray("0931") << QByteArray("Time is 9:31 AM");

    const auto dim = [](const char *name, const ControlsSetup &setup, const char *data, const char *tail,
                        const QByteArray &answer, const char *report) {
        QTest::newRow(name) << QByteArray("dim") << setup << kAnyTime << QByteArray(data) << QByteArray(tail)
                            << answer << QByteArray(report);
    };
    dim("10:00 PM to 6:00 AM", dimTimes(132, QStringLiteral("10:00 PM"), 36, QStringLiteral("6:00 AM")), "8424",
        " start dim time set to 10:00 PM and end dim time set to 6:00 AM", {},
        " Dim on time 10:00 PM  Dim off time 6:00 AM\r\n");
    dim("Always", dimTimes(144, QStringLiteral("Always"), 0, QStringLiteral("12:00 AM")), "FF00",
        " start dim time set to Always and end dim time set to 12:00 AM", {}, "Dimming On: Always\r\n");
    dim("Never", dimTimes(145, QStringLiteral("Never"), 143, QStringLiteral("11:50 PM")), "FE8F",
        " start dim time set to Never and end dim time set to 11:50 PM", {}, "Dimming On: Never\r\n");
    dim("both 12:00 AM", dimTimes(0, QStringLiteral("12:00 AM"), 0, QStringLiteral("12:00 AM")), "0000",
        " start dim time set to 12:00 AM and end dim time set to 12:00 AM", {},
        " Dim on time 12:00 AM  Dim off time 12:00 AM\r\n");
    const ControlsSetup evening = dimTimes(108, QStringLiteral("6:00 PM"), 36, QStringLiteral("6:00 AM"));
    const char *eveningTail = " start dim time set to 6:00 PM and end dim time set to 6:00 AM";
    dim("signs answering all day", evening, "6C24", eveningTail, "12FD", "Dimming On: All Day\r\n");
    dim("signs answering never as the off code", evening, "6C24", eveningTail, "2DFE", "Dimming On: Never\r\n");
}

void tst_ClockWrites::writtenAndReadBack()
{
    QFETCH(QByteArray, write);
    QFETCH(ControlsSetup, setup);
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, report);

    ConfigureBench b;
    const ClockWrite &w = clockWrite(write);
    b.bench.select("01,02,", 2);
    for (const char *address : {"01", "02"})
        b.sign.setRegister(address, w.label, w.before);
    if (!answer.isEmpty()) {
        FakeSign::Answering how;
        how.dataInstead = answer;
        b.sign.setDefaultAnswering(how);
    }
    if (now.isValid())
        b.bench.services.clock.setNow(now);
    setup(b.controls);

    b.run(w.command);

    QCOMPARE(b.sent(), (QByteArrayList{"01 E" + w.label + data, "01 F" + w.label, "02 E" + w.label + data,
                                       "02 F" + w.label}));
    QCOMPARE(b.status(), ConfigureBench::transcript(w.title, {
                                                                 "Address 01" + tail,
                                                                 "Response From Address 01:\r\n" + report,
                                                                 "Address 02" + tail,
                                                                 "Response From Address 02:\r\n" + report,
                                                                 "Done",
                                                             }));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// One write to every sign at once, and nothing read back.
void tst_ClockWrites::allAddresses_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<ControlsSetup>("setup");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("note");

    const QByteArray cannotReadBack = "Can not read back the broadcast to all addresses.";
    QTest::newRow("date") << QByteArray("date") << typedDate(QStringLiteral("12-14-26")) << QByteArray("121426")
                          << QByteArray("All signs date set to 12-14-26") << cannotReadBack;
    QTest::newRow("time") << QByteArray("time") << typedTime(QStringLiteral("14:05")) << QByteArray("1405")
                          << QByteArray("All signs time set to 14:05") << cannotReadBack;
    QTest::newRow("dim times") << QByteArray("dim")
                               << dimTimes(132, QStringLiteral("10:00 PM"), 36, QStringLiteral("6:00 AM"))
                               << QByteArray("8424")
                               << QByteArray("All signs start dim time set to 10:00 PM and all end dim times set to "
                                             "6:00 AM")
                               << QByteArray("Can not read back the Dim Times.");
}

void tst_ClockWrites::allAddresses()
{
    QFETCH(QByteArray, write);
    QFETCH(ControlsSetup, setup);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, note);

    ConfigureBench b;
    const ClockWrite &w = clockWrite(write);
    b.sign.setRegister("01", w.label, w.before);
    b.bench.selectAll();
    setup(b.controls);

    b.run(w.command);

    QCOMPARE(b.sent(), QByteArrayList{"00 E" + w.label + data});
    QCOMPARE(b.status(), ConfigureBench::transcript(w.title, {line, note, "Done"}));
}

// The command's own texts where a run ends early: Stop found after the pause, and a count of
// addresses larger than the list (error 5 at the second address).
void tst_ClockWrites::ownEndings_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<ControlsSetup>("setup");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<QString>("routine");

    const ControlsSetup date = typedDate(QStringLiteral("12-14-26"));
    const ControlsSetup time = typedTime(QStringLiteral("14:05"));
    const ControlsSetup dim = dimTimes(132, QStringLiteral("10:00 PM"), 36, QStringLiteral("6:00 AM"));
    const QByteArray dateTail = " date set to 12-14-26";
    const QByteArray timeTail = " time set to 14:05";
    const QByteArray dimTail = " start dim time set to 10:00 PM and end dim time set to 6:00 AM";

    QTest::newRow("date stopped") << QByteArray("date") << date << true << dateTail
                                  << QByteArray("Set Date Command Canceled") << QString();
    QTest::newRow("time stopped") << QByteArray("time") << time << true << timeTail
                                  << QByteArray("Set Time Command Canceled") << QString();
    QTest::newRow("dim times stopped") << QByteArray("dim") << dim << true << dimTail
                                       << QByteArray("Set Dim Time Command Canceled") << QString();
    QTest::newRow("date error") << QByteArray("date") << date << false << dateTail
                                << QByteArray("Error occurred while sending Set Date command.")
                                << QStringLiteral("SetDate");
    QTest::newRow("time error") << QByteArray("time") << time << false << timeTail
                                << QByteArray("Error occurred while sending Set Time command.")
                                << QStringLiteral("SetTime");
    QTest::newRow("dim times error") << QByteArray("dim") << dim << false << dimTail
                                     << QByteArray("Error occurred while sending Set Dim Time command.")
                                     << QStringLiteral("SetDimTime");
}

void tst_ClockWrites::ownEndings()
{
    QFETCH(QByteArray, write);
    QFETCH(ControlsSetup, setup);
    QFETCH(bool, stop);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, ending);
    QFETCH(QString, routine);

    ConfigureBench b;
    const ClockWrite &w = clockWrite(write);
    b.sign.setRegister("01", w.label, w.before);
    b.bench.select("01,", 2);
    if (stop) {
        QObject::connect(&b.sign, &FakeSign::packetReceived, &b.bench.link,
                         [&b](const fixtures::ReceivedPacket &packet) {
                             if (packet.command().startsWith('E'))
                                 b.globals.gCancelFlag = true;
                         });
    }
    setup(b.controls);

    b.run(w.command);

    if (stop) {
        QCOMPARE(b.status(), ConfigureBench::transcript(w.title, {"Address 01" + tail, ending}));
        QCOMPARE(b.sent().size(), 1);
        QVERIFY(!b.globals.gCancelFlag);
        return;
    }
    const QByteArray written = b.sign.registerData("01", w.label);
    QVERIFY(b.status().startsWith(ConfigureBench::transcript(w.title, {"Address 01" + tail})));
    QVERIFY(b.status().endsWith(ConfigureBench::lines(
        {ending, "Unrecognizable response  from address 01\r\nResponse: "
                     + PrintableDump(FakeSign::framedReply(w.label, written))})));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.endsWith(QStringLiteral("Generated in: frmConfigure, ") + routine
                                        + QStringLiteral(" function")));
}

void tst_ClockWrites::dimTimeCode_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("12:00 AM") << 0 << QByteArray("00");
    QTest::newRow("2:30 AM") << 15 << QByteArray("0F");
    QTest::newRow("2:40 AM") << 16 << QByteArray("10");
    QTest::newRow("10:10 AM") << 61 << QByteArray("3D");
    QTest::newRow("10:00 PM") << 132 << QByteArray("84");
    QTest::newRow("11:50 PM") << 143 << QByteArray("8F");
    QTest::newRow("Always") << 144 << QByteArray("FF");
    QTest::newRow("Never") << 145 << QByteArray("FE");
    QTest::newRow("past the lists") << 146 << QByteArray();
    QTest::newRow("nothing chosen") << -1 << QByteArray();
}

void tst_ClockWrites::dimTimeCode()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, code);
    QCOMPARE(DimTimeCode(entry), code);
}

QTEST_GUILESS_MAIN(tst_ClockWrites)
#include "tst_ClockWrites.moc"
