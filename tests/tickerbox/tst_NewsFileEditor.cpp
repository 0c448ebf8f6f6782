#include "tickerbox/NewsFileEditor.h"

#include "tickerbox/NewsServiceDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/tickerbox/EditorChecks.h"
#include "tests/tickerbox/FileBytes.h"
#include "tests/tickerbox/ModalHand.h"
#include "tests/tickerbox/RecordingPrompter.h"
#include "tests/tickerbox/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using tickerbox::editNewsFile;
using tickerbox::NewsServiceDialog;

namespace {

using DialogHand = ModalHand<NewsServiceDialog>;

void click(NewsServiceDialog &dialog, const char *name)
{
    QTest::mouseClick(control<QAbstractButton>(dialog, name), Qt::LeftButton);
}

} // namespace

class tst_NewsFileEditor : public QObject {
    Q_OBJECT
private slots:
    void cancelAtTheFileDialog();
    void newFileGetsTheDefaults();
    void allLocksOn();
    void editsAnExistingFile_data();
    void editsAnExistingFile();
    void defaultThenCancelLeavesTheFile();
    void captionTakesTheNameAfterTheLastSlash();
    void unwritableFile_data();
    void unwritableFile();
    void unwritableFolderKeepsTheOldFile();
};

void tst_NewsFileEditor::cancelAtTheFileDialog()
{
    RecordingPrompter prompter;
    QVERIFY(editNewsFile(nullptr, prompter));
    editor_checks::verifyFileDialog(prompter, u"default.nws"_s, u"News Files (*.nws)"_s);
    QVERIFY(prompter.script.messages.isEmpty());
}

void tst_NewsFileEditor::newFileGetsTheDefaults()
{
    QTemporaryDir folder;
    RecordingPrompter prompter;
    prompter.script.fileNames << folder.filePath(u"site"_s);
    QString caption;
    DialogHand hand([&](NewsServiceDialog &dialog) {
        caption = dialog.windowTitle();
        click(dialog, "okButton");
    });
    QVERIFY(editNewsFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QCOMPARE(caption, u"News Service Setup  -  site.nws"_s);
    QCOMPARE(file_bytes::read(folder.filePath(u"site.nws"_s)), QByteArray("000000000 00"));
    QVERIFY(prompter.script.messages.isEmpty());
}

void tst_NewsFileEditor::allLocksOn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.nws"_s);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    DialogHand hand([&](NewsServiceDialog &dialog) {
        click(dialog, "lockSportScores");
        click(dialog, "lockNewsStories");
        click(dialog, "lockNewsOptions");
        click(dialog, "okButton");
    });
    QVERIFY(editNewsFile(nullptr, prompter));
    QCOMPARE(file_bytes::read(path), QByteArray("00FF005F0 2A"));
}

void tst_NewsFileEditor::editsAnExistingFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("gameSchedules");
    QTest::addColumn<bool>("highPriority");
    QTest::addColumn<bool>("worldNews");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QByteArray>("written");
    // Every inverted box off, schedules On from both bits, all locks on; the user then turns
    // World News on and picks zone HDT.
    QTest::newRow("all F") << QByteArray("FFFFFFFFFFFF") << u"On"_s << true << false << true
                           << QByteArray("F3FF1D5F093F");
    QTest::newRow("lower case reads as the defaults") << QByteArray("ffffffffffff") << u"On"_s << false << true
                                                      << false << QByteArray("000000000900");
    QTest::newRow("short file") << QByteArray("04") << u"Auto"_s << false << true << false
                                << QByteArray("040000000900");
}

void tst_NewsFileEditor::editsAnExistingFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QString, gameSchedules);
    QFETCH(bool, highPriority);
    QFETCH(bool, worldNews);
    QFETCH(bool, locked);
    QFETCH(QByteArray, written);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.nws"_s);
    file_bytes::put(path, old);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    QString shownSchedules;
    QString shownMode;
    QString shownZone;
    bool shownHighPriority = false;
    bool shownWorldNews = false;
    bool shownLocks = false;
    DialogHand hand([&](NewsServiceDialog &dialog) {
        shownSchedules = control<QComboBox>(dialog, "gameSchedules")->currentText();
        shownMode = control<QComboBox>(dialog, "storyMode")->currentText();
        shownZone = control<QComboBox>(dialog, "timeZone")->currentText();
        shownHighPriority = control<QCheckBox>(dialog, "highPriorityTextFiles")->isChecked();
        shownWorldNews = control<QCheckBox>(dialog, "worldNews")->isChecked();
        shownLocks = control<QCheckBox>(dialog, "lockSportScores")->isChecked()
            && control<QCheckBox>(dialog, "lockNewsStories")->isChecked()
            && control<QCheckBox>(dialog, "lockNewsOptions")->isChecked();
        if (!shownWorldNews)
            click(dialog, "worldNews");
        user_input::chooseItem(control<QComboBox>(dialog, "timeZone"), u"HDT"_s);
        click(dialog, "okButton");
    });
    QVERIFY(editNewsFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QCOMPARE(shownSchedules, gameSchedules);
    QCOMPARE(shownMode, u"Cond. / Auto"_s);
    QCOMPARE(shownZone, u"None"_s);
    QCOMPARE(shownHighPriority, highPriority);
    QCOMPARE(shownWorldNews, worldNews);
    QCOMPARE(shownLocks, locked);
    QCOMPARE(file_bytes::read(path), written);
}

void tst_NewsFileEditor::defaultThenCancelLeavesTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.nws"_s);
    const QByteArray old("F8F20F5F1300");
    file_bytes::put(path, old);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    bool defaultsShown = false;
    DialogHand hand([&](NewsServiceDialog &dialog) {
        click(dialog, "defaultButton");
        defaultsShown = control<QComboBox>(dialog, "storyMode")->currentText() == u"Cond. / Auto"_s
            && control<QCheckBox>(dialog, "mlbScores")->isChecked()
            && !control<QCheckBox>(dialog, "lockNewsStories")->isChecked();
        click(dialog, "cancelButton");
    });
    QVERIFY(editNewsFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QVERIFY(defaultsShown);
    QCOMPARE(file_bytes::read(path), old);
}

void tst_NewsFileEditor::captionTakesTheNameAfterTheLastSlash()
{
    QTemporaryDir folder;
    RecordingPrompter prompter;
    prompter.script.fileNames << folder.filePath(u"east\\site.nws"_s);
    QString caption;
    DialogHand hand([&](NewsServiceDialog &dialog) { caption = dialog.windowTitle(); });
    QVERIFY(editNewsFile(nullptr, prompter));
    QCOMPARE(caption, u"News Service Setup  -  site.nws"_s);
}

void tst_NewsFileEditor::unwritableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("folder missing") << u"missing/site.nws"_s << false;
    QTest::newRow("a folder by that name") << u"site.nws"_s << true;
}

void tst_NewsFileEditor::unwritableFile()
{
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (isFolder)
        QVERIFY(QDir(folder.path()).mkdir(name));
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    DialogHand hand([](NewsServiceDialog &dialog) { click(dialog, "okButton"); });
    QVERIFY(!editNewsFile(nullptr, prompter));
    QVERIFY(hand.shown);
    editor_checks::verifyNotWritten(prompter, u"news"_s, path);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(prompter.script.messages[0].title, u"News Service Setup"_s);
    QCOMPARE(QFileInfo(path).isDir(), isFolder);
}

void tst_NewsFileEditor::unwritableFolderKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.nws"_s);
    const QByteArray old("000000000 00");
    file_bytes::put(path, old);
    editor_checks::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.holds())
        QSKIP("This user may write to any folder");
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    DialogHand hand([](NewsServiceDialog &dialog) {
        click(dialog, "lockNewsOptions");
        click(dialog, "okButton");
    });
    const bool ran = editNewsFile(nullptr, prompter);
    QVERIFY(!ran);
    QCOMPARE(prompter.script.messages.size(), 1);
    QCOMPARE(file_bytes::read(path), old);
}

QTEST_MAIN(tst_NewsFileEditor)
#include "tst_NewsFileEditor.moc"
