#include "CommandChecks.h"
#include "ConfigureBench.h"
#include "PacketClock.h"

#include "diagnostics/configure/ColorWrites.h"

using namespace diagnostics;
using fixtures::FakeSign;

namespace {

// One of the two colour commands as the tests drive it.
struct Twin {
    void (*command)(ConfigureRun &, qint16) = nullptr;
    const char *list = "";
    QStringList entries;
    QByteArray title;
    QByteArray label;
    QByteArray setting;       // as the line after a write names it
    QByteArray reportHead;    // the report, before the decoded entry
    QByteArrayList decoded;   // what the decoder makes of each entry's digit
};

const Twin kCorrection{SetColorCorrection,
                       "cboColorCorrection",
                       {QStringLiteral("Off"), QStringLiteral("RGB color correction"),
                        QStringLiteral("Red Gamma color correction")},
                       "Set Color Correction",
                       "C",
                       "color correction",
                       "Color correction is set to ",
                       {"Off", "RGB", "Red Gamma (for red or amber)"}};
const Twin kTable{SetColorTable,
                  "cboColorTable",
                  {QStringLiteral("44 brightness combo"), QStringLiteral("45 brightness combo"),
                   QStringLiteral("54 brightness combo"), QStringLiteral("55 brightness combo")},
                  "Set Color Table",
                  "C3",
                  "color table",
                  "Color table is set to ",
                  {"44 brightness combo", "45 brightness combo", "54 brightness combo", "55 brightness combo"}};

QByteArray written(const Twin &twin, const char *address, int entry)
{
    return "Address " + QByteArray(address) + ' ' + twin.setting + " set to " + twin.entries.at(entry).toLatin1();
}

// Signs 01 and 02, colour correction off and the 44 combination, both selected; `entry`
// chosen in the twin's list of tab `index`.
void twoSigns(ConfigureBench &b, const Twin &twin, int entry, int index = 0)
{
    for (const char *address : {"01", "02"}) {
        b.sign.setRegister(address, "C", "0");
        b.sign.setRegister(address, "C3", "0");
    }
    b.bench.select("01,02,", 2);
    b.controls.choose(ControlName(twin.list, index), entry, twin.entries.at(entry));
}

void run(ConfigureBench &b, const Twin &twin, int index = 0)
{
    b.run([&twin, index](ConfigureRun &r) { twin.command(r, qint16(index)); });
}

} // namespace

Q_DECLARE_METATYPE(Twin)

class tst_ColorWrites : public QObject {
    Q_OBJECT
private slots:
    void nothingChosenIsRefused_data();
    void nothingChosenIsRefused();
    void writePauseReadBack_data();
    void writePauseReadBack();
    void allAddressesWithoutReadBack_data();
    void allAddressesWithoutReadBack();
    void readBacks_data();
    void readBacks();
    void stopDuringAWrite_data();
    void stopDuringAWrite();
    void errorNamesTheCommand_data();
    void errorNamesTheCommand();
};

// Only the list of the tab sent from counts: a choice on the other tab does not help.
void tst_ColorWrites::nothingChosenIsRefused_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::newRow("color correction") << kCorrection << 1
                                      << QStringLiteral("Please select the color correction setting to use.");
    QTest::newRow("color table") << kTable << 0 << QStringLiteral("Please select the color table setting to use.");
}

void tst_ColorWrites::nothingChosenIsRefused()
{
    QFETCH(Twin, twin);
    QFETCH(int, index);
    QFETCH(QString, message);
    ConfigureBench b;
    twoSigns(b, twin, 1, 1 - index);
    run(b, twin, index);

    verifyRefused(b, message, ControlName(twin.list, index));
}

// Each address: the entry's position written, one second's pause (after the serial send's
// own 2 s), the read-back and its report.
void tst_ColorWrites::writePauseReadBack_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("sent");

    QTest::newRow("color correction, 8300 advanced tab")
        << kCorrection << 0 << 1
        << QByteArrayList{"Address 01 color correction set to RGB color correction",
                          "Response From Address 01:\r\nColor correction is set to RGB",
                          "Address 02 color correction set to RGB color correction",
                          "Response From Address 02:\r\nColor correction is set to RGB", "Done"}
        << QByteArrayList{"01 EC1", "01 FC", "02 EC1", "02 FC"};
    QTest::newRow("color correction, Wexmoor/Kelvane advanced tab")
        << kCorrection << 1 << 2
        << QByteArrayList{"Address 01 color correction set to Red Gamma color correction",
                          "Response From Address 01:\r\nColor correction is set to Red Gamma (for red or amber)",
                          "Address 02 color correction set to Red Gamma color correction",
                          "Response From Address 02:\r\nColor correction is set to Red Gamma (for red or amber)",
                          "Done"}
        << QByteArrayList{"01 EC2", "01 FC", "02 EC2", "02 FC"};
    QTest::newRow("color table")
        << kTable << 0 << 3
        << QByteArrayList{"Address 01 color table set to 55 brightness combo",
                          "Response From Address 01:\r\nColor table is set to 55 brightness combo",
                          "Address 02 color table set to 55 brightness combo",
                          "Response From Address 02:\r\nColor table is set to 55 brightness combo", "Done"}
        << QByteArrayList{"01 EC33", "01 FC3", "02 EC33", "02 FC3"};
}

void tst_ColorWrites::writePauseReadBack()
{
    QFETCH(Twin, twin);
    QFETCH(int, index);
    QFETCH(int, entry);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, sent);

    ConfigureBench b;
    twoSigns(b, twin, entry, index);
    b.controls.choose(ControlName(twin.list, 1 - index), 0, twin.entries.at(0)); // the other tab's list is not read
    PacketClock clock(b);
    run(b, twin, index);

    QCOMPARE(b.status(), ConfigureBench::transcript(twin.title, lines));
    QCOMPARE(b.sent(), sent);
    QCOMPARE(b.sign.registerData("02", twin.label), QByteArray::number(entry));
    for (const qint64 writeToRead : {clock.between(0, 1), clock.between(2, 3)})
        QVERIFY2(writeToRead >= 2000 + 1000 && writeToRead < 2000 + 1500, QByteArray::number(writeToRead).constData());
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

void tst_ColorWrites::allAddressesWithoutReadBack_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("packet");
    QTest::newRow("color correction")
        << kCorrection << QByteArray("All signs color correction set to Red Gamma color correction")
        << QByteArray("00 EC2");
    QTest::newRow("color table") << kTable << QByteArray("All signs color table set to 54 brightness combo")
                                 << QByteArray("00 EC32");
}

void tst_ColorWrites::allAddressesWithoutReadBack()
{
    QFETCH(Twin, twin);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, packet);

    ConfigureBench b;
    twoSigns(b, twin, 2);
    b.bench.selectAll();
    run(b, twin);

    QCOMPARE(b.status(),
             ConfigureBench::transcript(twin.title,
                                        {line, "Can not read back the broadcast to all addresses.", "Done"}));
    QCOMPARE(b.sent(), QByteArrayList{packet});
    QCOMPARE(b.sign.registerData("01", twin.label), QByteArray("2"));
}

// How sign 01's read-back is shown; sign 02 then answers with what was written, so the run
// has gone on.
void tst_ColorWrites::readBacks_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<int>("entry");
    QTest::addColumn<SignSetup>("setup");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("color correction: another setting")
        << kCorrection << 0 << reporting("2")
        << responseLine("01", "Color correction is set to Red Gamma (for red or amber), but should have been set "
                              "to Off");
    QTest::newRow("color correction: a digit without a name")
        << kCorrection << 1 << reporting("7")
        << responseLine("01", "Color correction is set to , but should have been set to RGB color correction");
    QTest::newRow("color correction: a letter")
        << kCorrection << 0 << reporting("X")
        << responseLine("01", "Color correction is set to , but should have been set to Off");
    QTest::newRow("color table: another table")
        << kTable << 0 << reporting("3")
        << responseLine("01", "Color table is set to 55 brightness combo, but should have been set to 44 brightness "
                              "combo");
    QTest::newRow("color table: the custom table")
        << kTable << 0 << reporting("X")
        << responseLine("01", "Color table is set to Custom brightness combo, but should have been set to 44 "
                              "brightness combo");
    QTest::newRow("color correction: two characters")
        << kCorrection << 1 << reporting("11") << unrecognizableLine("01", FakeSign::framedReply("C", "11"));
    QTest::newRow("color table: no prefix")
        << kTable << 1 << SignSetup([](FakeSign &sign) { sign.answerGarbage("01"); })
        << unrecognizableLine("01", FakeSign::defaultGarbage());
    QTest::newRow("color correction: silent")
        << kCorrection << 1 << SignSetup([](FakeSign &sign) { sign.staySilent("01"); })
        << QByteArray("No response from address 01");
}

void tst_ColorWrites::readBacks()
{
    QFETCH(Twin, twin);
    QFETCH(int, entry);
    QFETCH(SignSetup, setup);
    QFETCH(QByteArray, line);

    ConfigureBench b;
    twoSigns(b, twin, entry);
    setup(b.sign);
    run(b, twin);

    QCOMPARE(b.status(), ConfigureBench::transcript(twin.title, {written(twin, "01", entry), line,
                                                                 written(twin, "02", entry),
                                                                 responseLine("02", twin.reportHead
                                                                                        + twin.decoded.at(entry)),
                                                                 "Done"}));
    QVERIFY(b.bench.services.prompter.messages.isEmpty());
}

// Stop pressed while the first write goes out is found after the pause: no read-back.
void tst_ColorWrites::stopDuringAWrite_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("packet");
    QTest::newRow("color correction")
        << kCorrection
        << QByteArrayList{"Address 01 color correction set to RGB color correction",
                          "Set Color Correction Command Canceled"}
        << QByteArray("01 EC1");
    QTest::newRow("color table")
        << kTable
        << QByteArrayList{"Address 01 color table set to 45 brightness combo", "Set Color Table Command Canceled"}
        << QByteArray("01 EC31");
}

void tst_ColorWrites::stopDuringAWrite()
{
    QFETCH(Twin, twin);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, packet);

    ConfigureBench b;
    twoSigns(b, twin, 1);
    pressStopAt(b, packet);
    run(b, twin);

    QCOMPARE(b.status(), ConfigureBench::transcript(twin.title, lines));
    QCOMPARE(b.sent(), QByteArrayList{packet});
    QVERIFY(!b.globals.gCancelFlag);
}

// Two counted, one listed: error 5 at the second, under the command's names, with the
// first address's reply.
void tst_ColorWrites::errorNamesTheCommand_data()
{
    QTest::addColumn<Twin>("twin");
    QTest::addColumn<QByteArray>("errorPhrase");
    QTest::addColumn<QString>("generatedIn");
    QTest::newRow("color correction") << kCorrection
                                      << QByteArray("Error occurred while sending Set Color Correction command.")
                                      << QStringLiteral("Generated in: frmConfigure, SetColorCorrection function");
    QTest::newRow("color table") << kTable << QByteArray("Error occurred while sending Set Color Table command.")
                                 << QStringLiteral("Generated in: frmConfigure, SetColorTable function");
}

void tst_ColorWrites::errorNamesTheCommand()
{
    QFETCH(Twin, twin);
    QFETCH(QByteArray, errorPhrase);
    QFETCH(QString, generatedIn);

    ConfigureBench b;
    twoSigns(b, twin, 0);
    b.bench.select("01,", 2);
    run(b, twin);

    const QByteArray lastReply = FakeSign::framedReply(twin.label, "0");
    const QByteArray report = twin.reportHead + twin.decoded.at(0);
    QCOMPARE(b.status(), ConfigureBench::transcript(twin.title, {written(twin, "01", 0), responseLine("01", report),
                                                                 errorPhrase, unrecognizableLine("01", lastReply)}));
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.endsWith(generatedIn));
}

QTEST_GUILESS_MAIN(tst_ColorWrites)
#include "tst_ColorWrites.moc"
