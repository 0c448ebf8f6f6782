#include "venuebook/job/MemoryConfigFile.h"

#include "tests/venuebook/job/SiteFileJob.h"

#include <QTest>

using protocol::PacketForm;
using venuebook::job::memoryConfigPacket;
using venuebook::job::WriteConfigTable;

class tst_MemoryConfigFile : public QObject {
    Q_OBJECT

private slots:
    void aLevelOneSiteGetsOnlyItsMemoryAndRunDays();
    void aLevelThreeSiteGetsEveryCommand();
    void signSettingsOnlyFromLevelThree_data();
    void signSettingsOnlyFromLevelThree();
    void signSettings_data();
    void signSettings();
    void automodeTable_data();
    void automodeTable();
    void aFailedWriteIsTold();
};

void tst_MemoryConfigFile::aLevelOneSiteGetsOnlyItsMemoryAndRunDays()
{
    SiteFileJob s(1, PacketForm::Raw);
    s.job.textEntries = "!AL0010FF00";
    s.job.runDayEntries = "!A1";
    QVERIFY(WriteConfigTable(s.job));
    QCOMPARE(s.jobFile(QStringLiteral("config.tbl")),
             QByteArray("\x01Z01\x02" "E$AAU000AFF00!AL0010FF00\x03" "055D"
                        "\x02" "E2!A1\x03" "010F\x04"));
    QVERIFY(s.host.warnings.isEmpty());
    QCOMPARE(s.jobFiles(), QStringList{QStringLiteral("config.tbl")});
}

void tst_MemoryConfigFile::aLevelThreeSiteGetsEveryCommand()
{
    SiteFileJob s(3, PacketForm::BracketEscape);
    s.site.temperatureOffset = "-3";
    s.site.brightness = 4;
    s.site.photocell = 1;
    s.site.dimOnTime = 36;
    s.site.dimOffTime = 48;
    s.site.keyboardFileSize = 32;
    s.site.memoryConfig = "aDL08084000";
    s.job.textEntries = "!AL0010FF00";
    s.job.pictureEntries = "\"DL10104000";
    s.job.largePictureEntries = "00000001 L00140020040000";
    s.job.runDayEntries = "!B1\"A1";
    s.job.runTimeCommands = "]\"E:!dates]#1234";
    QCOMPARE(memoryConfigPacket(s.job, {}),
             QByteArray("]!Z01]\"ET-3]#00FE]\"E>]#0088]\"E@150]#0120]\"E/2430]#0142"
                        "]\"E$AAU0020FF00aDL08084000!AL0010FF00\"DL10104000]#0A0B"
                        "]\"E800000001 L00140020040000]#051A"
                        "]\"E2!B1\"A1]#01A4"
                        "]\"E:0999999999999999999999999]#060C"
                        "]\"E:!dates]#1234]$"));
}

void tst_MemoryConfigFile::signSettingsOnlyFromLevelThree_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("sent");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << true;
}

void tst_MemoryConfigFile::signSettingsOnlyFromLevelThree()
{
    QFETCH(int, level);
    QFETCH(bool, sent);
    SiteFileJob s(level, PacketForm::BracketEscape);
    // An unreadable automode file is not even looked at below level 3.
    s.site.automodeFile = s.missingInput(QStringLiteral("modes.aut"));
    QVERIFY(WriteConfigTable(s.job));
    const QByteArray signSettings("]!Z01]\"E>]#0088]\"E@150]#0120]\"E/FEFE]#018F]\"E$");
    QCOMPARE(s.jobFile(QStringLiteral("config.tbl")).startsWith(signSettings), sent);
    QCOMPARE(s.jobFile(QStringLiteral("config.tbl")).startsWith("]!Z01]\"E$AAU000AFF00]#0302]\"E2]#007C]$"), !sent);
    QCOMPARE(s.host.warnings.size(), sent ? 1 : 0);
}

void tst_MemoryConfigFile::signSettings_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("photocell");
    QTest::addColumn<int>("dimOn");
    QTest::addColumn<int>("dimOff");
    QTest::addColumn<QByteArray>("commands"); // the dimming register and the dimming times
    const QByteArray percent50("]\"E@150]#0120");
    const QByteArray noDimming("]\"E/FEFE]#018F");
    QTest::newRow("index 4 with the photocell") << 4 << 1 << 144 << -1 << percent50 + noDimming;
    QTest::newRow("index 0 without") << 0 << 0 << 144 << -1 << "]\"E@000]#011A" + noDimming;
    QTest::newRow("index 8") << 8 << 1 << 144 << -1 << "]\"E@199]#012D" + noDimming;
    QTest::newRow("photocell 2 counts as off") << 8 << 2 << 144 << -1 << "]\"E@099]#012C" + noDimming;
    QTest::newRow("index 9 has no step") << 9 << 1 << 144 << -1 << "]\"E@1]#00BB" + noDimming;
    QTest::newRow("index -1 has no step") << -1 << 1 << 144 << -1 << "]\"E@1]#00BB" + noDimming;
    QTest::newRow("never dims, with an off time") << 4 << 1 << 144 << 48 << percent50 + noDimming;
    QTest::newRow("on time without an off time") << 4 << 1 << 36 << -1 << percent50 + noDimming;
    QTest::newRow("06:00 to 08:00") << 4 << 1 << 36 << 48 << percent50 + "]\"E/2430]#0142";
    QTest::newRow("midnight to 23:50") << 4 << 1 << 0 << 143 << percent50 + "]\"E/008F]#0157";
}

void tst_MemoryConfigFile::signSettings()
{
    QFETCH(int, brightness);
    QFETCH(int, photocell);
    QFETCH(int, dimOn);
    QFETCH(int, dimOff);
    QFETCH(QByteArray, commands);
    SiteFileJob s(4, PacketForm::BracketEscape);
    s.site.brightness = brightness;
    s.site.photocell = photocell;
    s.site.dimOnTime = dimOn;
    s.site.dimOffTime = dimOff;
    const QByteArray packet = memoryConfigPacket(s.job, {});
    QVERIFY2(packet.startsWith("]!Z01]\"E>]#0088" + commands + "]\"E$"), packet.constData());
}

void tst_MemoryConfigFile::automodeTable_data()
{
    QTest::addColumn<QString>("file");     // "None", "missing", "cut", or the name of a table
    QTest::addColumn<QByteArray>("codes"); // the table's codes
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("warned");
    QTest::newRow("none") << QStringLiteral("None") << QByteArray() << QByteArray("]\"E>]#0088") << false;
    QTest::newRow("a table") << QStringLiteral("modes.aut") << QByteArray("c0n3")
                             << QByteArray("]\"E>c0n3]#01BC") << false;
    // Every byte of the table is escaped, control bytes too, and counted raw.
    QTest::newRow("escaped") << QStringLiteral("odd.aut") << QByteArray("\x01n~")
                             << QByteArray("]\"E>]!n_7E]#0175") << false;
    QTest::newRow("missing file") << QStringLiteral("missing") << QByteArray() << QByteArray("]\"E>]#0088") << true;
    QTest::newRow("string cut short") << QStringLiteral("cut") << QByteArray() << QByteArray("]\"E>]#0088") << true;
}

void tst_MemoryConfigFile::automodeTable()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, command);
    QFETCH(bool, warned);
    SiteFileJob s(3, PacketForm::BracketEscape);
    if (file == QLatin1String("None"))
        s.site.automodeFile = "NONE";
    else if (file == QLatin1String("missing"))
        s.site.automodeFile = s.missingInput(QStringLiteral("gone.aut"));
    else if (file == QLatin1String("cut"))
        s.site.automodeFile = s.input(QStringLiteral("cut.aut"), QByteArray("\x06" "c0n", 4));
    else
        s.site.automodeFile = s.table(file, codes);

    QVERIFY(WriteConfigTable(s.job));
    QVERIFY2(s.jobFile(QStringLiteral("config.tbl")).startsWith("]!Z01" + command + "]\"E@"),
             s.jobFile(QStringLiteral("config.tbl")).constData());
    QCOMPARE(s.host.warnings, warned ? SiteFileJob::errorReading(s.site.automodeFile) : QStringList());
}

void tst_MemoryConfigFile::aFailedWriteIsTold()
{
    SiteFileJob s(1, PacketForm::Raw);
    QVERIFY(QDir(s.job.folderPath).removeRecursively());
    QVERIFY(!WriteConfigTable(s.job));
    QVERIFY(s.job.writeFailed);
    QCOMPARE(s.host.warnings.size(), 1);
    QVERIFY(s.host.warnings.first().contains(QStringLiteral("config.tbl")));
}

QTEST_GUILESS_MAIN(tst_MemoryConfigFile)
#include "tst_MemoryConfigFile.moc"
