#include "BenchOutcome.h"
#include "ReadBench.h"
#include "ReadRowChecks.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/FunctionsPacket.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/read/FirmwareReads.h"

#include "platform/RunTimeError.h"

using namespace diagnostics;
using fixtures::FakeSign;
using readchecks::data01;
using readchecks::reply01;
using platform::Prompter;

using readchecks::unableToDetermine;

namespace {

// The controller's firmware record: eight fields of twelve and two of seven, each but the
// last followed by `separator`; 119 characters.
QByteArray firmwareData(char separator = ' ')
{
    QByteArray data;
    for (const char *field : {"4420-0010A  ", "FPGA-0020B  ", "FPGA-0030C  ", "FPGA-0040D  ", "BKUP-0050E  ",
                              "BKUP-0060F  ", "BKUP-0070G  ", "BOOT 1.02   ", "1.2.3  "})
        data += field + QByteArray(1, separator);
    return data + "4.5.6  ";
}

const QByteArray firmwareLines = "Firmware Part Number: 4420-0010A  \r\n"
                                 "FPGA Part Number: FPGA-0020B  \r\n"
                                 "FPGA Controller Part Number: FPGA-0030C  \r\n"
                                 "FPGA Turbo Part Number: FPGA-0040D  \r\n"
                                 "Backup FPGA Part Number: BKUP-0050E  \r\n"
                                 "Backup FPGA Controller Part Number: BKUP-0060F  \r\n"
                                 "Backup FPGA Turbo Part Number: BKUP-0070G  \r\n"
                                 "Boot Code Version: BOOT 1.02   \r\n"
                                 "Controller FPGA Version: 1.2.3  \r\n"
                                 "Turbo FPGA Version: 4.5.6  \r\n";

// Two halves of nineteen and the separator between them: 39 characters.
const QByteArray fpgaData = "C1234567.01.02.3.04|T7654321-05-06-7-08";
const QByteArray fpgaLines = "Controller FPGA:\r\n"
                             "part number = C1234567\r\n"
                             "major version = 01\r\n"
                             "minor version = 02\r\n"
                             "series version = 3\r\n"
                             "build version = 04\r\n"
                             "\r\n"
                             "Turbo FPGA:\r\n"
                             "part number = T7654321\r\n"
                             "major version = 05\r\n"
                             "minor version = 06\r\n"
                             "series version = 7\r\n"
                             "build version = 08\r\n";

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "fpga")
        return RunningFpgaRow();
    if (name == "flash")
        return FlashCardStatusRow();
    return ControllerFwRow();
}

QByteArray linesOf(const QByteArray &name)
{
    if (name == "fpga")
        return fpgaLines;
    if (name == "flash")
        return "Compact flash card present\r\n";
    return firmwareLines;
}

// Signs 01 and 02 with the same records, both selected.
void firmwareSigns(ReadBench &bench)
{
    bench.useSerial();
    for (const QByteArray address : {"01", "02"}) {
        bench.sign.setRegister(address, "v", firmwareData());
        bench.sign.setRegister(address, "vF", fpgaData);
        bench.sign.setRegister(address, "F", "1");
    }
    bench.select("01,02,", 2);
}

} // namespace

class tst_FirmwareReads : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void requests_data();
    void requests();
    void controllerFwNamesItselfWithABlankForOtherErrors();
    void decodeFlashCard_data();
    void decodeFlashCard();
    void decodersNeedTheirPrefix();
};

// Each read of signs 01 and 02, and what a change at 01 does to it: 01's lines, and whether
// the read goes on to 02 (whose lines are those of the unchanged record).
void tst_FirmwareReads::read_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines01");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("box");

    const QByteArray fw("fw");
    const QByteArray fpga("fpga");
    const QByteArray flash("flash");
    const QByteArray from01 = ResultLines::responseFrom("01");

    QTest::newRow("fw: trailing blanks kept") << fw << BenchSetup() << from01 + firmwareLines << true << QString();
    QTest::newRow("fw: commas between") << fw << data01("v", firmwareData(',')) << from01 + firmwareLines << true
                                        << QString();
    QTest::newRow("fw: letters between") << fw << data01("v", firmwareData('x')) << from01 + firmwareLines << true
                                         << QString();
    QTest::newRow("fw: junk before Ev") << fw << reply01("Fv", "\x06junk" + FakeSign::framedReply("v", firmwareData()))
                                        << from01 + firmwareLines << true << QString();
    const QByteArray rawBytes("<i>\xE9\x00&amp;\x7F\x01 ab", 12);
    QByteArray rawData = firmwareData();
    rawData.replace(0, 12, rawBytes);
    QTest::newRow("fw: bytes as they come") << fw << data01("v", rawData)
                                            << from01 + "Firmware Part Number: " + rawBytes + "\r\n" + firmwareLines.mid(36)
                                            << true << QString();
    QTest::newRow("fw: data holding error, shown as it came")
        << fw << data01("v", "error" + firmwareData().mid(5))
        << "\r\n" + FakeSign::framedReply("v", "error" + firmwareData().mid(5)) << true << QString();
    const QByteArray fw126 = FakeSign::framedReply("v", firmwareData().chopped(1));
    const QByteArray fw128 = FakeSign::framedReply("v", firmwareData() + " ");
    QTest::newRow("fw: 126") << fw << reply01("Fv", fw126) << ResultLines::unrecognizable("01", fw126) << true
                             << QString();
    QTest::newRow("fw: 128") << fw << reply01("Fv", fw128) << ResultLines::unrecognizable("01", fw128) << true
                             << QString();
    const QByteArray fwNoEot = FakeSign::framedReply("v", firmwareData()).chopped(1) + ' ';
    QTest::newRow("fw: no EOT") << fw << reply01("Fv", fwNoEot) << ResultLines::unrecognizable("01", fwNoEot) << true
                                << QString();
    QTest::newRow("fw: neither error nor Ev")
        << fw << reply01("Fv", "EV stray\x04")
        << "Error occurred while sending Controller FW command." + ResultLines::unrecognizable("01", "EV stray\x04")
        << false << unableToDetermine("ControllerFW");

    QTest::newRow("fpga") << fpga << BenchSetup() << from01 + fpgaLines << true << QString();
    QByteArray badChecksum = FakeSign::framedReply("vF", fpgaData);
    badChecksum.replace(badChecksum.size() - 5, 4, "0000");
    QTest::newRow("fpga: wrong checksum") << fpga << reply01("FvF", badChecksum) << from01 + fpgaLines << true
                                          << QString();
    const QByteArray fpga47 = FakeSign::framedReply("vF", fpgaData.chopped(1));
    const QByteArray fpga49 = FakeSign::framedReply("vF", fpgaData + "9");
    QTest::newRow("fpga: 47") << fpga << reply01("FvF", fpga47) << ResultLines::unrecognizable("01", fpga47) << true
                              << QString();
    QTest::newRow("fpga: 49") << fpga << reply01("FvF", fpga49) << ResultLines::unrecognizable("01", fpga49) << true
                              << QString();
    QTest::newRow("fpga: the firmware record instead")
        << fpga << reply01("FvF", FakeSign::framedReply("v", firmwareData()))
        << "Error occurred while sending Running FPGA command."
               + ResultLines::unrecognizable("01", FakeSign::framedReply("v", firmwareData()))
        << false << unableToDetermine("RunningFPGA");

    QTest::newRow("flash: present") << flash << BenchSetup() << from01 + "Compact flash card present\r\n" << true
                                    << QString();
    QTest::newRow("flash: absent") << flash << data01("F", "0") << from01 + "Compact flash card absent\r\n" << true
                                   << QString();
    QTest::newRow("flash: 2") << flash << data01("F", "2") << from01 + "\r\n" << true << QString();
    QTest::newRow("flash: blank") << flash << data01("F", " ") << from01 + "\r\n" << true << QString();
    QTest::newRow("flash: letter") << flash << data01("F", "a") << from01 + "\r\n" << true << QString();
    QTest::newRow("flash: junk before EF") << flash << reply01("FF", "EE" + FakeSign::framedReply("F", "0"))
                                           << from01 + "Compact flash card absent\r\n" << true << QString();
    const QByteArray flash8 = FakeSign::framedReply("F", "");
    const QByteArray flash10 = FakeSign::framedReply("F", "01");
    QTest::newRow("flash: 8") << flash << reply01("FF", flash8) << ResultLines::unrecognizable("01", flash8) << true
                              << QString();
    QTest::newRow("flash: 10") << flash << reply01("FF", flash10) << ResultLines::unrecognizable("01", flash10) << true
                               << QString();
    const QByteArray flashNoEot = FakeSign::framedReply("F", "1").chopped(1) + '!';
    QTest::newRow("flash: no EOT") << flash << reply01("FF", flashNoEot)
                                   << ResultLines::unrecognizable("01", flashNoEot) << true << QString();
    QTest::newRow("flash: neither error nor EF")
        << flash << reply01("FF", "Ef1\x03" "0000\x04")
        << "Error occurred while sending Flash Card Status command."
               + ResultLines::unrecognizable("01", "Ef1\x03" "0000\x04")
        << false << unableToDetermine("FlashCardStatus");

    for (const QByteArray &read : {fw, fpga, flash}) {
        QTest::addRow("%s: silent", read.constData())
            << read << BenchSetup([](ReadBench &b) { b.sign.staySilent("01"); }) << ResultLines::noResponse("01")
            << true << QString();
    }
}

void tst_FirmwareReads::read()
{
    QFETCH(QByteArray, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines01);
    QFETCH(bool, goesOn);
    QFETCH(QString, box);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    firmwareSigns(bench);
    if (setup)
        setup(bench);

    bench.run(row);

    const QByteArray lines02 = goesOn ? ResultLines::responseFrom("02") + linesOf(read) : QByteArray();
    QCOMPARE(bench.afterHeading(row), lines01 + lines02);
    QCOMPARE(bench.addressesSent(), goesOn ? (QList<QByteArray>{"01", "02"}) : QList<QByteArray>{"01"});
    QCOMPARE(bench.globals.gCancelFlag, !goesOn);
    QCOMPARE(bench.results.caret(), bench.results.text().size());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(shown.first().text, box);
        QCOMPARE(shown.first().icon, Prompter::Icon::Information);
        QCOMPARE(shown.first().title, QStringLiteral("Diagnostics"));
    }
}

void tst_FirmwareReads::requests_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("heading");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("fw") << QByteArray("fw") << QByteArray("Read Controller FW") << QByteArray("Fv");
    QTest::newRow("fpga") << QByteArray("fpga") << QByteArray("Read Running FPGA") << QByteArray("FvF");
    QTest::newRow("flash") << QByteArray("flash") << QByteArray("Read Flash Card Status") << QByteArray("FF");
}

void tst_FirmwareReads::requests()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, heading);
    QFETCH(QByteArray, command);

    ReadBench bench;
    firmwareSigns(bench);
    bench.select("01,", 1);

    bench.run(rowNamed(read));

    QVERIFY(bench.results.text().startsWith(ReadBench::heading(heading)));
    QCOMPARE(benchoutcome::packetsSent(bench),
             QList<QByteArray>{WrapPacket(BuildPacketHeader("Z", "01") + command + '\x04')});
}

// The warning box of a failure other than error 5 names the read "Controller FW".
void tst_FirmwareReads::controllerFwNamesItselfWithABlankForOtherErrors()
{
    ReadBench bench;
    firmwareSigns(bench);
    ReadRow row = ControllerFwRow();
    row.addressStep = [](ReadReportCycle &cycle, const QByteArray &address) {
        cycle.transact(address, "Fv");
        platform::raise(platform::RunTimeError::TypeMismatch);
    };

    bench.run(row);

    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, ErrorBoxText(platform::RunTimeError(platform::RunTimeError::TypeMismatch),
                                              {QStringLiteral("frmRead"), QStringLiteral("Controller FW")}));
    QCOMPARE(bench.afterHeading(row), "Error occurred while sending Controller FW command."
                                          + ResultLines::unrecognizable("01", FakeSign::framedReply("v", firmwareData())));
}

void tst_FirmwareReads::decodeFlashCard_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("0") << QByteArray("0") << QByteArray("Compact flash card absent");
    QTest::newRow("1") << QByteArray("1") << QByteArray("Compact flash card present");
    QTest::newRow("2") << QByteArray("2") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("01") << QByteArray("01") << QByteArray();
    QTest::newRow("blank and 1") << QByteArray(" 1") << QByteArray();
}

void tst_FirmwareReads::decodeFlashCard()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, line);
    QCOMPARE(DecodeFlashCard(status), line);
}

void tst_FirmwareReads::decodersNeedTheirPrefix()
{
    for (QByteArray (*decode)(const QByteArray &) : {DecodeControllerFirmware, DecodeRunningFpga}) {
        try {
            decode("EV EF E v");
            QFAIL("no error raised");
        } catch (const platform::RunTimeError &error) {
            QCOMPARE(error.number(), int(platform::RunTimeError::InvalidArgument));
        }
    }
    QVERIFY_THROWS_EXCEPTION(platform::RunTimeError, DecodeFlashCardReply("Ef1 EvF"));
    // A prefix at the very end: every field is empty, nothing is read past the reply.
    QCOMPARE(DecodeControllerFirmware("xxEv"), QByteArray("Firmware Part Number: \r\nFPGA Part Number: \r\n"
                                                          "FPGA Controller Part Number: \r\nFPGA Turbo Part Number: \r\n"
                                                          "Backup FPGA Part Number: \r\n"
                                                          "Backup FPGA Controller Part Number: \r\n"
                                                          "Backup FPGA Turbo Part Number: \r\nBoot Code Version: \r\n"
                                                          "Controller FPGA Version: \r\nTurbo FPGA Version: \r\n"));
    QCOMPARE(DecodeFlashCardReply("EF"), QByteArray("\r\n"));
}

QTEST_GUILESS_MAIN(tst_FirmwareReads)
#include "tst_FirmwareReads.moc"
