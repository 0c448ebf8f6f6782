// A simulator job the way it travels: the communications manager, a real Tallyhub process, is
// handed a job for the simulator device and passes its text to the simulator's window, which
// runs here with its real display engine and fonts; the sign's dots are then read back.
#include "tests/end_to_end/SignDots.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using mimicor::app::SimulatorApp;
using namespace endtoend;

class tst_SimulatorJob : public QObject {
    Q_OBJECT

private slots:
    void aJobForTheSimulatorShowsOnItsScreen();
};

void tst_SimulatorJob::aJobForTheSimulatorShowsOnItsScreen()
{
    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    QFile profile(QDir(folders.install()).filePath(QStringLiteral("mimicor.ini")));
    QVERIFY(profile.open(QIODevice::WriteOnly));
    profile.write("[Settings]\r\nZoom=1\r\n");
    profile.close();
    // The simulator as the communications manager starts it, on a one-colour display.
    SimulatorApp::Setup setup;
    setup.arguments = QStringList{QStringLiteral("-class"), QStringLiteral("KTRMimicorWnd"), QStringLiteral("-nolink"),
                                  QStringLiteral("-x"), QString::number(Columns), QStringLiteral("-y"),
                                  QString::number(Rows), QStringLiteral("-c"), QStringLiteral("1")};
    SimulatorApp simulator(setup);
    QCOMPARE(simulator.start(), SimulatorApp::Outcome::Running);
    QTRY_VERIFY(simulator.window()->signDisplay().isRunning());
    QVERIFY(!shownDots(simulator).contains(Red));

    // Job 3 for the simulator device: text file A, held, "HELLO".
    const QString job = QDir(folders.install()).filePath(QStringLiteral("3"));
    QVERIFY(QDir().mkpath(job));
    QFile text(QDir(job).filePath(QStringLiteral("message.qvt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("\x01Z00\x02" "AA\x1b" "0bHELLO\x04");
    text.close();

    QProcess tallyhub;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Minimised, it ends once it has nothing left to send.
    environment.insert(QStringLiteral("TARSELINK_SHOW_STATE"), QStringLiteral("minimized-noactivate"));
    tallyhub.setProcessEnvironment(environment);
    tallyhub.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tallyhub.start(QStringLiteral(TALLYHUB_PROGRAM), {QStringLiteral("3 \"Main St\" \"TarselSimulator\" \"\" 0 0 0 0 0")});
    QVERIFY(tallyhub.waitForStarted());

    const QList<quint16> expected = helloAsTheSignShowsIt();
    QTRY_COMPARE_WITH_TIMEOUT(shownDots(simulator), expected, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(tallyhub.state() == QProcess::NotRunning, 20000);
    QCOMPARE(tallyhub.exitCode(), 0);
    QVERIFY(!QDir(job).exists());
    simulator.window()->close();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_SimulatorJob test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SimulatorJob.moc"
