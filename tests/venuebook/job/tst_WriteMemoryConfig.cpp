// Which site files a job gets, by its device and its site.
#include "venuebook/job/JobHooks.h"

#include "tests/venuebook/job/SiteFileJob.h"

#include <QTest>

using protocol::PacketForm;
using venuebook::job::WriteMemoryConfig;

class tst_WriteMemoryConfig : public QObject {
    Q_OBJECT

private slots:
    void writesTheFilesTheSiteNeeds_data();
    void writesTheFilesTheSiteNeeds();
    void theSimulatorIsAskedNothing();
    void aFileThatCannotBeWrittenStopsTheJob();
};

void tst_WriteMemoryConfig::writesTheFilesTheSiteNeeds_data()
{
    QTest::addColumn<bool>("wireless");
    QTest::addColumn<bool>("modem");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("runSequence");
    QTest::addColumn<int>("toneType");
    QTest::addColumn<QStringList>("files");

    const QString config = QStringLiteral("config.tbl");
    const QString sequence = QStringLiteral("run.seq");
    const QString receipt = QStringLiteral("receipt.bp");
    QTest::newRow("serial, nothing more") << false << false << false << false << 0 << QStringList{config};
    QTest::newRow("serial, everything") << false << false << false << true << 1
                                        << QStringList{config, receipt, sequence};
    QTest::newRow("pager on a modem") << true << true << false << true << 2 << QStringList{receipt, sequence};
    QTest::newRow("pager on a modem, no tone") << true << true << false << false << 0 << QStringList{};
    QTest::newRow("wireless, not a modem") << true << false << false << false << 0 << QStringList{config};
    QTest::newRow("wireless, stopped") << true << false << true << false << 0 << QStringList{};
}

void tst_WriteMemoryConfig::writesTheFilesTheSiteNeeds()
{
    QFETCH(bool, wireless);
    QFETCH(bool, modem);
    QFETCH(bool, stopped);
    QFETCH(bool, runSequence);
    QFETCH(int, toneType);
    QFETCH(QStringList, files);
    SiteFileJob s(3, PacketForm::BracketEscape);
    s.job.wirelessDevice = wireless;
    s.job.modemDevice = modem;
    s.job.runSequenceNeeded = runSequence;
    s.site.toneType = toneType;
    if (stopped)
        s.host.stopAfterPumps = 0;

    WriteMemoryConfig(s.job);
    QCOMPARE(s.jobFiles(), files);
    QVERIFY(s.host.warnings.isEmpty());
    QVERIFY(s.host.notices.isEmpty());
    QVERIFY(!s.job.writeFailed);
}

void tst_WriteMemoryConfig::theSimulatorIsAskedNothing()
{
    SiteFileJob s(4, PacketForm::BracketEscape);
    s.site.deviceName = "TarselSimulator";
    s.site.counterFile = s.input(QStringLiteral("shop.ctw"), QByteArray(225, '0'));
    s.host.answers = {true};

    WriteMemoryConfig(s.job);
    QVERIFY(s.host.questions.isEmpty());
    QVERIFY(s.host.warnings.isEmpty());
    QVERIFY(s.host.notices.isEmpty());
    QCOMPARE(s.jobFiles(), QStringList{QStringLiteral("config.tbl")});
}

void tst_WriteMemoryConfig::aFileThatCannotBeWrittenStopsTheJob()
{
    SiteFileJob s(1, PacketForm::Raw);
    s.site.toneType = 1;
    s.job.runSequenceNeeded = true;
    QVERIFY(QDir(s.job.folderPath).removeRecursively());

    WriteMemoryConfig(s.job);
    QVERIFY(s.job.writeFailed);
    QCOMPARE(s.host.warnings.size(), 3);
    for (const QString &name : {QStringLiteral("config.tbl"), QStringLiteral("run.seq"), QStringLiteral("receipt.bp")})
        QVERIFY2(s.host.warnings.join(QLatin1Char('\n')).contains(name), qPrintable(name));
}

QTEST_GUILESS_MAIN(tst_WriteMemoryConfig)
#include "tst_WriteMemoryConfig.moc"
