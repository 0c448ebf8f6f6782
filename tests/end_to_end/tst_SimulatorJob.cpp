// A simulator job the way it travels: the communications manager, a real Tallyhub process, is
// handed a job for the simulator device and passes its text to the simulator's window, which
// runs here with its real display engine and fonts; the sign's dots are then read back.
#include "mimicor/app/SimulatorApp.h"
#include "mimicor/fonts/BuiltInFonts.h"
#include "mimicor/screen/SignScreen.h"

#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using mimicor::app::SimulatorApp;

namespace {

constexpr int Columns = 80;
constexpr int Rows = 7;
constexpr quint16 Red = 0x7C00;
constexpr quint16 Unlit = 0x18C6;

// What a sign of that size shows of "HELLO" in its 7-row font: each glyph and its spacing side
// by side, the line centred.
QList<quint16> helloAsTheSignShowsIt()
{
    const mimicor::screen::CharsetTables tables = mimicor::fonts::LoadBuiltInCharset(2, false);
    const mimicor::screen::CharsetFont &font = *tables.normal;
    const QByteArray text = "HELLO";
    int width = 0;
    for (const char c : text)
        width += font.width(c - 0x20) + font.spacing();
    QList<quint16> dots(Columns * Rows, Unlit);
    int left = (Columns - width) / 2;
    for (const char c : text) {
        const int glyph = c - 0x20;
        for (int row = 0; row < font.height(); ++row) {
            for (int column = 0; column < font.width(glyph); ++column) {
                if (font.dot(glyph, column, row))
                    dots[row * Columns + left + column] = Red;
            }
        }
        left += font.width(glyph) + font.spacing();
    }
    return dots;
}

// The display's screen is made again whenever the display starts, so it is asked for each time.
QList<quint16> shownDots(const SimulatorApp &simulator)
{
    QList<quint16> dots(Columns * Rows);
    if (const mimicor::screen::SignScreen *screen = simulator.window()->signDisplay().screen())
        screen->readDots(0, 0, Columns, Rows, dots.data(), Columns);
    return dots;
}

} // namespace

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
