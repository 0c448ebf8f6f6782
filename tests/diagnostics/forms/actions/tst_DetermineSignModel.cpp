#include "SelectAddressesBench.h"

#include "diagnostics/actions/DetermineSignModel.h"
#include "diagnostics/link/FunctionsText.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/SignModelTable.h"

using namespace diagnostics;
using namespace Qt::StringLiterals;
using Bench = SelectAddressesBench;
using Window = SelectAddressesWindow;
using fixtures::FakeSign;
using platform::Prompter;
namespace key = settings::key;

using Registers = QMap<QByteArray, QByteArray>;

namespace {

const QByteArray Indent(10, ' ');
const QString Question = u"Would you like the software to default to these settings where applicable?"_s;

// General information: the firmware part number, the release date fields, then the rest
// of the short form.
QByteArray generalInfo(const QByteArray &partNumber, const QByteArray &date = "0715")
{
    return (partNumber + date).leftJustified(29, '0');
}

QByteArray serialNumber(const QByteArray &start)
{
    return (start + "123456").leftJustified(20, '0');
}

QByteArray report(const QByteArray &model, const QByteArray &size, const QByteArray &firmware,
                  const QByteArray &address = "05")
{
    return "\r\nAddress " + address + ":\r\n" + Indent + model + "\r\n" + Indent + size + "\r\n" + Indent + "Firmware:"
           + firmware + "\r\n" + Indent + "Firmware Release Date: 07/15\r\n";
}

QByteArray trying(const QList<QByteArray> &addresses)
{
    QByteArray lines = "Determine Sign Model\r\n";
    for (const QByteArray &address : addresses)
        lines += "\r\nTrying address " + address + "\r\n";
    return lines;
}

QStringList storedFindings(Bench &bench)
{
    QStringList values;
    for (const QString &name : {key::SignModel, key::SignTypeCode, key::LampTestSignType, key::LampTestColumns,
                                key::LampTestRows})
        values.append(bench.stored(name));
    return values;
}

// The stored state before every run: a list of three addresses (03 has no sign; 05 and 07
// answer), type code "1" chosen, and findings of an earlier run.
void prepare(Bench &bench, const Registers &at05)
{
    bench.storeSelection(u"3"_s, u"03,05,07,"_s);
    bench.store(key::SignTypeCode, u"1"_s);
    bench.store(key::SignModel, u"earlier"_s);
    for (auto it = at05.cbegin(); it != at05.cend(); ++it)
        bench.sign.setRegister("05", it.key(), it.value());
    bench.sign.setRegister("07", "\"", generalInfo("000441000"));
    bench.globals.gPendingDetermineModel = true;
}

QList<QByteArray> readsTo(const FakeSign &sign, const QByteArray &address)
{
    QList<QByteArray> reads;
    for (const auto &packet : sign.packetsTo(address))
        reads.append(packet.command());
    return reads;
}

} // namespace

class tst_DetermineSignModel : public QObject {
    Q_OBJECT
private slots:
    void findsAndReports_data();
    void findsAndReports();
    void allAddressesStopsAtTheFirstAnswer();
    void runEnds_data();
    void runEnds();
    void fixedSizes_data();
    void fixedSizes();
};

void tst_DetermineSignModel::findsAndReports_data()
{
    QTest::addColumn<Registers>("registers"); // of the sign at 05
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("afterTrying"); // the results after "Trying address 05", before "Done"
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QStringList>("stored"); // SignModel, SignTypeCode, LampTestSignType, LampTestColumns, LampTestRows

    const QByteArray elderline = generalInfo("123441001");
    QTest::newRow("elderline, 16-row driver boards")
        << Registers{{"\"", elderline}, {"U6", "000008000100"}, {"U1", "00780010"}} << true
        << report("Korvella Elderline Series sign (7100/7300)", "Size: 120 columns by 16 rows", "123441001")
        << QList<QByteArray>{"F\"", "FU6", "FU1"}
        << QStringList{u"Korvella Elderline Series sign"_s, u"v"_s, u"7100"_s, u"120"_s, u"16"_s};
    QTest::newRow("elderline, 8-row driver boards, no size reply")
        << Registers{{"\"", elderline}, {"U6", "000007000100"}} << true
        << "No response from address 05 for size\r\n"
               + report("Korvella Elderline Series sign (8100)", "Size: unable to determine", "123441001")
        << QList<QByteArray>{"F\"", "FU6", "FU1"}
        << QStringList{u"Korvella Elderline Series sign"_s, u"v"_s, u"7100"_s, QString(), QString()};
    QTest::newRow("elderline, DIP switch reply cut short")
        << Registers{{"\"", elderline}, {"U6", "0000080001"}, {"U1", "00780010"}} << true
        << "\r\nUnrecognizable response  from address 05\r\n\r\nResponse: "
               + PrintableDump(FakeSign::framedReply("U6", "0000080001")) + "\r\n"
               + report("Korvella Elderline Series sign", "Size: 120 columns by 16 rows", "123441001")
        << QList<QByteArray>{"F\"", "FU6", "FU1"}
        << QStringList{u"Korvella Elderline Series sign"_s, u"v"_s, u"7100"_s, u"120"_s, u"16"_s};
    QTest::newRow("tintara whose serial number names a kelvane (46W)")
        << Registers{{"\"", generalInfo("000442000")}, {"A", serialNumber("FD")}, {"U1", "00C00020"}} << true
        << report("Korvella Kelvane sign (46W)", "Size: 192 columns by 32 rows", "000442000")
        << QList<QByteArray>{"F\"", "FA", "FU1"}
        << QStringList{u"Korvella Kelvane sign"_s, u"v"_s, u"8300"_s, u"192"_s, u"32"_s};
    QTest::newRow("kelvane (23Q)")
        << Registers{{"\"", generalInfo("000442000")}, {"A", serialNumber("FA")}, {"U1", "00600010"}} << true
        << report("Korvella Kelvane sign (23Q)", "Size: 96 columns by 16 rows", "000442000")
        << QList<QByteArray>{"F\"", "FA", "FU1"}
        << QStringList{u"Korvella Kelvane sign"_s, u"v"_s, u"7100"_s, u"96"_s, u"16"_s};
    QTest::newRow("wexmoor by its serial number")
        << Registers{{"\"", generalInfo("000441500")}, {"A", serialNumber("ES")}, {"U1", "00500008"}} << true
        << report("Korvella Wexmoor sign", "Size: 80 columns by 8 rows", "000441500")
        << QList<QByteArray>{"F\"", "FA", "FU1"}
        << QStringList{u"Korvella Wexmoor sign"_s, u"v"_s, u"7100"_s, u"80"_s, u"8"_s};
    QTest::newRow("tintara, other serial number")
        << Registers{{"\"", generalInfo("000442000")}, {"A", serialNumber("XX")}, {"U1", "00500008"}} << true
        << report("Korvella Tintara (8300) sign", "Size: 80 columns by 8 rows", "000442000")
        << QList<QByteArray>{"F\"", "FA", "FU1"}
        << QStringList{u"Korvella Tintara (8300) sign"_s, u"V"_s, u"8300"_s, u"80"_s, u"8"_s};
    QTest::newRow("unknown part number")
        << Registers{{"\"", generalInfo("999999999")}} << true
        << report("Unknown Sign Type", "Size: unable to determine", "999999999") << QList<QByteArray>{"F\""}
        << QStringList{u"Unknown Sign Type"_s, u"Z"_s, u"All"_s, QString(), QString()};
    QTest::newRow("answered No")
        << Registers{{"\"", elderline}, {"U6", "000008000100"}, {"U1", "00780010"}} << false
        << report("Korvella Elderline Series sign (7100/7300)", "Size: 120 columns by 16 rows", "123441001")
        << QList<QByteArray>{"F\"", "FU6", "FU1"} << QStringList{QString(), u"1"_s, QString(), QString(), QString()};
}

void tst_DetermineSignModel::findsAndReports()
{
    QFETCH(Registers, registers);
    QFETCH(bool, yes);
    QFETCH(QByteArray, afterTrying);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QStringList, stored);
    Bench bench;
    bench.useTcp();
    prepare(bench, registers);
    bench.services.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    Window w{bench.context};
    confirmModally(w);

    QCOMPARE(bench.results(), trying({"03", "05"}) + afterTrying + "Done\r\n");
    QCOMPARE(readsTo(bench.sign, "05"), reads);
    QVERIFY(bench.sign.packetsTo("07").isEmpty());
    for (const auto &packet : bench.sign.packets())
        QCOMPARE(packet.typeCode, QByteArray("Z"));
    QCOMPARE(bench.services.prompter.messages.size(), 1);
    QCOMPARE(bench.services.prompter.messages.first().text, Question);
    QCOMPARE(bench.services.prompter.messages.first().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::None);
    QCOMPARE(storedFindings(bench), stored);
    QCOMPARE(bench.globals.gSignTypeCode, stored.at(1).toLatin1());
    if (yes)
        QCOMPARE(bench.globals.gSignModel, stored.at(0));
    QVERIFY(!bench.globals.gPendingDetermineModel);
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_DetermineSignModel::allAddressesStopsAtTheFirstAnswer()
{
    Bench bench;
    bench.useSerial();
    bench.storeSelection(u"0"_s, QString());
    bench.sign.setRegister("02", "\"", generalInfo("999999999"));
    bench.sign.setRegister("03", "\"", generalInfo("999999999"));
    bench.globals.gPendingDetermineModel = true;
    bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    Window w{bench.context};
    confirmModally(w);
    QCOMPARE(bench.results(), trying({"01", "02"})
                                  + report("Unknown Sign Type", "Size: unable to determine", "999999999", "02")
                                  + "Done\r\n");
    QVERIFY(bench.sign.packetsTo("03").isEmpty());
}

void tst_DetermineSignModel::runEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QString>("box"); // how the one box begins; empty: no box

    QTest::newRow("no sign answers")
        << u"no sign"_s
        << trying({"03", "05", "07"}) + "\r\nDetermine Sign Model unable to find a sign\r\nDone\r\n"
        << u"The software was unable to find settings for any of the addresses selected."_s;
    QTest::newRow("cancelled while waiting") << u"cancel"_s
                                             << trying({"03"}) + "\r\nDetermine Sign Model Canceled\r\nDone\r\n"
                                             << QString();
    QTest::newRow("serial port does not open") << u"no port"_s << trying({"03"}) + "\r\nCom Port error\r\nDone\r\n"
                                               << u"Could not open the port."_s;
    QTest::newRow("modem not dialled") << u"modem down"_s << trying({"03"}) + "\r\nModem not connected\r\nDone\r\n"
                                       << u"Your modem is not connected."_s;
    QTest::newRow("size read with the link gone")
        << u"link drops"_s << trying({"03", "05"}) + "\r\nNo response from address 05\r\n"
        << u"Your modem is not connected."_s;
}

void tst_DetermineSignModel::runEnds()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, results);
    QFETCH(QString, box);
    Bench bench;
    prepare(bench, how == u"no sign"_s ? Registers{} : Registers{{"\"", generalInfo("123441001")}});
    if (how == u"no sign"_s)
        bench.sign.removeSign("07");
    if (how == u"no port"_s) {
        bench.useSerial(u"/nonexistent/tty-of-no-sign"_s);
    } else if (how == u"modem down"_s) {
        bench.link.chooseModem();
    } else {
        bench.useSerial();
    }
    if (how == u"cancel"_s) {
        // The main window's Cancel, pressed while the first query waits.
        connect(&bench.sign, &FakeSign::packetReceived, &bench.link, [&bench] { bench.globals.gCancelFlag = true; });
    } else if (how == u"link drops"_s) {
        // The sign answers the general information but not the DIP switches, and the link is
        // gone by the size read: it goes while the DIP switch read waits.
        connect(&bench.sign, &FakeSign::packetReceived, &bench.link, [&bench](const fixtures::ReceivedPacket &packet) {
            if (packet.command() == "FU6")
                bench.link.chooseModem();
        });
    }
    Window w{bench.context};
    confirmModally(w);

    if (how == u"link drops"_s)
        results += "Done\r\n";
    QCOMPARE(bench.results(), results);
    const QStringList boxes = bench.boxes();
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(boxes.first().startsWith(box), qPrintable(boxes.first()));
    QCOMPARE(bench.globals.gSignTypeCode, QByteArray("1"));
    QCOMPARE(storedFindings(bench), (QStringList{u"earlier"_s, u"1"_s, QString(), QString(), QString()}));
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gPendingDetermineModel);
}

void tst_DetermineSignModel::fixedSizes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("columns"); // 0: no fixed size
    QTest::addColumn<int>("rows");
    QTest::newRow("row with the blank letter") << u"Lobby sign"_s << 240 << 16;
    QTest::newRow("row with the letter x") << u"Hall sign"_s << 240 << 32;
    QTest::newRow("other row") << u"Desk sign"_s << 0 << 0;
}

void tst_DetermineSignModel::fixedSizes()
{
    QFETCH(QString, model);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const SignModelTable table = SignModelTable::parse("\"11111\"  \"Lobby sign\"  0  0  \" \"\n"
                                                       "\"22222\"  \"Hall sign\"  0  0  \"x\"\n"
                                                       "\"33333\"  \"Desk sign\"  0  0  \"r\"\n");
    QVERIFY(table.errors().isEmpty());
    const std::optional<SignSize> size = FixedSignSize(model, table);
    QCOMPARE(size ? int(size->columns) : 0, columns);
    QCOMPARE(size ? int(size->rows) : 0, rows);
}

QTEST_MAIN(tst_DetermineSignModel)
#include "tst_DetermineSignModel.moc"
