#include "kickstand/setup/FinishSequence.h"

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
        << u"Tarsel 6650K"_qs << false << QStringList{u"Site Setup Wizard - Update INIs"_qs, u"Site Setup Wizard"_qs}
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

QTEST_GUILESS_MAIN(tst_FinishSequence)
#include "tst_FinishSequence.moc"
