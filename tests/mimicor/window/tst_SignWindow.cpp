#include "tests/mimicor/window/FakeEngine.h"

#include "mimicor/window/AboutDialog.h"
#include "tests/fixtures/ProgramIcons.h"
#include "mimicor/window/ChangeDisplayDialog.h"
#include "mimicor/window/HyperlinkControl.h"
#include "mimicor/window/LinkBar.h"
#include "mimicor/window/SignWindow.h"

#include "mimicor/display/MimicorIni.h"
#include "mimicor/screen/SignScreen.h"
#include "mimicor/display/SimulatorStart.h"

#include "platform/Clock.h"
#include "platform/InstanceFrameReader.h"
#include "platform/InstanceKinds.h"

#include "tests/diagnostics/forms/link/ModalWatch.h"
#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using fixtures::control;
using mimicor::display::DisplayProfile;
using mimicor::display::MimicorIni;
using mimicor::window::SignWindow;

namespace {

const DisplayProfile Standard{QStringLiteral("Tarsel 6650K"), 120, 24, 3, 0x3FFF, 0x3FF, 0x77};

struct WindowBench {
    explicit WindowBench(const QByteArray &profile = {}, int linkHeight = 20, QSize screen = QSize(1024, 768))
        : ini(folder.filePath(QStringLiteral("mimicor.ini")))
    {
        QFile file(ini.path());
        if (!file.open(QIODevice::WriteOnly) || file.write(profile) != profile.size())
            qFatal("cannot write the profile");
        file.close();
        mimicor::window::SignWindowServices services;
        services.ini = &ini;
        services.prompter = &prompter;
        services.clock = &clock;
        services.engines = engines.factory();
        services.link = {QStringLiteral("Tarselink"), QString(), linkHeight};
        services.fullScreenClient = [screen] { return screen; };
        window = std::make_unique<SignWindow>(std::move(services), false);
    }

    // The display engine starts from the event loop, after the window has taken its size.
    void create(const DisplayProfile &display, int zoom)
    {
        window->createSignWindow(display, zoom, QStringLiteral("MimicorWnd"));
        QCoreApplication::processEvents();
    }

    QStringList menu()
    {
        QStringList captions;
        for (QAction *action : window->contextMenu().actions()) {
            QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
            if (!action->isEnabled())
                caption += QStringLiteral(" (grey)");
            if (action->isChecked())
                caption += QStringLiteral(" (checked)");
            captions << caption;
        }
        return captions;
    }
    QAction *command(const char *name) { return control<QAction>(*window, name); }

    QTemporaryDir folder;
    MimicorIni ini;
    fixtures::ScriptedPrompter prompter;
    platform::SystemClock clock;
    FakeEngines engines;
    std::unique_ptr<SignWindow> window;
};

} // namespace

class tst_SignWindow : public QObject {
    Q_OBJECT

private slots:
    void theMenuHasItsCaptionsInOrder();
    void theMenuOpensOverTheLightsOnly_data();
    void theMenuOpensOverTheLightsOnly();
    void theZoomFitsTheScreen_data();
    void theZoomFitsTheScreen();
    void zoomCommandsMakeTheWindowLargerAndSmaller();
    void theAcceleratorsRunTheCommands();
    void clockAndStayOnTopAreCheckedAndKept();
    void startingTheDisplayMakesAnEngineForIt();
    void theWindowShowsWhatTheEngineDrew_data();
    void theWindowShowsWhatTheEngineDrew();
    void aReplaceParksTheEngine();
    void reconfigureTakesTheNewDisplay();
    void changeDisplayAppliesTheChosenDisplay();
    void theWindowIsPlacedFromTheProfileAndWritesItsPositionOnClose();
    void aboutShowsTheProgram();
    void assistiveTechnologyOpensTheMenu();
};

void tst_SignWindow::theMenuHasItsCaptionsInOrder()
{
    WindowBench bench;
    bench.create(Standard, 5);
    QCOMPARE(bench.menu(), QStringList({QStringLiteral("Change &Display...\tCtrl+D"), QStringLiteral("-"),
                                        QStringLiteral("Make &Larger\tCtrl+PgUp"),
                                        QStringLiteral("Make &Smaller\tCtrl+PgDn"), QStringLiteral("-"),
                                        QStringLiteral("24-Hour &Clock"), QStringLiteral("Stay on &Top"),
                                        QStringLiteral("-"), QStringLiteral("&About Mimicor...")}));
}

void tst_SignWindow::theMenuOpensOverTheLightsOnly_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opens");

    QTest::newRow("on the lights") << int(QContextMenuEvent::Mouse) << QPoint(100, 10) << true;
    QTest::newRow("on the link bar") << int(QContextMenuEvent::Mouse) << QPoint(100, 60) << false;
    QTest::newRow("from the keyboard") << int(QContextMenuEvent::Keyboard) << QPoint(100, 60) << true;
}

void tst_SignWindow::theMenuOpensOverTheLightsOnly()
{
    QFETCH(int, reason);
    QFETCH(QPoint, at);
    QFETCH(bool, opens);

    WindowBench bench;
    bench.create(Standard, 1); // 240 x 48 lights above the bar
    bench.window->show();
    QWidget *popup = nullptr;
    // Runs once the menu's own loop runs, or right after the event when no menu opened.
    QTimer::singleShot(0, this, [&popup] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Reason(reason), at, bench.window->mapToGlobal(at));
    QCoreApplication::sendEvent(bench.window.get(), &event);
    QCoreApplication::processEvents();
    QCOMPARE(popup == &bench.window->contextMenu(), opens);
}

void tst_SignWindow::theZoomFitsTheScreen_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("linkHeight");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("greyed");

    QTest::newRow("120 x 24 at zoom 5") << QSize(120, 24) << 5 << 20 << QSize(720, 164) << QStringList();
    QTest::newRow("without the link bar") << QSize(120, 24) << 5 << 0 << QSize(720, 144) << QStringList();
    QTest::newRow("640 x 480 falls back to zoom 0")
        << QSize(640, 480) << 5 << 20 << QSize(640, 500)
        << QStringList({QStringLiteral("actionLarger"), QStringLiteral("actionSmaller")});
    QTest::newRow("zoom 0 cannot be made smaller")
        << QSize(120, 24) << 0 << 20 << QSize(120, 44) << QStringList({QStringLiteral("actionSmaller")});
}

void tst_SignWindow::theZoomFitsTheScreen()
{
    QFETCH(QSize, display);
    QFETCH(int, zoom);
    QFETCH(int, linkHeight);
    QFETCH(QSize, client);
    QFETCH(QStringList, greyed);

    WindowBench bench({}, linkHeight);
    DisplayProfile shown = Standard;
    shown.x = display.width();
    shown.y = display.height();
    bench.create(shown, zoom);
    QCOMPARE(bench.window->size(), client);
    QCOMPARE(bench.window->ledArea(), QRect(QPoint(0, 0), client - QSize(0, linkHeight)));
    QStringList grey;
    for (const char *name : {"actionLarger", "actionSmaller"}) {
        bench.window->contextMenu();
        if (!bench.command(name)->isEnabled())
            grey << QString::fromLatin1(name);
    }
    QCOMPARE(grey, greyed);
    QCOMPARE(bench.ini.read().zoom(), bench.window->zoom());
    if (linkHeight > 0) {
        auto *bar = control<mimicor::window::LinkBar>(*bench.window, "linkBar");
        QCOMPARE(bar->geometry(), QRect(0, client.height() - 20, client.width(), 20));
        QCOMPARE(bar->link().text(), QStringLiteral("Tarselink"));
    } else {
        QVERIFY(bench.window->findChild<mimicor::window::LinkBar *>() == nullptr);
    }
}

void tst_SignWindow::zoomCommandsMakeTheWindowLargerAndSmaller()
{
    WindowBench bench;
    bench.create(Standard, 2);
    QCOMPARE(bench.window->size(), QSize(360, 92));

    bench.command("actionLarger")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(bench.window->zoom(), 3);
    QCOMPARE(bench.window->size(), QSize(480, 116));
    QCOMPARE(bench.ini.read().zoom(), 3);
    // One engine at a time, on a screen of the new zoom.
    QCOMPARE(bench.engines.running(), 1);
    QCOMPARE(bench.engines.last().setup.screen->zoom(), 3);

    bench.command("actionSmaller")->trigger();
    bench.command("actionSmaller")->trigger();
    bench.command("actionSmaller")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(bench.window->zoom(), 0);
    QVERIFY(!bench.command("actionSmaller")->isEnabled());
    bench.command("actionSmaller")->trigger();
    QCOMPARE(bench.window->zoom(), 0);
    QCOMPARE(bench.engines.running(), 1);
}

void tst_SignWindow::theAcceleratorsRunTheCommands()
{
    WindowBench bench;
    bench.create(Standard, 2);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    QTest::keyClick(bench.window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(bench.window->zoom(), 3);
    QTest::keyClick(bench.window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(bench.window->zoom(), 2);

    bool opened = false;
    onModal<mimicor::window::ChangeDisplayDialog>(bench.window.get(), [&](auto *dialog) {
        opened = true;
        dialog->reject();
        return true;
    });
    QTest::keyClick(bench.window.get(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(opened);
}

void tst_SignWindow::clockAndStayOnTopAreCheckedAndKept()
{
    WindowBench bench;
    bench.create(Standard, 1);
    bench.command("actionClock")->trigger();
    bench.command("actionTopmost")->trigger();
    QCOMPARE(bench.menu().filter(QStringLiteral("(checked)")),
             QStringList({QStringLiteral("24-Hour &Clock (checked)"), QStringLiteral("Stay on &Top (checked)")}));
    QVERIFY(bench.ini.read().clock24());
    QVERIFY(bench.ini.read().topmost());
    QVERIFY(bench.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The engine reads the clock setting from its thread through its setup.
    QVERIFY(bench.engines.last().setup.clock24());

    bench.command("actionClock")->trigger();
    bench.command("actionTopmost")->trigger();
    QVERIFY(bench.menu().filter(QStringLiteral("(checked)")).isEmpty());
    QVERIFY(!bench.ini.read().clock24());
    QVERIFY(!bench.ini.read().topmost());
    QVERIFY(!bench.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!bench.engines.last().setup.clock24());
}

void tst_SignWindow::startingTheDisplayMakesAnEngineForIt()
{
    WindowBench bench;
    const DisplayProfile shown{QStringLiteral("Small"), 80, 16, 1, 0x5, 0x10, 0x7};
    bench.window->createSignWindow(shown, 1, QStringLiteral("MimicorWnd"));
    // The engine waits for the event loop.
    QCOMPARE(bench.engines.made.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(bench.engines.made.size(), 1);
    const mimicor::engine::EngineSetup &setup = bench.engines.last().setup;
    QCOMPARE(setup.columns, 80);
    QCOMPARE(setup.capabilities.rows, 16);
    QCOMPARE(setup.capabilities.colorCount, 1);
    QCOMPARE(setup.capabilities.modeMask, 0x5u);
    QCOMPARE(setup.capabilities.optionMask, 0x10u);
    QCOMPARE(setup.capabilities.fontMask, 0x7u);
    QCOMPARE(setup.screen->columns(), 80);
    QCOMPARE(setup.screen->rows(), 16);
    QCOMPARE(setup.stores, &bench.window->signDisplay().stores());
    QCOMPARE(setup.automodes->modes(), mimicor::display::AutomodeList(0x5).modes());
    QVERIFY(setup.screenChanged);
}

void tst_SignWindow::theWindowShowsWhatTheEngineDrew_data()
{
    QTest::addColumn<bool>("grabbedFromTheScreen");
    // What the window system was given, and the window painted anew into a picture of its own.
    QTest::newRow("window on the screen") << true;
    QTest::newRow("window grabbed") << false;
}

void tst_SignWindow::theWindowShowsWhatTheEngineDrew()
{
    QFETCH(bool, grabbedFromTheScreen);
    WindowBench bench;
    bench.create(Standard, 2);
    bench.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.window.get()));
    const mimicor::engine::EngineSetup &setup = bench.engines.last().setup;
    mimicor::screen::SignScreen &screen = *setup.screen;

    // Three dots of a row lit, the rest of the panel left black as the engine found it.
    const quint16 dots[3] = {0x7C00, 0x03E0, 0x001F};
    screen.draw(10, 5, 3, 1, dots, 3, 0, 0);
    setup.screenChanged(mimicor::engine::DisplayEngine::PeriodMs);
    QTRY_VERIFY(!screen.hasChanges());
    QCoreApplication::processEvents();

    const QImage shown = grabbedFromTheScreen
                             ? bench.window->screen()->grabWindow(bench.window->winId()).toImage()
                             : bench.window->grab().toImage();
    const QImage expected = screen.frame(0).convertToFormat(QImage::Format_RGB32);
    const QImage painted = shown.copy(QRect(QPoint(0, 0), expected.size())).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), expected.size());
    QCOMPARE(painted, expected);
    const int cell = screen.frameSize().width() / screen.paddedColumns();
    QVERIFY(painted.pixel(10 * cell + cell / 2, 5 * cell + cell / 2) != qRgb(0, 0, 0));
}

void tst_SignWindow::aReplaceParksTheEngine()
{
    WindowBench bench;
    bench.create(Standard, 1);
    const QByteArray job = QByteArray(5, '\0') + "\x01Z00\x02" "AAHELLO\x04";
    QCOMPARE(bench.window->onCopyData(platform::InstanceKind::SimulatorReplace, job), 1);
    QCOMPARE(bench.engines.last().resets, 1);
    QCOMPARE(bench.engines.last().resumes, 1);
    QCOMPARE(bench.window->signDisplay().stores().textFileLabels(), QList<quint8>({'A'}));

    // An add goes on while the display runs.
    QCOMPARE(bench.window->onCopyData(platform::InstanceKind::SimulatorAdd, "\x02" "ABWORLD\x04"), 1);
    QCOMPARE(bench.engines.last().resets, 1);
    QCOMPARE(bench.window->signDisplay().stores().textFileLabels(), QList<quint8>({'A', 'B'}));

    // A replace clears the text files.
    QCOMPARE(bench.window->onCopyData(platform::InstanceKind::SimulatorReplace, "\x02" "ACNEW\x04"), 1);
    QCOMPARE(bench.window->signDisplay().stores().textFileLabels(), QList<quint8>({'C'}));
    QCOMPARE(bench.window->onCopyData(1234, "\x02" "ADX\x04"), 0);

    // More than one message of the channel may carry is refused, and nothing changes.
    const QByteArray tooLarge = "\x02" "AEX\x04" + QByteArray(platform::InstanceFrame::MaxData, ' ');
    QCOMPARE(bench.window->onCopyData(platform::InstanceKind::SimulatorReplace, tooLarge), 0);
    QCOMPARE(bench.window->signDisplay().stores().textFileLabels(), QList<quint8>({'C'}));
    QCOMPARE(bench.engines.last().resets, 2);
}

void tst_SignWindow::reconfigureTakesTheNewDisplay()
{
    WindowBench bench;
    bench.create(Standard, 2);
    bench.window->onCopyData(platform::InstanceKind::SimulatorAdd, "\x02" "AAHELLO\x04");
    QCOMPARE(bench.window->onCopyData(platform::InstanceKind::SimulatorReconfigure,
                                      mimicor::display::reconfigureData({QStringLiteral("Wide"), 160, 16, 1, 1, 2, 3})),
             1);
    // The old engine is gone before the window changes; the new one starts from the event loop.
    QCOMPARE(bench.engines.running(), 0);
    QCOMPARE(bench.window->windowTitle(), QStringLiteral("Wide"));
    QCOMPARE(bench.window->size(), QSize(480, 68));
    QCoreApplication::processEvents();
    QCOMPARE(bench.engines.running(), 1);
    QCOMPARE(bench.engines.last().setup.columns, 160);
    QCOMPARE(bench.engines.last().setup.capabilities.rows, 16);
    // The stored text file is still there, parsed for the new display.
    QCOMPARE(bench.window->signDisplay().stores().textFileLabels(), QList<quint8>({'A'}));

    // A display without rows or colours is shown with one of each.
    bench.window->onCopyData(platform::InstanceKind::SimulatorReconfigure, QByteArray("Bare,8,0,0,1,1,1\0", 17));
    QCoreApplication::processEvents();
    QCOMPARE(bench.engines.last().setup.capabilities.rows, 1);
    QCOMPARE(bench.engines.last().setup.capabilities.colorCount, 1);
}

void tst_SignWindow::changeDisplayAppliesTheChosenDisplay()
{
    WindowBench bench("[Displays]\r\nD001=Tarsel 6650K,120,24,3,3FFF,3FF,77\r\nD002=Tarsel 4120C,80,7,1,3F,1,1\r\n");
    bench.create(Standard, 1);
    bench.window->show();
    onModal<mimicor::window::ChangeDisplayDialog>(bench.window.get(), [&](auto *dialog) {
        auto *combo = control<QComboBox>(*dialog, "displayCombo");
        combo->setCurrentIndex(combo->findText(QStringLiteral("Tarsel 4120C")));
        QTest::mouseClick(control<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
        return true;
    });
    bench.command("actionChangeDisplay")->trigger();
    QCOMPARE(bench.window->windowTitle(), QStringLiteral("Tarsel 4120C"));
    QCOMPARE(bench.window->display().x, 80);
    QCOMPARE(bench.window->size(), QSize(160, 34));
    QCOMPARE(bench.ini.read().cmdInfo(), QByteArray("Tarsel 4120C,80,7,1,3F,1,1"));
}

void tst_SignWindow::theWindowIsPlacedFromTheProfileAndWritesItsPositionOnClose()
{
    {
        WindowBench bench("[Settings]\r\nleft=100\r\ntop=50\r\nTopmost=1\r\n");
        bench.create(Standard, 1);
        QCOMPARE(bench.window->pos(), QPoint(100, 50));
        QVERIFY(bench.window->stayOnTop());
        QVERIFY(bench.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        bench.window->show();
        bench.window->move(30, 40);
        bench.window->close();
        QCOMPARE(bench.ini.read().left(), 30);
        QCOMPARE(bench.ini.read().top(), 40);
        QCOMPARE(bench.engines.running(), 0);
    }
    {
        // Off the screen: centred.
        WindowBench bench("[Settings]\r\nleft=5000\r\ntop=50\r\n", 20, QSize(1000, 800));
        bench.create(Standard, 1);
        const QRect frame = bench.window->frameGeometry();
        QCOMPARE(frame.center(), QRect(0, 0, 1000, 800).center());
    }
}

void tst_SignWindow::aboutShowsTheProgram()
{
    WindowBench bench;
    bench.create(Standard, 1);
    QStringList texts;
    QString title;
    bool iconShown = false;
    onModal<mimicor::window::AboutDialog>(bench.window.get(), [&](auto *about) {
        title = about->windowTitle();
        iconShown = fixtures::showsProgramIcon(*about, platform::icons::Program::Mimicor);
        for (const char *name : {"fileDescription", "legalNotice", "fileVersion", "specialBuild"})
            texts << control<QLabel>(*about, name)->text();
        QTest::mouseClick(control<QPushButton>(*about, "okButton"), Qt::LeftButton);
        return true;
    });
    bench.command("actionAbout")->trigger();
    QCOMPARE(title, QStringLiteral("About Tarsel Simulator"));
    QCOMPARE(texts.size(), 4);
    QVERIFY(texts[3].startsWith(QStringLiteral("(16) ")));
    QVERIFY(iconShown);
    QVERIFY(fixtures::showsProgramIcon(*bench.window, platform::icons::Program::Mimicor));
}

// The commands are all in the context menu: assistive technology opens it as the menu key does.
void tst_SignWindow::assistiveTechnologyOpensTheMenu()
{
    WindowBench bench;
    bench.create(Standard, 1);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(bench.window.get());
    QVERIFY(window && window->actionInterface());
    QCOMPARE(window->text(QAccessible::Name), bench.window->windowTitle());
    const QString showMenu = QAccessibleActionInterface::showMenuAction();
    QVERIFY(window->actionInterface()->actionNames().contains(showMenu));
    QCOMPARE(window->actionInterface()->keyBindingsForAction(showMenu), QStringList{QStringLiteral("Menu")});
    window->actionInterface()->doAction(showMenu);
    QMenu &menu = bench.window->contextMenu();
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(&menu)->childCount(), menu.actions().size());
    menu.hide();
}

QTEST_MAIN(tst_SignWindow)
#include "tst_SignWindow.moc"
