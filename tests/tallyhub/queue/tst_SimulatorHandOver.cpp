#include "tallyhub/queue/SimulatorHandOver.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/InstanceFrameReader.h"
#include "platform/ProgramLauncher.h"
#include "tests/fixtures/ChannelStandIn.h"
#include "tests/fixtures/FastClock.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>


using tallyhub::SimulatorHandOver;

namespace {

class SimulatorStandIn : public fixtures::ChannelStandIn {
public:
    SimulatorStandIn()
        : ChannelStandIn(QString::fromLatin1(SimulatorHandOver::WindowName),
                         [](qint32 kind) { return kind == platform::InstanceKind::IsMinimised ? 0 : 1; })
    {
    }
};

// Starts the stand-in when asked to start the simulator, or nothing at all.
class SimulatorStarter : public platform::ProgramStarter {
public:
    bool appears = true;
    QString program;
    QStringList arguments;
    std::unique_ptr<SimulatorStandIn> started;

    platform::StartResult start(const QString &name, const QStringList &args, platform::ShowState) override
    {
        program = name;
        arguments = args;
        if (appears)
            started = std::make_unique<SimulatorStandIn>();
        return {true, {}};
    }
};

void writeFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

} // namespace

class tst_SimulatorHandOver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sendsTheFirstTextFileAndEveryPicture();
    void startsTheSimulatorWhenItIsNotRunning();
    void dropsTheJobWhenTheSimulatorNeverAppears();
    void keepsTheFolderOfAJobTooLargeToShow();
    void somethingElseInAFilesPlaceIsNotRead_data();
    void somethingElseInAFilesPlaceIsNotRead();

private:
    QString jobFolder() const { return m_root.filePath(QStringLiteral("7")); }
    QTemporaryDir m_root;
    fixtures::ScriptedPrompter m_prompter;
    fixtures::FastClock m_clock{100};
};

void tst_SimulatorHandOver::init()
{
    QVERIFY(QDir(jobFolder()).removeRecursively());
    QVERIFY(QDir().mkpath(jobFolder()));
    const QDir folder(jobFolder());
    writeFile(folder, QStringLiteral("Zeta.qvt"), "second text");
    writeFile(folder, QStringLiteral("alpha.QVT"), "first text|");
    writeFile(folder, QStringLiteral("00000002.qvg"), "picture 2|");
    writeFile(folder, QStringLiteral("00000001.qvg"), "picture 1|");
    writeFile(folder, QStringLiteral("config.tbl"), "table");
    m_prompter.messages.clear();
}

void tst_SimulatorHandOver::sendsTheFirstTextFileAndEveryPicture()
{
    SimulatorStandIn simulator;
    QVERIFY(simulator.listening());
    SimulatorStarter starter;
    SimulatorHandOver(starter, m_clock, m_prompter).handOver(jobFolder());

    QVERIFY(starter.program.isEmpty());
    QVERIFY(!QDir(jobFolder()).exists());
    const QList<fixtures::ChannelStandIn::Received> received = simulator.received();
    QList<qint32> kinds;
    QByteArray replaced;
    for (const auto &message : received) {
        kinds.append(message.kind);
        if (message.kind == platform::InstanceKind::SimulatorReplace)
            replaced = message.data;
    }
    QCOMPARE(kinds, (QList<qint32>{platform::InstanceKind::IsMinimised, platform::InstanceKind::SimulatorReplace,
                                   platform::InstanceKind::Activate}));
    // "Zeta" sorts before "alpha" by bytes: the first text file by name is Zeta.qvt.
    QCOMPARE(replaced, QByteArray("second textpicture 1|picture 2|"));
}

void tst_SimulatorHandOver::startsTheSimulatorWhenItIsNotRunning()
{
    SimulatorStarter starter;
    SimulatorHandOver(starter, m_clock, m_prompter).handOver(jobFolder());
    QCOMPARE(starter.program, QStringLiteral("Mimicor"));
    QCOMPARE(starter.arguments, (QStringList{QStringLiteral("-class"), QStringLiteral("KTRMimicorWnd"), QStringLiteral("-nolink")}));
    QVERIFY(starter.started);
    bool replaced = false;
    for (const auto &message : starter.started->received())
        replaced |= message.kind == platform::InstanceKind::SimulatorReplace;
    QVERIFY(replaced);
    QVERIFY(!QDir(jobFolder()).exists());
}

void tst_SimulatorHandOver::dropsTheJobWhenTheSimulatorNeverAppears()
{
    SimulatorStarter starter;
    starter.appears = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("simulator")));
    SimulatorHandOver(starter, m_clock, m_prompter).handOver(jobFolder());
    QCOMPARE(starter.program, QStringLiteral("Mimicor"));
    QVERIFY(!QDir(jobFolder()).exists());
    QVERIFY(m_prompter.messages.isEmpty());
}

void tst_SimulatorHandOver::somethingElseInAFilesPlaceIsNotRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fifo"); // else a link to a device that never ends
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("a FIFO as the first text file") << QStringLiteral("Zeta.qvt") << true
                                                   << QByteArray("first text|picture 1|picture 2|");
    QTest::newRow("a link to /dev/zero as a picture") << QStringLiteral("00000001.qvg") << false
                                                      << QByteArray("second textpicture 2|");
}

void tst_SimulatorHandOver::somethingElseInAFilesPlaceIsNotRead()
{
    QFETCH(QString, name);
    QFETCH(bool, fifo);
    QFETCH(QByteArray, shown);
    const QString path = QDir(jobFolder()).filePath(name);
    QVERIFY(QFile::remove(path));
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    SimulatorStandIn simulator;
    QVERIFY(simulator.listening());
    SimulatorStarter starter;
    SimulatorHandOver(starter, m_clock, m_prompter).handOver(jobFolder());
    QByteArray replaced;
    for (const auto &message : simulator.received()) {
        if (message.kind == platform::InstanceKind::SimulatorReplace)
            replaced = message.data;
    }
    QCOMPARE(replaced, shown);
    QVERIFY(!QDir(jobFolder()).exists());
}

void tst_SimulatorHandOver::keepsTheFolderOfAJobTooLargeToShow()
{
    writeFile(QDir(jobFolder()), QStringLiteral("00000003.qvg"), QByteArray(platform::InstanceFrame::MaxData, 'x'));
    SimulatorStarter starter;
    SimulatorHandOver(starter, m_clock, m_prompter).handOver(jobFolder());
    QVERIFY(starter.program.isEmpty());
    QVERIFY(QFile::exists(QDir(jobFolder()).filePath(QStringLiteral("alpha.QVT"))));
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY(m_prompter.messages.first().text.contains(QStringLiteral("too large")));
}

QTEST_GUILESS_MAIN(tst_SimulatorHandOver)
#include "tst_SimulatorHandOver.moc"
