// The launcher bar as the user sees and handles it: its shape, buttons, menu, skins and what
// it keeps between runs. Offscreen there is no tray, so the bar runs without its icon.
#include "dockrail/forms/frmDockrail.h"

#include "dockrail/bar/BarSettings.h"
#include "dockrail/forms/BarArtwork.h"
#include "dockrail/forms/PictureButton.h"
#include "tests/fixtures/ProgramIcons.h"

#include "platform/SettingsStore.h"
#include "tests/fixtures/RecordingStarter.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <memory>

using dockrail::bar::ButtonId;
using dockrail::forms::frmDockrail;

namespace {

QString setting(const char *section, const char *key)
{
    return platform::QSettingsStore().value(QString::fromLatin1(dockrail::bar::BarSettings::Application),
                                            QString::fromLatin1(section), QString::fromLatin1(key));
}

void store(const char *section, const char *key, const QString &value)
{
    platform::QSettingsStore().setValue(QString::fromLatin1(dockrail::bar::BarSettings::Application),
                                        QString::fromLatin1(section), QString::fromLatin1(key), value);
}

// A picture of one colour, saved as `path`.
void savePicture(const QString &path, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path, "BMP"));
}

QColor colourAt(const QPixmap &picture, QPoint at)
{
    return picture.toImage().pixelColor(at);
}

struct Bench {
    fixtures::TestFolders folders;
    fixtures::RecordingStarter starter;
    fixtures::ScriptedPrompter prompter;
    platform::QSettingsStore settings;
    std::unique_ptr<frmDockrail> bar;

    Bench()
    {
        for (const char *name : {"Quillpad", "Venuebook", "Tallyhub"}) {
            QFile program(QDir(folders.install()).filePath(QLatin1String(name)));
            program.open(QIODevice::WriteOnly);
        }
    }

    frmDockrail &load()
    {
        bar = std::make_unique<frmDockrail>(
            dockrail::forms::BarServices{settings, prompter, starter, folders.install()});
        bar->Form_Load();
        bar->show();
        return *bar;
    }

    QString file(const QString &name) const { return QDir(folders.install()).filePath(name); }
};

// The popup that opens within `open`, closed again; null when none did.
QWidget *popupOpenedBy(const std::function<void()> &open)
{
    QWidget *popup = nullptr;
    QTimer::singleShot(0, [&popup] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    open();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    return popup;
}

} // namespace

class tst_frmDockrail : public QObject {
    Q_OBJECT

private slots:
    void barIsASmallRoundedBorderlessWindow();
    void buttonShowsItsPictureAndTip_data();
    void buttonShowsItsPictureAndTip();
    void clickStartsTheButtonsProgram_data();
    void clickStartsTheButtonsProgram();
    void heldButtonLooksPressed();
    void rightClickOnTheFaceOpensTheFileMenu();
    void alwaysOnTopTogglesTheWindowFlag();
    void changeSkinSwitchesPictures();
    void unreadableSkinChangesNothing();
    void skinFromTheSettingsIsAppliedAtStart();
    void positionIsSavedAndRestored_data();
    void positionIsSavedAndRestored();
    void faceDragsTheBar();
    void pickedFoldersAreSavedAtExit();
    void foldersAreNotWrittenWhenUnchanged();
    void exitClosesTheBar();
};

void tst_frmDockrail::barIsASmallRoundedBorderlessWindow()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    QCOMPARE(bar.windowTitle(), QStringLiteral("Dockrail"));
    QCOMPARE(bar.size(), QSize(459, 74));
    QVERIFY(bar.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(bar.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!bar.mask().contains(QPoint(0, 0)));
    QVERIFY(!bar.mask().contains(QPoint(458, 73)));
    QVERIFY(bar.mask().contains(QPoint(12, 0)) || bar.mask().contains(QPoint(13, 0)));
    QVERIFY(bar.mask().contains(QPoint(229, 37)));
    QVERIFY(bar.mask().contains(QPoint(0, 37)));
    QCOMPARE(bar.trayIcon() != nullptr, QSystemTrayIcon::isSystemTrayAvailable());
    QCOMPARE(bar.facePicture().toImage(), dockrail::forms::BarArtwork::face().toImage());
    QVERIFY(fixtures::showsProgramIcon(bar, platform::icons::Program::Dockrail));
}

void tst_frmDockrail::buttonShowsItsPictureAndTip_data()
{
    QTest::addColumn<ButtonId>("id");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("editor") << ButtonId::Editor << QPoint(127, 16) << QStringLiteral("Editor");
    QTest::newRow("site manager") << ButtonId::SiteManager << QPoint(192, 16) << QStringLiteral("Site Manager");
    QTest::newRow("communications manager")
        << ButtonId::CommsManager << QPoint(256, 16) << QStringLiteral("Communications Manager");
    QTest::newRow("paint") << ButtonId::Paint << QPoint(320, 16) << QStringLiteral("Paint Shop Pro");
    QTest::newRow("animation") << ButtonId::Animation << QPoint(384, 16) << QStringLiteral("Paint Shop Pro Animation");
}

void tst_frmDockrail::buttonShowsItsPictureAndTip()
{
    QFETCH(ButtonId, id);
    Bench bench;
    frmDockrail &bar = bench.load();
    const dockrail::forms::PictureButton &button = bar.picture(id);
    QVERIFY(button.isVisible());
    QTEST(button.pos(), "position");
    QCOMPARE(button.size(), QSize(62, 42));
    QTEST(button.toolTip(), "toolTip");
    // A picture has no text: assistive technology reads the button by its tip.
    QTEST(QAccessible::queryAccessibleInterface(const_cast<dockrail::forms::PictureButton *>(&button))
              ->text(QAccessible::Name),
          "toolTip");
    QCOMPARE(button.pixmap().toImage(), dockrail::forms::BarArtwork::button(id).toImage());
}

void tst_frmDockrail::clickStartsTheButtonsProgram_data()
{
    QTest::addColumn<ButtonId>("id");
    QTest::addColumn<QString>("program");
    QTest::newRow("editor") << ButtonId::Editor << QStringLiteral("Quillpad");
    QTest::newRow("site manager") << ButtonId::SiteManager << QStringLiteral("Venuebook");
    QTest::newRow("communications manager") << ButtonId::CommsManager << QStringLiteral("Tallyhub");
}

void tst_frmDockrail::clickStartsTheButtonsProgram()
{
    QFETCH(ButtonId, id);
    QFETCH(QString, program);
    Bench bench;
    frmDockrail &bar = bench.load();

    QTest::mouseClick(&bar.picture(id), Qt::LeftButton);

    QCOMPARE(bench.starter.programs(), QStringList{bench.file(program)});
    QVERIFY(bench.starter.starts.first().arguments.isEmpty());

    // A right click is no click.
    QTest::mouseClick(&bar.picture(id), Qt::RightButton);
    QCOMPARE(bench.starter.starts.size(), 1);
}

void tst_frmDockrail::heldButtonLooksPressed()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    dockrail::forms::PictureButton &button = bar.picture(ButtonId::SiteManager);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(button.pos(), QPoint(193, 17));
    // Let go outside the button: it goes back and starts nothing.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(100, 5));
    QCOMPARE(button.pos(), QPoint(192, 16));
    QVERIFY(bench.starter.starts.isEmpty());
}

void tst_frmDockrail::rightClickOnTheFaceOpensTheFileMenu()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    QMenu &menu = bar.menu().mnuFile();
    QCOMPARE(menu.title(), QStringLiteral("&File"));
    QStringList entries;
    for (const QAction *action : menu.actions())
        entries.append(action->text());
    QCOMPARE(entries, (QStringList{QStringLiteral("&Always on Top"), QStringLiteral("&Change Skin..."),
                                   QStringLiteral("&Exit")}));
    QVERIFY(bar.menu().mnuTopAlways().isCheckable());
    QVERIFY(!bar.menu().mnuTopAlways().isChecked());

    QWidget *popup = popupOpenedBy([&bar] { QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(40, 40)); });
    QCOMPARE(popup, &menu);
    // Over a button the face is not reached.
    popup = popupOpenedBy([&bar] { QTest::mouseClick(&bar.picture(ButtonId::Editor), Qt::RightButton); });
    QCOMPARE(popup, nullptr);
}

void tst_frmDockrail::alwaysOnTopTogglesTheWindowFlag()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    bar.move(150, 90);
    QAction &onTop = bar.menu().mnuTopAlways();

    onTop.trigger();
    QVERIFY(onTop.isChecked());
    QVERIFY(bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.pos(), QPoint(150, 90));
    QCOMPARE(bar.windowFlags() & Qt::WindowType_Mask, Qt::Tool);

    onTop.trigger();
    QVERIFY(!onTop.isChecked());
    QVERIFY(!bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.pos(), QPoint(150, 90));

    // Asked for from the code, the check mark follows.
    bar.SetOnTop(true);
    QVERIFY(onTop.isChecked());
    QVERIFY(bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void tst_frmDockrail::changeSkinSwitchesPictures()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    const QString face = bench.file(QStringLiteral("Blue.bmp"));
    savePicture(face, {459, 74}, Qt::blue);
    savePicture(bench.file(QStringLiteral("Blue.001")), {62, 42}, Qt::red);
    savePicture(bench.file(QStringLiteral("Blue.003")), {62, 42}, Qt::green);
    bench.prompter.fileNames.enqueue(face);

    bar.menu().mnuChangeSkin().trigger();

    QCOMPARE(colourAt(bar.facePicture(), {200, 40}), QColor(Qt::blue));
    QCOMPARE(colourAt(bar.grab(), {20, 40}), QColor(Qt::blue));
    QCOMPARE(colourAt(bar.picture(ButtonId::Editor).pixmap(), {30, 20}), QColor(Qt::red));
    QCOMPARE(colourAt(bar.picture(ButtonId::CommsManager).pixmap(), {30, 20}), QColor(Qt::green));
    for (ButtonId kept : {ButtonId::SiteManager, ButtonId::Paint, ButtonId::Animation})
        QCOMPARE(bar.picture(kept).pixmap().toImage(), dockrail::forms::BarArtwork::button(kept).toImage());
    QCOMPARE(bar.skinPath(), face);

    bar.close();
    QCOMPARE(setting("Paths", "SkinPath"), face);
}

void tst_frmDockrail::unreadableSkinChangesNothing()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    const QString face = bench.file(QStringLiteral("Broken.bmp"));
    {
        QFile broken(face);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    savePicture(bench.file(QStringLiteral("Broken.001")), {62, 42}, Qt::red);
    bench.prompter.fileNames.enqueue(face);

    bar.menu().mnuChangeSkin().trigger();
    // A cancelled dialog changes nothing either.
    bar.menu().mnuChangeSkin().trigger();

    QCOMPARE(bar.facePicture().toImage(), dockrail::forms::BarArtwork::face().toImage());
    QCOMPARE(bar.picture(ButtonId::Editor).pixmap().toImage(),
             dockrail::forms::BarArtwork::button(ButtonId::Editor).toImage());
    QVERIFY(bar.skinPath().isEmpty());
    bar.close();
    QVERIFY(setting("Paths", "SkinPath").isEmpty());
}

void tst_frmDockrail::skinFromTheSettingsIsAppliedAtStart()
{
    Bench bench;
    const QString face = bench.file(QStringLiteral("Night.bmp"));
    savePicture(face, {459, 74}, Qt::black);
    savePicture(bench.file(QStringLiteral("Night.005")), {62, 42}, Qt::yellow);
    store("Paths", "SkinPath", face);

    frmDockrail &bar = bench.load();

    QCOMPARE(colourAt(bar.facePicture(), {200, 40}), QColor(Qt::black));
    QCOMPARE(colourAt(bar.picture(ButtonId::Animation).pixmap(), {30, 20}), QColor(Qt::yellow));
    QCOMPARE(bar.skinPath(), face);
}

void tst_frmDockrail::positionIsSavedAndRestored_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("both") << QStringLiteral("3000") << QStringLiteral("1500") << QPoint(200, 100);
    QTest::newRow("off the left of the screen") << QStringLiteral("-750") << QStringLiteral("0") << QPoint(-50, 0);
    QTest::newRow("left only") << QStringLiteral("4500") << QString() << QPoint(300, -1);
    QTest::newRow("neither") << QString() << QString() << QPoint(-1, -1);
    QTest::newRow("garbage") << QStringLiteral("far") << QStringLiteral("away") << QPoint(-1, -1);
}

void tst_frmDockrail::positionIsSavedAndRestored()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QPoint, placed);
    Bench bench;
    store("FormPosition", "FormLeftPosition", left);
    store("FormPosition", "FormTopPosition", top);
    const QPoint unplaced = frmDockrail({bench.settings, bench.prompter, bench.starter, {}}).pos();

    frmDockrail &bar = bench.load();

    QCOMPARE(bar.pos(), QPoint(placed.x() == -1 ? unplaced.x() : placed.x(),
                               placed.y() == -1 ? unplaced.y() : placed.y()));

    bar.move(123, 45);
    bar.close();
    QCOMPARE(setting("FormPosition", "FormLeftPosition"), QStringLiteral("1845"));
    QCOMPARE(setting("FormPosition", "FormTopPosition"), QStringLiteral("675"));
    QCOMPARE(bench.load().pos(), QPoint(123, 45));
}

void tst_frmDockrail::faceDragsTheBar()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    bar.move(100, 100);

    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(50, 30));
    QTest::mouseMove(&bar, QPoint(80, 50));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(80, 50));

    QCOMPARE(bar.pos(), QPoint(130, 120));
    QVERIFY(bench.starter.starts.isEmpty());
}

void tst_frmDockrail::pickedFoldersAreSavedAtExit()
{
    Bench bench;
    const QString paint = QDir(bench.folders.install()).filePath(QStringLiteral("paint"));
    QDir().mkpath(paint);
    const QString chosen = QDir(paint).filePath(QStringLiteral("psp.exe"));
    QFile(chosen).open(QIODevice::WriteOnly);
    frmDockrail &bar = bench.load();
    bench.prompter.answers.enqueue(platform::Prompter::Answer::Yes);
    bench.prompter.fileNames.enqueue(chosen);

    QTest::mouseClick(&bar.picture(ButtonId::Paint), Qt::LeftButton);
    QTest::mouseClick(&bar.picture(ButtonId::Paint), Qt::LeftButton);
    QCOMPARE(bench.prompter.messages.size(), 1);
    QCOMPARE(bench.starter.programs(), QStringList(2, chosen));
    bar.menu().mnuExit().trigger();

    QCOMPARE(setting("Paths", "PaintShopProPath"), paint);
    QCOMPARE(setting("Paths", "InstallPath"), bench.folders.install());

    // The next run starts the paint program without asking.
    bench.starter.starts.clear();
    QTest::mouseClick(&bench.load().picture(ButtonId::Animation), Qt::LeftButton);
    QCOMPARE(bench.starter.programs(), QStringList{QDir(paint).filePath(QStringLiteral("anim.exe"))});
    QCOMPARE(bench.prompter.messages.size(), 1);
}

void tst_frmDockrail::foldersAreNotWrittenWhenUnchanged()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    QTest::mouseClick(&bar.picture(ButtonId::CommsManager), Qt::LeftButton);
    bar.close();
    QVERIFY(setting("Paths", "InstallPath").isEmpty());
    QVERIFY(setting("Paths", "PaintShopProPath").isEmpty());
    QVERIFY(!setting("FormPosition", "FormLeftPosition").isEmpty());
}

void tst_frmDockrail::exitClosesTheBar()
{
    Bench bench;
    frmDockrail &bar = bench.load();
    int unloads = 0;
    connect(&bar, &frmDockrail::unloaded, this, [&unloads] { ++unloads; });

    bar.menu().mnuExit().trigger();

    QVERIFY(!bar.isVisible());
    QCOMPARE(unloads, 1);
}

QTEST_MAIN(tst_frmDockrail)
#include "tst_frmDockrail.moc"
