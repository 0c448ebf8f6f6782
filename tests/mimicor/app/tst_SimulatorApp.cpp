// The simulator's start-up: its command line and mimicor.ini, its window class on the instance
// channel and the messages the communications manager sends it. A second start is this test
// program run again as the simulator, with the first copy up in this process.
#include "tests/mimicor/window/FakeEngine.h"

#include "mimicor/app/SimulatorApp.h"
#include "mimicor/window/HyperlinkControl.h"
#include "mimicor/window/LinkBar.h"

#include "mimicor/display/SimulatorStart.h"

#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"

#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/PrivateChannels.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <future>

using mimicor::app::SimulatorApp;
using mimicor::display::DisplayProfile;

namespace {

constexpr char SecondStart[] = "--second-start";
constexpr char PlanStart[] = "--plan-start";

struct AppBench {
    explicit AppBench(const QStringList &arguments, const QByteArray &profile = {}, bool realEngine = false)
    {
        const QString path = QDir(folders.install()).filePath(QStringLiteral("mimicor.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(profile) != profile.size())
            qFatal("cannot write the profile");
        file.close();
        SimulatorApp::Setup setup;
        setup.arguments = arguments;
        if (!realEngine)
            setup.engines = engines.factory();
        setup.fullScreenClient = [] { return QSize(1024, 768); };
        setup.prompter = &prompter;
        app = std::make_unique<SimulatorApp>(setup);
    }

    fixtures::TestFolders folders;
    fixtures::PrivateChannels channels;
    fixtures::ScriptedPrompter prompter;
    FakeEngines engines;
    std::unique_ptr<SimulatorApp> app;
};

// Sends as another program does, from another thread, while this one serves the channel.
std::optional<qint32> sendFromElsewhere(const QString &name, qint32 kind, const QByteArray &data = {})
{
    auto sent = std::async(std::launch::async,
                           [=] { return platform::InstanceChannel::send(name, kind, 0, 0, data, 10000); });
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return sent.get();
}

int runSecondStart(int argc, char **argv)
{
    QApplication app(argc, argv);
    FakeEngines engines;
    SimulatorApp::Setup setup;
    setup.arguments = app.arguments().mid(2);
    setup.engines = engines.factory();
    SimulatorApp second(setup);
    switch (second.start()) {
    case SimulatorApp::Outcome::BroughtForward: return 0;
    case SimulatorApp::Outcome::Running: return 2; // it should have found the first copy
    case SimulatorApp::Outcome::Failed: return 1;
    }
    return 1;
}

// Started as the simulator is, its keys taken as its main takes them: prints the display it
// would open and whether the toolkit took some of them out of the application's arguments.
int runPlanStart(int argc, char **argv)
{
    const QStringList keys = SimulatorApp::commandLine(argc - 1, argv + 1);
    QApplication app(argc, argv);
    const auto plan = mimicor::display::SimulatorStart::plan(mimicor::display::SimulatorCommandLine::parse(keys),
                                                             mimicor::display::MimicorIni::Reading{});
    const bool taken = app.arguments().size() < keys.size() + 2;
    QTextStream(stdout) << plan.display.title << ' ' << plan.display.x << ' ' << plan.display.y
                        << (taken ? " taken" : "") << Qt::endl;
    return 0;
}

} // namespace

class tst_SimulatorApp : public QObject {
    Q_OBJECT

private slots:
    void theCommandLineOrTheProfileChoosesTheDisplay_data();
    void theCommandLineOrTheProfileChoosesTheDisplay();
    void theTitleKeyIsTheSimulatorsWhateverTheToolkitTakes_data();
    void theTitleKeyIsTheSimulatorsWhateverTheToolkitTakes();
    void nolinkHidesTheLinkBar();
    void theLinkGoesWhereTheProfileSays();
    void theManagersMessagesReachTheWindow();
    void aSecondStartBringsTheFirstForwardAndEnds();
    void theJobShowsOnTheWindow();
    void aReplaceDuringALongHoldShowsAtOnce();
};

void tst_SimulatorApp::theCommandLineOrTheProfileChoosesTheDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<int>("zoom");

    const QByteArray chosen = "[Settings]\r\ncmdInfo=Oplith FM96x32-3,96,32,3,1F,FFFF,7F\r\nZoom=3\r\n";
    QTest::newRow("title and x while cmdInfo is set")
        << QStringList({QStringLiteral("-title"), QStringLiteral("Test"), QStringLiteral("-x"), QStringLiteral("80")})
        << chosen << QByteArray("Test,80,24,3,3FFF,3FF,77") << 3;
    QTest::newRow("x alone while cmdInfo is set")
        << QStringList({QStringLiteral("/x"), QStringLiteral("80")}) << chosen
        << QByteArray("Oplith FM96x32-3,96,32,3,1F,FFFF,7F") << 3;
    QTest::newRow("x alone without cmdInfo")
        << QStringList({QStringLiteral("-x"), QStringLiteral("80")}) << QByteArray()
        << QByteArray("Tarsel 6650K,80,24,3,3FFF,3FF,77") << 5;
    QTest::newRow("a bare size flag gives one row, not none")
        << QStringList({QStringLiteral("-title"), QStringLiteral("Flat"), QStringLiteral("-y"), QStringLiteral("-c")})
        << QByteArray() << QByteArray("Flat,120,1,1,3FFF,3FF,77") << 5;
}

void tst_SimulatorApp::theCommandLineOrTheProfileChoosesTheDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, shown);
    QFETCH(int, zoom);

    AppBench bench(arguments, profile);
    const QByteArray cmdInfoBefore = bench.app->ini().read().cmdInfo();
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    mimicor::window::SignWindow &window = *bench.app->window();
    const DisplayProfile display = DisplayProfile::parse(shown);
    QCOMPARE(window.display().text(), shown);
    QCOMPARE(window.windowTitle(), display.title);
    QCOMPARE(window.zoom(), zoom);
    QCOMPARE(window.size(), QSize(display.x * (zoom + 1), display.y * (zoom + 1) + 20));
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowClass(), QStringLiteral("MimicorWnd"));
    QCoreApplication::processEvents();
    QCOMPARE(bench.engines.running(), 1);
    QCOMPARE(bench.engines.last().setup.columns, display.x);
    // Nothing but the zoom is written at start-up.
    QCOMPARE(bench.app->ini().read().cmdInfo(), cmdInfoBefore);
}

void tst_SimulatorApp::nolinkHidesTheLinkBar()
{
    QSize withLink;
    {
        AppBench bench({});
        QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
        withLink = bench.app->window()->size();
        QVERIFY(bench.app->window()->findChild<mimicor::window::LinkBar *>());
    }
    AppBench bench({QStringLiteral("-class"), QStringLiteral("KTRMimicorWnd"), QStringLiteral("-nolink")});
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    QCOMPARE(bench.app->window()->size(), withLink - QSize(0, 20));
    QVERIFY(!bench.app->window()->findChild<mimicor::window::LinkBar *>());
    QCOMPARE(bench.app->window()->windowClass(), QStringLiteral("KTRMimicorWnd"));
}

void tst_SimulatorApp::theLinkGoesWhereTheProfileSays()
{
    {
        AppBench bench({});
        QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
        auto *link = bench.app->window()->findChild<mimicor::window::HyperlinkControl *>();
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("Tarselink"));
        QVERIFY(link->address().isEmpty());
    }
    AppBench bench({}, "[Settings]\r\nLinkAddress=https://example.com/\r\n");
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    auto *link = bench.app->window()->findChild<mimicor::window::HyperlinkControl *>();
    QCOMPARE(link->address(), QStringLiteral("https://example.com/"));
    link->open();
    QCOMPARE(bench.prompter.opened, QStringList({QStringLiteral("https://example.com/")}));
}

void tst_SimulatorApp::theManagersMessagesReachTheWindow()
{
    const QString name = QString::fromLatin1(mimicor::display::SimulatorStart::ManagerWindowClass);
    AppBench bench({QStringLiteral("-class"), name, QStringLiteral("-nolink")});
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    QCoreApplication::processEvents();
    mimicor::window::SignWindow &window = *bench.app->window();

    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::IsMinimised), std::optional<qint32>(0));
    const QByteArray job = QByteArray(20, '\0') + "\x01Z00\x02" "AAHELLO\x03" "0000\x04";
    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::SimulatorReplace, job), std::optional<qint32>(1));
    QCOMPARE(window.signDisplay().stores().textFileLabels(), QList<quint8>({'A'}));
    QCOMPARE(bench.engines.last().resets, 1);
    QCOMPARE(bench.engines.last().resumes, 1);
    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::SimulatorAdd, "\x02" "G1STRING\x04"),
             std::optional<qint32>(1));
    QCOMPARE(window.signDisplay().stores().stringFileLabels(), QList<quint8>({'1'}));

    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::SimulatorReconfigure,
                               mimicor::display::reconfigureData({QStringLiteral("Narrow"), 80, 7, 1, 1, 1, 1})),
             std::optional<qint32>(1));
    QCOMPARE(window.windowTitle(), QStringLiteral("Narrow"));
    QCOMPARE(window.display().x, 80);
    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::Activate), std::optional<qint32>(1));
}

void tst_SimulatorApp::theTitleKeyIsTheSimulatorsWhateverTheToolkitTakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("toolkitTook");
    QTest::newRow("-title") << QStringList{u"-title"_qs, u"Test"_qs, u"-x"_qs, u"80"_qs} << u" taken"_qs;
    QTest::newRow("/title") << QStringList{u"/title"_qs, u"Test"_qs, u"/x"_qs, u"80"_qs} << QString();
}

void tst_SimulatorApp::theTitleKeyIsTheSimulatorsWhateverTheToolkitTakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, toolkitTook);
    QProcess started;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A desktop that tries X11 first: its platform takes "-title <text>" as the window title.
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb;offscreen"_qs);
    environment.remove(u"DISPLAY"_qs);
    started.setProcessEnvironment(environment);
    started.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(PlanStart)} + arguments);
    QVERIFY(started.waitForFinished(30000));
    QCOMPARE(started.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(started.readAllStandardOutput()).trimmed(), u"Test 80 24"_qs + toolkitTook);
}

void tst_SimulatorApp::aSecondStartBringsTheFirstForwardAndEnds()
{
    const QString name = QStringLiteral("KTRMimicorWnd");
    AppBench bench({QStringLiteral("-class"), name});
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    bench.app->window()->showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(bench.app->window()->isMinimized());

    QProcess second;
    second.setProgram(QCoreApplication::applicationFilePath());
    second.setArguments({QString::fromLatin1(SecondStart), QStringLiteral("-class"), name});
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start();
    QDeadlineTimer deadline(20000);
    while (second.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        second.waitForFinished(10);
    }
    QCOMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!bench.app->window()->isMinimized());
    // Nothing was handed over: the first copy shows what it showed.
    QCOMPARE(bench.engines.made.size(), 1);
    QCOMPARE(bench.engines.last().resets, 0);
}

// Whether the window shows anything but dark pixels in its LED area.
bool showsLights(QWidget &window)
{
    const QImage shown = window.grab().toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qRed(shown.pixel(x, y)) > 128)
                return true;
        }
    }
    return false;
}

// The manager's simulator with a small display in one colour (red), without the link bar.
QStringList managersRedDisplay(const QString &windowClass)
{
    return {QStringLiteral("-class"), windowClass, QStringLiteral("-nolink"), QStringLiteral("-x"), QStringLiteral("80"),
            QStringLiteral("-y"),     QStringLiteral("7"), QStringLiteral("-c"), QStringLiteral("1")};
}

void tst_SimulatorApp::theJobShowsOnTheWindow()
{
    const QString name = QStringLiteral("KTRMimicorWnd");
    AppBench bench(managersRedDisplay(name), "[Settings]\r\nZoom=1\r\n", true);
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    mimicor::window::SignWindow &window = *bench.app->window();
    QCoreApplication::processEvents();
    QVERIFY(!showsLights(window));
    // Hold, in the display's one colour (red).
    const QByteArray job = "\x01Z00\x02" "AA\x1b" "0bHELLO\x04";
    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::SimulatorReplace, job), std::optional<qint32>(1));
    QTRY_VERIFY_WITH_TIMEOUT(showsLights(window), 10000);
    window.close();
    QVERIFY(!window.signDisplay().isRunning());
}

// The lit pixels of what the window shows on the screen (not what it would paint now).
int litPixels(QWidget &window)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            lit += qRed(shown.pixel(x, y)) > 128;
    }
    return lit;
}

void tst_SimulatorApp::aReplaceDuringALongHoldShowsAtOnce()
{
    const QString name = QStringLiteral("KTRMimicorWnd");
    AppBench bench(managersRedDisplay(name), "[Settings]\r\nZoom=1\r\n", true);
    QCOMPARE(bench.app->start(), SimulatorApp::Outcome::Running);
    mimicor::window::SignWindow &window = *bench.app->window();
    // A page held for 9 s.
    const QByteArray held = "\x01Z00\x02" "AA\x1b" "0b\x0f" "09HELLO\x04";
    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::SimulatorReplace, held), std::optional<qint32>(1));
    QTRY_VERIFY_WITH_TIMEOUT(litPixels(window) > 0, 5000);
    const int hello = litPixels(window);
    // The next job is shown as it is handed over, not when the hold ends.
    const QByteArray next = "\x01Z00\x02" "AA\x1b" "0bI\x04";
    QCOMPARE(sendFromElsewhere(name, platform::InstanceKind::SimulatorReplace, next), std::optional<qint32>(1));
    QTRY_VERIFY_WITH_TIMEOUT(litPixels(window) > 0 && litPixels(window) < hello / 2, 3000);
    window.close();
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], SecondStart) == 0)
        return runSecondStart(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], PlanStart) == 0)
        return runPlanStart(argc, argv);
    QApplication app(argc, argv);
    tst_SimulatorApp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SimulatorApp.moc"
