#include "kickstand/setup/FinishSequence.h"
#include "kickstand/setup/SignKind.h"
#include "kickstand/setup/SignTypes.h"

#include "platform/ProfileFile.h"

#include "tests/kickstand/SetupBench.h"
#include "tests/kickstand/ShippedFiles.h"

#include <QDir>
#include <QTest>
#include <QTimer>

using namespace kickstand::setup;

class tst_FinishSequence : public QObject {
    Q_OBJECT
private slots:
    void init();
    void steps_data();
    void steps();
    void everyOfferedTypeFinishes();

private:
    kickstand_tests::SetupBench m_bench;
};

void tst_FinishSequence::init()
{
    for (const char *name : {"Edseries.ini", "mimicor.ini"})
        QVERIFY(kickstand_tests::install(QString::fromLatin1(name), m_bench.folders.install()));
    QDir(m_bench.folders.windows()).rmdir(u"Venuebook.ini"_qs);
    QFile::remove(QDir(m_bench.folders.windows()).filePath(u"Venuebook.ini"_qs));
    QFile::remove(QDir(m_bench.folders.install()).filePath(u"SITE.DAT"_qs));
    m_bench.prompter.messages.clear();
    m_bench.starter.starts.clear();
}

void tst_FinishSequence::steps_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("venuebookBlocked");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("all steps") << u"Marrowin"_qs << false << QStringList{} << true;
    QTest::newRow("site manager profile fails, the rest goes on")
        << u"Marrowin"_qs << true << QStringList{u"Site Setup Wizard - Update Site Manager INI"_qs} << true;
    QTest::newRow("no series stops before the import file")
        << u"Unlisted 100"_qs << false << QStringList{u"Site Setup Wizard - Update INIs"_qs, u"Site Setup Wizard"_qs}
        << false;
}

void tst_FinishSequence::steps()
{
    QFETCH(QString, type);
    QFETCH(bool, venuebookBlocked);
    QFETCH(QStringList, titles);
    QFETCH(bool, rebuilt);
    if (venuebookBlocked)
        QVERIFY(QDir(m_bench.folders.windows()).mkdir(u"Venuebook.ini"_qs));
    WizardChoices choices;
    choices.method = Method::Serial;
    choices.signType = type;
    const SeriesTable table = SeriesTable::parse(platform::ProfileFile::Snapshot::parse(
        kickstand_tests::shippedBytes(QString::fromLatin1(SeriesTable::FileName))));
    QTimer::singleShot(0, this, [this] { m_bench.clock.advanceToNextTimer(); });
    runFinish(m_bench.context, choices, table);
    QStringList shown;
    for (const auto &message : m_bench.prompter.messages)
        shown.append(message.title);
    QCOMPARE(shown, titles);
    if (!rebuilt) {
        QCOMPARE(m_bench.prompter.messages.last().text, QString::fromLatin1(FirstSiteProblem));
        QCOMPARE(m_bench.prompter.messages.last().icon, platform::Prompter::Icon::Critical);
    }
    QCOMPARE(QFile::exists(QDir(m_bench.folders.install()).filePath(u"SITE.DAT"_qs)), rebuilt);
    QCOMPARE(m_bench.starter.starts.size(), rebuilt ? 1 : 0);
}

// The shipped displays and two that the simulator's Change Display added since, whose names
// no series row knows: what the wizard offers of them builds the first site.
void tst_FinishSequence::everyOfferedTypeFinishes()
{
    const QString mimicorIni = QDir(m_bench.folders.install()).filePath(u"mimicor.ini"_qs);
    const QByteArray displays = kickstand_tests::shippedBytes(u"mimicor.ini"_qs).replace(
        "[Settings]", "D007=Oplith CM20x4-1,120,32,1,15,80,3\r\nD008=Oplith FM96x16-1,96,16,1,2FF,1FF,77\r\n[Settings]");
    kickstand_tests::writeBytes(mimicorIni, displays);
    const SeriesTable table = SeriesTable::parse(platform::ProfileFile::Snapshot::parse(
        kickstand_tests::shippedBytes(QString::fromLatin1(SeriesTable::FileName))));
    const QStringList listed = std::get<QStringList>(readSignTypes());
    QCOMPARE(listed.size(), 8);
    const QStringList offered = typesThatFinish(listed, table);
    QCOMPARE(offered, listed.first(6));

    for (const QString &type : offered) {
        init();
        kickstand_tests::writeBytes(mimicorIni, displays);
        WizardChoices choices;
        choices.method = Method::Tcpip;
        choices.signType = type;
        // The sizes the page selects first.
        const SizeChoices sizes = sizeChoicesOf(signKindOf(type));
        choices.colsChars = sizes.first.value(0);
        choices.rows = sizes.rows.value(0);
        QTimer::singleShot(0, this, [this] { m_bench.clock.advanceToNextTimer(); });
        runFinish(m_bench.context, choices, table);
        QVERIFY2(m_bench.prompter.messages.isEmpty(), qPrintable(type + u": "_qs + m_bench.prompter.messages.value(0).text));
        QVERIFY2(QFile::exists(QDir(m_bench.folders.install()).filePath(u"SITE.DAT"_qs)), qPrintable(type));
        QCOMPARE(m_bench.starter.starts.size(), 1);
    }
}

QTEST_GUILESS_MAIN(tst_FinishSequence)
#include "tst_FinishSequence.moc"
