#include "tests/tallyhub/forms/JobBench.h"

#include "platform/widgets/AboutDialog.h"
#include "tests/fixtures/ProgramIcons.h"
#include "tallyhub/forms/MainFrame.h"
#include "tallyhub/forms/MainView.h"
#include "tallyhub/forms/MessageWindow.h"
#include "tallyhub/forms/OptionsDialog.h"
#include "tallyhub/forms/ProductInfo.h"
#include "tallyhub/forms/RemoveJobsDialog.h"
#include "tallyhub/forms/TransmissionLogDialog.h"

#include "platform/SettingsStore.h"

#include "tests/diagnostics/forms/link/ModalWatch.h"
#include "tests/fixtures/Controls.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace tallyhub;
using namespace Qt::StringLiterals;
using namespace tallyhub::forms;
using fixtures::control;
using tallyhub_forms_tests::JobBench;

namespace {

struct FrameBench : JobBench {
    platform::QSettingsStore settings;
    QTemporaryDir programFolder;
    MainFrame frame{state, settings, prompter, programFolder.path()};
    QListWidget &jobList = *control<QListWidget>(frame, "jobList");

    FrameBench()
    {
        frame.setDocument(&documentFor(frame.view()));
        frame.show();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            qWarning("the main window did not become active");
    }

    void queueTwoJobs()
    {
        queue(3, "North", "Serial", "5550101", {{QStringLiteral("a.qvt"), 10}});
        queue(4, "South", "Serial", "5550202", {{QStringLiteral("b.qvt"), 20}});
    }

    template <typename Window>
    QList<Window *> openWindows() const
    {
        return tallyhub_forms_tests::openWindows<Window>(frame);
    }

    // The text of the one message window open.
    QString shownMessage() const
    {
        const QList<MessageWindow *> windows = openWindows<MessageWindow>();
        if (windows.size() != 1)
            return QStringLiteral("<%1 message windows>").arg(windows.size());
        return control<QLabel>(*windows.first(), "messageText")->text();
    }

    void clickLine(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        tallyhub_forms_tests::clickLine(jobList, index, modifiers);
    }
};

QStringList entries(const QMenu &menu)
{
    QStringList result;
    for (const QAction *action : menu.actions()) {
        result.append(action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText));
    }
    return result;
}

} // namespace

class tst_MainFrame : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsFixedWithMenusAndToolbarButNoStatusBar();
    void shortcutsRunTheirCommands_data();
    void shortcutsRunTheirCommands();
    void viewNeedsExactlyOneSelectedJob_data();
    void viewNeedsExactlyOneSelectedJob();
    void logCommandsAreOffWhileSending();
    void closingWithJobsAsksAndNoKeepsEverything();
    void closingWithJobsAndYesRemovesThemAndStaysOpen();
    void closingAnEmptyListEnds();
    void exitAsksLikeClosing();
    void helpOpensTheInstalledHelpFileOnly();
    void aboutShowsTheProduct();
    void setOptionsOpensTheOptions();
};

void tst_MainFrame::theWindowIsFixedWithMenusAndToolbarButNoStatusBar()
{
    FrameBench bench;
    MainFrame &frame = bench.frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tarselink Communications Manager"));
    QCOMPARE(frame.minimumSize(), frame.maximumSize());
    QVERIFY(!(frame.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame.findChild<QStatusBar *>() == nullptr);
    QCOMPARE(frame.size(), frame.sizeHint());
    QVERIFY(frame.rect().contains(frame.view().geometry()));

    QCOMPARE(frame.menuBar()->actions().size(), 2);
    QCOMPARE(frame.menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(frame.menuBar()->actions().at(1)->text(), QStringLiteral("&Help"));
    QCOMPARE(entries(*frame.menuBar()->actions().at(0)->menu()),
             QStringList({u"&View|Alt+V"_s, u"&Remove|Alt+R"_s, u"-"_s, u"View &Log|Alt+L"_s, u"&Error Log|Alt+E"_s,
                          u"&Set Options|Alt+S"_s, u"-"_s, u"E&xit|"_s}));
    QCOMPARE(entries(*frame.menuBar()->actions().at(1)->menu()),
             QStringList({u"&Contents|F1"_s, u"-"_s, u"&About Communications Manager|"_s}));

    QStringList buttons;
    for (const QAction *action : control<QToolBar>(frame, "toolBar")->actions())
        buttons.append(action->isSeparator() ? QStringLiteral("-") : action->toolTip());
    QCOMPARE(buttons, QStringList({u"View"_s, u"-"_s, u"Remove"_s, u"-"_s, u"About Communications Manager"_s}));
}

void tst_MainFrame::shortcutsRunTheirCommands_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("message");
    QTest::newRow("Alt+V") << QKeyCombination(Qt::AltModifier, Qt::Key_V) << u"No job selected for viewing."_s;
    QTest::newRow("Alt+R") << QKeyCombination(Qt::AltModifier, Qt::Key_R) << u"No job selected for removal."_s;
}

void tst_MainFrame::shortcutsRunTheirCommands()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, message);
    FrameBench bench;
    bench.queueTwoJobs();
    QTest::keyClick(&bench.frame, keys.key(), keys.keyboardModifiers());
    QCOMPARE(bench.shownMessage(), message);
    const QList<MessageWindow *> windows = bench.openWindows<MessageWindow>();
    QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Tarselink Communications Manager Error"));
    QVERIFY(!windows.first()->isModal());

    QPointer<MessageWindow> window = windows.first();
    QTest::mouseClick(control<QPushButton>(*window, "okButton"), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
}

void tst_MainFrame::viewNeedsExactlyOneSelectedJob_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << QList<int>{} << u"No job selected for viewing."_s;
    QTest::newRow("two") << QList<int>{0, 1} << u"Only one job can be selected for viewing."_s;
}

void tst_MainFrame::viewNeedsExactlyOneSelectedJob()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, message);
    FrameBench bench;
    bench.queueTwoJobs();
    for (int line : selected)
        bench.clickLine(line, Qt::ControlModifier);
    QCOMPARE(bench.frame.view().selectedJobLines(), selected);

    control<QAction>(bench.frame, "actionView")->trigger();
    QCOMPARE(bench.shownMessage(), message);
    QVERIFY(bench.frame.findChildren<QDialog *>(QStringLiteral("JobViewDialog")).isEmpty());
}

void tst_MainFrame::logCommandsAreOffWhileSending()
{
    FrameBench bench;
    QMenu *file = bench.frame.menuBar()->actions().at(0)->menu();
    QAction *viewLog = control<QAction>(bench.frame, "actionViewLog");
    QAction *errorLog = control<QAction>(bench.frame, "actionErrorLog");

    bench.state.sendingState = true;
    file->popup(bench.frame.mapToGlobal(QPoint(0, 0)));
    QVERIFY(!viewLog->isEnabled());
    QVERIFY(!errorLog->isEnabled());
    QVERIFY(control<QAction>(bench.frame, "actionView")->isEnabled());
    file->hide();
    QTest::keyClick(&bench.frame, Qt::Key_L, Qt::AltModifier);
    QVERIFY(bench.openWindows<MessageWindow>().isEmpty());

    bench.state.sendingState = false;
    bench.frame.updateCommandStates();
    QVERIFY(viewLog->isEnabled());
    QVERIFY(errorLog->isEnabled());
    bool viewerOpened = false;
    onModal<tallyhub::forms::TransmissionLogDialog>(&bench.frame, [&](tallyhub::forms::TransmissionLogDialog *viewer) {
        viewerOpened = true;
        viewer->accept();
        return true;
    });
    QTest::keyClick(&bench.frame, Qt::Key_L, Qt::AltModifier);
    QVERIFY(viewerOpened);
}

void tst_MainFrame::closingWithJobsAsksAndNoKeepsEverything()
{
    FrameBench bench;
    bench.queueTwoJobs();
    bench.clickLine(1);

    QVERIFY(!bench.frame.close());
    QVERIFY(bench.frame.isVisible());
    QCOMPARE(bench.frame.view().selectedJobLines(), QList<int>({0, 1}));
    QVERIFY(bench.state.exitWhenIdleState);
    const QList<RemoveJobsDialog *> asked = bench.openWindows<RemoveJobsDialog>();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first()->windowTitle(), QStringLiteral("Remove Jobs"));
    QCOMPARE(control<QLabel>(*asked.first(), "questionText")->text(),
             QStringLiteral("Are you sure you want to remove the selected jobs from the job list, including the "
                            "current Active Job?"));

    QPointer<RemoveJobsDialog> confirmation = asked.first();
    QTest::mouseClick(control<QPushButton>(*confirmation, "noButton"), Qt::LeftButton);
    QTRY_VERIFY(confirmation.isNull());
    QVERIFY(!bench.state.exitWhenIdleState);
    QVERIFY(bench.frame.isVisible());
    QCOMPARE(bench.jobList.count(), 2);
    QCOMPARE(bench.document->queue().size(), 2);
    QVERIFY(QFileInfo::exists(bench.jobFolder(3)));
    QVERIFY(QFileInfo::exists(bench.jobFolder(4)));
}

void tst_MainFrame::closingWithJobsAndYesRemovesThemAndStaysOpen()
{
    FrameBench bench;
    bench.queueTwoJobs();

    QVERIFY(!bench.frame.close());
    const QList<RemoveJobsDialog *> asked = bench.openWindows<RemoveJobsDialog>();
    QCOMPARE(asked.size(), 1);
    QPointer<RemoveJobsDialog> confirmation = asked.first();
    QTest::mouseClick(control<QPushButton>(*confirmation, "yesButton"), Qt::LeftButton);
    QTRY_VERIFY(confirmation.isNull());

    QVERIFY(bench.frame.isVisible());
    QCOMPARE(bench.jobList.count(), 0);
    QVERIFY(bench.document->queue().isEmpty());
    QVERIFY(!QFileInfo::exists(bench.jobFolder(3)));
    QVERIFY(!QFileInfo::exists(bench.jobFolder(4)));

    QVERIFY(bench.frame.close());
    QVERIFY(bench.openWindows<RemoveJobsDialog>().isEmpty());
}

void tst_MainFrame::closingAnEmptyListEnds()
{
    FrameBench bench;
    QVERIFY(bench.frame.close());
    QVERIFY(!bench.state.exitWhenIdleState);
    QVERIFY(bench.openWindows<RemoveJobsDialog>().isEmpty());
}

void tst_MainFrame::exitAsksLikeClosing()
{
    FrameBench bench;
    bench.queueTwoJobs();
    control<QAction>(bench.frame, "actionExit")->trigger();
    QVERIFY(bench.frame.isVisible());
    QCOMPARE(bench.openWindows<RemoveJobsDialog>().size(), 1);
    QVERIFY(bench.state.exitWhenIdleState);
}

void tst_MainFrame::helpOpensTheInstalledHelpFileOnly()
{
    FrameBench bench;
    QTest::keyClick(&bench.frame, Qt::Key_F1);
    QVERIFY(bench.prompter.opened.isEmpty());

    const QString help = QDir(bench.programFolder.path()).filePath(QStringLiteral("tarsel.html"));
    QFile file(help);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::keyClick(&bench.frame, Qt::Key_F1);
    QCOMPARE(bench.prompter.opened, QStringList({help}));
}

void tst_MainFrame::aboutShowsTheProduct()
{
    FrameBench bench;
    QString title;
    QString product;
    QString version;
    bool modal = false;
    bool iconShown = false;
    onModal<platform::AboutDialog>(&bench.frame, [&](platform::AboutDialog *about) {
        title = about->windowTitle();
        iconShown = fixtures::showsProgramIcon(*about, platform::icons::Program::Tallyhub);
        product = control<QLabel>(*about, "productName")->text();
        version = control<QLabel>(*about, "productVersion")->text();
        modal = about->isModal();
        QTest::mouseClick(control<QPushButton>(*about, "okButton"), Qt::LeftButton);
        return true;
    });
    control<QAction>(bench.frame, "actionAbout")->trigger();
    QCOMPARE(title, QStringLiteral("About Tarselink Communications Manager"));
    QCOMPARE(product, QStringLiteral("Tarselink Communications Manager"));
    QCOMPARE(version, u"Version "_s + QString::fromLatin1(ProductInfo::ProductVersion));
    QVERIFY(modal);
    QVERIFY(iconShown);
    QVERIFY(fixtures::showsProgramIcon(bench.frame, platform::icons::Program::Tallyhub));
    QVERIFY(bench.frame.findChild<platform::AboutDialog *>() == nullptr);
}

void tst_MainFrame::setOptionsOpensTheOptions()
{
    FrameBench bench;
    QString title;
    onModal<OptionsDialog>(&bench.frame, [&](OptionsDialog *options) {
        title = options->windowTitle();
        QTest::mouseClick(control<QPushButton>(*options, "cancelButton"), Qt::LeftButton);
        return true;
    });
    QTest::keyClick(&bench.frame, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(title, QStringLiteral("Options"));
}

QTEST_MAIN(tst_MainFrame)
#include "tst_MainFrame.moc"
