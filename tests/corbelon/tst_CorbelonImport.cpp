#include "tests/corbelon/ExportSamples.h"
#include "tests/suite/sitestore/SampleRecords.h"

#include "corbelon/CommandLine.h"
#include "corbelon/ExportText.h"
#include "corbelon/MessageImport.h"
#include "corbelon/SiteImport.h"

#include <QTest>

#include <limits>

using namespace corbelon;
using suite::sitestore::MsgInfo;
using suite::sitestore::SiteInfo;

using ByteLists = QList<QByteArray>;

class tst_CorbelonImport : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void lines_data();
    void lines();
    void fields_data();
    void fields();

    void wizardLine_data();
    void wizardLine();
    void everySiteField();
    void shortSiteLine();
    void extendedMemory_data();
    void extendedMemory();
    void siteFile();

    void groupFile_data();
    void groupFile();

    void everyMessageField();
    void stopDayOfWeekdaysAndWeekends_data();
    void stopDayOfWeekdaysAndWeekends();
    void messageFile_data();
    void messageFile();

    void rebuildSwitch_data();
    void rebuildSwitch();
};

void tst_CorbelonImport::leadingNumber_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<qint32>("number");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("digits") << QByteArray("175") << 175;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("plus") << QByteArray("+3") << 3;
    QTest::newRow("leading blanks") << QByteArray(" \t12") << 12;
    QTest::newRow("trailing text") << QByteArray("12abc") << 12;
    QTest::newRow("no digits") << QByteArray("None") << 0;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << 0;
    QTest::newRow("too large") << QByteArray("99999999999") << std::numeric_limits<qint32>::max();
    QTest::newRow("too small") << QByteArray("-99999999999") << std::numeric_limits<qint32>::min();
    QTest::newRow("smallest") << QByteArray("-2147483648") << std::numeric_limits<qint32>::min();
}

void tst_CorbelonImport::leadingNumber()
{
    QFETCH(QByteArray, field);
    QFETCH(qint32, number);
    QCOMPARE(ExportText::leadingNumber(field), number);
}

void tst_CorbelonImport::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ByteLists>("lines");
    QTest::newRow("empty") << QByteArray() << ByteLists{};
    QTest::newRow("CR LF") << QByteArray("a;\r\nb;\r\n") << ByteLists{"a;", "b;"};
    QTest::newRow("LF") << QByteArray("a;\nb;\n") << ByteLists{"a;", "b;"};
    QTest::newRow("last without line end") << QByteArray("a\r\nb") << ByteLists{"a", "b"};
    QTest::newRow("blank line") << QByteArray("a\r\n\r\nb\r\n") << ByteLists{"a", "", "b"};
    QTest::newRow("lone CR stays") << QByteArray("a\rb\n") << ByteLists{"a\rb"};
    QByteArray longLine(3000, 'x');
    QTest::newRow("long line whole") << longLine + "\r\nb" << ByteLists{longLine, "b"};
}

void tst_CorbelonImport::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(ByteLists, lines);
    QCOMPARE(ExportText::lines(file), lines);
}

void tst_CorbelonImport::fields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<ByteLists>("fields");
    QTest::newRow("ended by separators") << QByteArray("a;b;") << 2 << ByteLists{"a", "b"};
    QTest::newRow("last up to line end") << QByteArray("a;b") << 2 << ByteLists{"a", "b"};
    QTest::newRow("rest ignored") << QByteArray("a;b;c;1") << 2 << ByteLists{"a", "b"};
    QTest::newRow("empty fields") << QByteArray(";;x") << 3 << ByteLists{"", "", "x"};
    QTest::newRow("missing fields empty") << QByteArray("a") << 3 << ByteLists{"a", "", ""};
    QTest::newRow("empty line") << QByteArray() << 2 << ByteLists{"", ""};
}

void tst_CorbelonImport::fields()
{
    QFETCH(QByteArray, line);
    QFETCH(int, count);
    QFETCH(ByteLists, fields);
    QCOMPARE(ExportText::fields(line, count), fields);
}

void tst_CorbelonImport::wizardLine_data()
{
    QTest::addColumn<QByteArray>("compatibility");
    QTest::addColumn<QByteArray>("afterLast");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("serial sign") << QByteArray("0") << QByteArray() << 0;
    QTest::newRow("full colour with trailing 1") << QByteArray("32772") << QByteArray("1") << 32772;
    QTest::newRow("full colour without trailing 1") << QByteArray("32772") << QByteArray() << 32772;
}

void tst_CorbelonImport::wizardLine()
{
    QFETCH(QByteArray, compatibility);
    QFETCH(QByteArray, afterLast);
    QFETCH(qint32, expected);
    const QByteArray line = samples::wizardSiteLine("UsersFirstSerialSite", compatibility, "UsersFirstSerialDevice",
                                                    afterLast)
                                .chopped(2);
    SiteInfo site;
    site.siteName = "UsersFirstSerialSite";
    site.compatibility = expected;
    site.editorTransmit = 1;
    site.deviceName = "UsersFirstSerialDevice";
    // Every other field of the wizard's line is the record's default.
    QCOMPARE(siteFromLine(line), site);
}

void tst_CorbelonImport::everySiteField()
{
    QList<QByteArray> fields;
    for (int index = 1; index <= 30; ++index)
        fields.append(QByteArray::number(100 + index));
    fields[0] = "Caf\xe9";
    const SiteInfo site = siteFromLine(fields.join(';') + ";ignored;x");
    QCOMPARE(site.siteName, QByteArray("Caf\xe9"));
    const QList<qint32> numbers = {site.compatibility, site.editorTransmit, site.errorCheck,
                                   site.toneType, site.toneDuration, site.toneFrequency, site.toneRepeat,
                                   site.timeZone, site.brightness, site.dimOnTime, site.dimOffTime,
                                   site.reservedValue, site.useSendTimes, site.photocell, site.sendAfter,
                                   site.sendBefore, site.sent, site.keyboardFileSize};
    QCOMPARE(numbers, (QList<qint32>{102, 103, 107, 113, 114, 115, 116, 118, 119, 120, 121, 122, 123, 124, 125,
                                     126, 127, 128}));
    const ByteLists texts = {site.deviceName, site.phoneNumber, site.capCode, site.addressList, site.memoryConfig,
                             site.counterFile, site.automodeFile, site.tuneFile, site.reservedText,
                             site.temperatureOffset};
    QCOMPARE(texts, (ByteLists{"104", "105", "106", "108", "109", "110", "111", "112", "129", "130"}));
    QCOMPARE(site.noExtendedMemory, 0);
    QVERIFY(site.messages.isEmpty());
    QVERIFY(site.groups.isEmpty());
}

void tst_CorbelonImport::shortSiteLine()
{
    const SiteInfo site = siteFromLine("Annex;3");
    QCOMPARE(site.siteName, QByteArray("Annex"));
    QCOMPARE(site.compatibility, 3);
    QCOMPARE(site.addressList, QByteArray());
    QCOMPARE(site.counterFile, QByteArray());
    QCOMPARE(site.toneFrequency, 0);
    QCOMPARE(site.keyboardFileSize, 0);
    QCOMPARE(site.noExtendedMemory, 1);
}

void tst_CorbelonImport::extendedMemory_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<qint32>("noExtendedMemory");
    QTest::newRow("0") << QByteArray("0") << 1;
    QTest::newRow("1") << QByteArray("1") << 0;
    QTest::newRow("2") << QByteArray("2") << 0;
    QTest::newRow("empty") << QByteArray() << 1;
}

void tst_CorbelonImport::extendedMemory()
{
    QFETCH(QByteArray, field);
    QFETCH(qint32, noExtendedMemory);
    QList<QByteArray> fields(30);
    fields[0] = "Site";
    fields[16] = field;
    QCOMPARE(siteFromLine(fields.join(';')).noExtendedMemory, noExtendedMemory);
}

void tst_CorbelonImport::siteFile()
{
    const QByteArray file = samples::wizardSiteLine("Lobby", "0", "Dev") + "\r\n" + ";3;1\r\n" +
                            samples::wizardSiteLine("Annex", "3", "Dev").chopped(2);
    const QList<SiteInfo> sites = readSiteFile(file);
    QCOMPARE(sites.size(), 2);
    QCOMPARE(sites[0].siteName, QByteArray("Lobby"));
    QCOMPARE(sites[1].siteName, QByteArray("Annex"));
    QCOMPARE(sites[1].compatibility, 3);
}

void tst_CorbelonImport::groupFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Membership>>("memberships");
    QTest::newRow("lines") << QByteArray("Lobby;Sales;\r\nLOBBY;West;\r\nAnnex;Sales;")
                           << QList<Membership>{{"Lobby", "Sales"}, {"LOBBY", "West"}, {"Annex", "Sales"}};
    QTest::newRow("without last separator") << QByteArray("Lobby;Sales\r\n") << QList<Membership>{{"Lobby", "Sales"}};
    QTest::newRow("rest ignored") << QByteArray("Lobby;Sales;more;\n") << QList<Membership>{{"Lobby", "Sales"}};
    QTest::newRow("incomplete lines") << QByteArray("\r\nLobby;\r\n;Sales;\r\nLobby") << QList<Membership>{};
    QTest::newRow("Windows-1252 bytes") << QByteArray("Caf\xe9;Gr\xfcn;") << QList<Membership>{{"Caf\xe9", "Gr\xfcn"}};
}

void tst_CorbelonImport::groupFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Membership>, memberships);
    QCOMPARE(readGroupFile(file), memberships);
}

void tst_CorbelonImport::everyMessageField()
{
    MsgInfo expected = sample::filledMessage();
    // The export has no reserved fields: they keep their defaults.
    expected.reservedMsgInts = {};
    expected.reservedMsgLongs = {};
    expected.reservedMsgTexts = {};
    auto number = [](qint32 value) { return QByteArray::number(value); };
    const QByteArray fields = ByteLists{expected.fileName, expected.folder, expected.fileTime, expected.startTimeText,
                                        expected.stopTimeText, expected.startDayText, expected.stopDayText,
                                        number(expected.startTime), number(expected.stopTime),
                                        number(expected.startDay), number(expected.stopDay), number(expected.sortKey),
                                        number(expected.imageIndex), expected.runDates, "extra"}
                                  .join(';') +
                              ';';
    QCOMPARE(messageFromFields(fields), expected);
}

void tst_CorbelonImport::stopDayOfWeekdaysAndWeekends_data()
{
    QTest::addColumn<qint32>("startDay");
    QTest::addColumn<QByteArray>("stopDayText");
    QTest::newRow("Sunday keeps its stop day") << 1 << QByteArray("Monday");
    QTest::newRow("Weekdays") << 8 << QByteArray("Start");
    QTest::newRow("Weekends") << 9 << QByteArray("Start");
    QTest::newRow("Everyday keeps its stop day") << 10 << QByteArray("Monday");
}

void tst_CorbelonImport::stopDayOfWeekdaysAndWeekends()
{
    QFETCH(qint32, startDay);
    QFETCH(QByteArray, stopDayText);
    const QList<SiteMessage> read = readMessageFile("Lobby;\r\n" + samples::messageLine("a.msw", startDay, 1, "Start", "Monday"));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].message.stopDayText, stopDayText);
}

void tst_CorbelonImport::messageFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ByteLists>("siteAndFile"); // "<site>/<file name>" of each message, in order
    const QByteArray a = samples::messageLine("a.msw", 0, 1);
    const QByteArray b = samples::messageLine("b.msw", 0, 2);
    QTest::newRow("two blocks") << "Lobby;\r\n" + a + b + "Annex;\r\n" + a << ByteLists{"Lobby/a.msw", "Lobby/b.msw", "Annex/a.msw"};
    QTest::newRow("last line a message without line end") << "Lobby;\r\n" + a + b.chopped(2)
                                                           << ByteLists{"Lobby/a.msw", "Lobby/b.msw"};
    QTest::newRow("site without messages") << "Lobby;\r\nAnnex;\r\n" + b << ByteLists{"Annex/b.msw"};
    QTest::newRow("empty file name skipped") << "Lobby;\r\n" + samples::messageLine("", 0, 1) + b
                                             << ByteLists{"Lobby/b.msw"};
    QTest::newRow("messages before any site") << a + "Lobby;\r\n" + b << ByteLists{"Lobby/b.msw"};
    QTest::newRow("site line without a name") << "Lobby;\r\n" + a + "\r\n" + b << ByteLists{"Lobby/a.msw"};
    QTest::newRow("site line without separator") << "Lobby\r\n" + a << ByteLists{"Lobby/a.msw"};
    QTest::newRow("lone separator") << QByteArray("Lobby;\r\n;\r\n") << ByteLists{};
    QTest::newRow("Windows-1252 bytes") << "Caf\xe9;\r\n" + samples::messageLine("\xe9t\xe9.msw", 0, 1)
                                        << ByteLists{"Caf\xe9/\xe9t\xe9.msw"};
}

void tst_CorbelonImport::messageFile()
{
    QFETCH(QByteArray, file);
    QFETCH(ByteLists, siteAndFile);
    ByteLists read;
    for (const SiteMessage &each : readMessageFile(file))
        read.append(each.siteName + '/' + each.message.fileName);
    QCOMPARE(read, siteAndFile);
}

void tst_CorbelonImport::rebuildSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("rebuild");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("/n") << QStringList{QStringLiteral("/n")} << true;
    QTest::newRow("-n") << QStringList{QStringLiteral("-n")} << true;
    QTest::newRow("upper case") << QStringList{QStringLiteral("/N")} << false;
    QTest::newRow("longer flag") << QStringList{QStringLiteral("/nx")} << false;
    QTest::newRow("value n") << QStringList{QStringLiteral("/x"), QStringLiteral("n")} << false;
    QTest::newRow("among others") << QStringList{QStringLiteral("/x"), QStringLiteral("1"), QStringLiteral("-n"),
                                                 QStringLiteral("v")}
                                  << true;
}

void tst_CorbelonImport::rebuildSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, rebuild);
    QCOMPARE(hasRebuildSwitch(arguments), rebuild);
}

QTEST_GUILESS_MAIN(tst_CorbelonImport)
#include "tst_CorbelonImport.moc"
