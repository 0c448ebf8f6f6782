#include "tickerbox/CounterSetupSheet.h"

#include "tests/fixtures/Controls.h"
#include "tests/tickerbox/RecordingPrompter.h"
#include "tests/tickerbox/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using namespace suite::counter;
using tickerbox::CounterSetupSheet;
using user_input::retype;

namespace {

// A window that takes commands by number, as the site manager's main window does.
class CommandOwner : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void runCommand(int command) { commands << command; }
    QList<int> commands;
};

void clickTab(CounterSetupSheet &sheet, int index)
{
    QTabBar *bar = control<QTabWidget>(sheet, "pages")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

QWidget *page(CounterSetupSheet &sheet, int index)
{
    return control<QTabWidget>(sheet, "pages")->widget(index);
}

void show(CounterSetupSheet &sheet)
{
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
}

} // namespace

class tst_CounterSetupSheet : public QObject {
    Q_OBJECT
private slots:
    void captionAndPages();
    void leavingAPageChecksIt();
    void okChecksPagesNotShown();
    void okTakesEveryPage();
    void browseChoosesATargetFile();
    void helpRunsTheOwnersHelp();
};

void tst_CounterSetupSheet::captionAndPages()
{
    RecordingPrompter prompter;
    CounterSetupSheet sheet(u"site.ctw"_s, prompter, nullptr);
    QCOMPARE(sheet.windowTitle(), u"Counter Setup - site.ctw"_s);
    auto *pages = control<QTabWidget>(sheet, "pages");
    QStringList tabs;
    for (int index = 0; index < pages->count(); ++index)
        tabs << pages->tabText(index);
    QCOMPARE(tabs, QStringList({u"Counter 1"_s, u"Counter 2"_s, u"Counter 3"_s, u"Counter 4"_s, u"Counter 5"_s,
                                u"Target Files"_s}));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(control<QPushButton>(sheet, "okButton"));
    QVERIFY(control<QPushButton>(sheet, "cancelButton"));
    QCOMPARE(control<QPushButton>(sheet, "helpButton")->text(), u"Help"_s);
}

void tst_CounterSetupSheet::leavingAPageChecksIt()
{
    RecordingPrompter prompter;
    CounterSetupSheet sheet(u"site.ctw"_s, prompter, nullptr);
    show(sheet);
    auto *change = control<QLineEdit>(*page(sheet, 0), "changeValue");
    retype(change, u"0"_s);
    clickTab(sheet, 1);
    QCOMPARE(prompter.messageTexts(), QStringList{u"Please enter an integer between 1 and 99999999."_s});
    QCOMPARE(control<QTabWidget>(sheet, "pages")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), change);

    retype(change, u"99999999"_s);
    clickTab(sheet, 1);
    QCOMPARE(control<QTabWidget>(sheet, "pages")->currentIndex(), 1);
    clickTab(sheet, 5);
    clickTab(sheet, 0);
    QCOMPARE(control<QTabWidget>(sheet, "pages")->currentIndex(), 0);
    QCOMPARE(prompter.script.messages.size(), 1);
}

void tst_CounterSetupSheet::okChecksPagesNotShown()
{
    RecordingPrompter prompter;
    CounterSetupSheet sheet(u"site.ctw"_s, prompter, nullptr);
    CounterFile file;
    file.counters[3].changeValue = 0; // as a damaged file may hold it
    sheet.showCounterFile(file);
    show(sheet);
    QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
    QCOMPARE(prompter.messageTexts(), QStringList{u"Please enter an integer between 1 and 99999999."_s});
    QVERIFY(sheet.isVisible());
    QCOMPARE(control<QTabWidget>(sheet, "pages")->currentIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(*page(sheet, 3), "changeValue"));

    retype(control<QLineEdit>(*page(sheet, 3), "changeValue"), u"4"_s);
    QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(sheet.counterFile().counters[3].changeValue, 4u);
}

void tst_CounterSetupSheet::okTakesEveryPage()
{
    RecordingPrompter prompter;
    CounterSetupSheet sheet(u"site.ctw"_s, prompter, nullptr);
    CounterFile file;
    for (int counter = 0; counter < CounterCount; ++counter) {
        file.counters[counter].startValue = 10 * (counter + 1);
        file.counters[counter].stopTime = slotTime(counter);
        file.counters[counter].targetFiles[counter] = true;
    }
    file.counters[4].on = true;
    file.counters[4].startTime = NeverText;
    file.targetPaths = {"/m/1.msw", "", "/m/caf\xE9.msw", "", "/m/5.msw"};
    sheet.showCounterFile(file);
    show(sheet);
    QTest::mouseClick(control<QCheckBox>(*page(sheet, 0), "onWeekends"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    file.counters[0].onWeekends = true;
    QVERIFY(sheet.counterFile() == file);
}

void tst_CounterSetupSheet::browseChoosesATargetFile()
{
    QTemporaryDir folder;
    RecordingPrompter prompter;
    CounterSetupSheet sheet(u"site.ctw"_s, prompter, nullptr);
    show(sheet);
    clickTab(sheet, 5);
    QWidget *targets = page(sheet, 5);
    prompter.script.fileNames << folder.filePath(u"three"_s);
    QTest::mouseClick(control<QPushButton>(*targets, "browse3"), Qt::LeftButton);
    const QString three = folder.filePath(u"three.msw"_s);
    QCOMPARE(control<QLineEdit>(*targets, "targetPath3")->text(), three);
    QVERIFY(control<QLineEdit>(*targets, "targetPath3")->isReadOnly());
    QCOMPARE(prompter.fileDialogs.size(), 1);
    QCOMPARE(prompter.fileDialogs[0].title, u"Target File 3"_s);
    QCOMPARE(prompter.fileDialogs[0].filter, u"Message Files (*.msw)"_s);
    QVERIFY(prompter.fileDialogs[0].initialName.isEmpty());

    // Cancel changes nothing: a path once chosen is never cleared.
    QTest::mouseClick(control<QPushButton>(*targets, "browse3"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(*targets, "targetPath3")->text(), three);
    prompter.script.fileNames << folder.filePath(u"one.msw"_s);
    QTest::mouseClick(control<QPushButton>(*targets, "browse1"), Qt::LeftButton);

    QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
    const std::array<QByteArray, 5> expected{QFile::encodeName(folder.filePath(u"one.msw"_s)), {},
                                             QFile::encodeName(three), {}, {}};
    QCOMPARE(sheet.counterFile().targetPaths, expected);
}

void tst_CounterSetupSheet::helpRunsTheOwnersHelp()
{
    RecordingPrompter prompter;
    CommandOwner owner;
    owner.show();
    CounterSetupSheet sheet(u"site.ctw"_s, prompter, &owner);
    show(sheet);
    clickTab(sheet, 2);
    QTest::mouseClick(control<QPushButton>(sheet, "helpButton"), Qt::LeftButton);
    QCOMPARE(owner.commands, QList<int>{57670});
    QVERIFY(sheet.isVisible());

    // An owner that takes no commands gets none, and the sheet carries on.
    QWidget plainOwner;
    CounterSetupSheet other(u"site.ctw"_s, prompter, &plainOwner);
    show(other);
    QTest::mouseClick(control<QPushButton>(other, "helpButton"), Qt::LeftButton);
    QVERIFY(other.isVisible());
}

QTEST_MAIN(tst_CounterSetupSheet)
#include "tst_CounterSetupSheet.moc"
