#include "tickerbox/CounterFileEditor.h"

#include "tickerbox/CounterSetupSheet.h"

#include "platform/RegularFile.h"
#include "suite/counter/ArchivedString.h"
#include "suite/counter/CounterFile.h"
#include "suite/counter/CounterRecord.h"
#include "tests/fixtures/Controls.h"
#include "tests/tickerbox/EditorChecks.h"
#include "tests/tickerbox/FileBytes.h"
#include "tests/tickerbox/ModalHand.h"
#include "tests/tickerbox/RecordingPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using namespace suite::counter;
using tickerbox::CounterSetupSheet;
using tickerbox::editCounterFile;

namespace {

using SheetHand = ModalHand<CounterSetupSheet>;

QWidget *page(CounterSetupSheet &sheet, int index)
{
    return control<QTabWidget>(sheet, "pages")->widget(index);
}

void clickOk(CounterSetupSheet &sheet)
{
    QTest::mouseClick(control<QPushButton>(sheet, "okButton"), Qt::LeftButton);
}

QByteArray defaultRecords()
{
    return encodeCounterFile(CounterFile{}).first(CounterRecordsSize);
}

// Counter 1 starting at slot "90", counter 2 at "ff", every current value 77777777, and
// counter 5 with settings of its own.
QByteArray oddRecords()
{
    QByteArray records = defaultRecords();
    records.replace(3, 2, "90");
    records.replace(CounterRecord::Size + 3, 2, "ff");
    for (int counter = 0; counter < CounterCount; ++counter)
        records.replace(counter * CounterRecord::Size + 23, 8, "77777777");
    CounterSettings fifth;
    fifth.on = true;
    fifth.startValue = 300;
    fifth.changeValue = 3;
    fifth.startTime = u"6:00 AM"_s;
    fifth.stopTime = u"11:50 PM"_s;
    QByteArray record5 = CounterRecord::encode(5, fifth);
    record5.replace(23, 8, "77777777");
    records.replace(4 * CounterRecord::Size, CounterRecord::Size, record5);
    return records;
}

} // namespace

class tst_CounterFileEditor : public QObject {
    Q_OBJECT
private slots:
    void cancelAtTheFileDialog();
    void newFileGetsTheDefaults();
    void editsAnExistingFile();
    void cancelInTheSheetWritesNothing();
    void recordsOnlyFileLoads();
    void unreadableFile_data();
    void unreadableFile();
    void oversizedFile();
    void unwritableFile_data();
    void unwritableFile();
    void unwritableFolderKeepsTheOldFile();
};

void tst_CounterFileEditor::cancelAtTheFileDialog()
{
    RecordingPrompter prompter;
    QVERIFY(editCounterFile(nullptr, prompter));
    editor_checks::verifyFileDialog(prompter, u"default.ctw"_s, u"Counter Files (*.ctw)"_s);
    QVERIFY(prompter.script.messages.isEmpty());
}

void tst_CounterFileEditor::newFileGetsTheDefaults()
{
    QTemporaryDir folder;
    RecordingPrompter prompter;
    prompter.script.fileNames << folder.filePath(u"site"_s);
    QString caption;
    int firstPage = -1;
    SheetHand hand([&](CounterSetupSheet &sheet) {
        caption = sheet.windowTitle();
        firstPage = control<QTabWidget>(sheet, "pages")->currentIndex();
        clickOk(sheet);
    });
    QVERIFY(editCounterFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QCOMPARE(caption, u"Counter Setup - site.ctw"_s);
    QCOMPARE(firstPage, 0);
    QCOMPARE(file_bytes::read(folder.filePath(u"site.ctw"_s)), defaultRecords() + QByteArray(5, '\0'));
    QVERIFY(prompter.script.messages.isEmpty());
}

void tst_CounterFileEditor::editsAnExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.ctw"_s);
    QByteArray paths;
    ArchivedString::append(paths, "C:\\MSG\\ONE.MSW");
    ArchivedString::append(paths, "");
    ArchivedString::append(paths, "/signs/caf\xE9.msw");
    ArchivedString::append(paths, QByteArray(300, 'p'));
    ArchivedString::append(paths, "");
    file_bytes::put(path, oddRecords() + paths);

    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    QString firstStart;
    QString secondStart;
    QString thirdPath;
    SheetHand hand([&](CounterSetupSheet &sheet) {
        firstStart = control<QComboBox>(*page(sheet, 0), "startTime")->currentText();
        secondStart = control<QComboBox>(*page(sheet, 1), "startTime")->currentText();
        thirdPath = control<QLineEdit>(*page(sheet, 5), "targetPath3")->text();
        QTest::mouseClick(control<QCheckBox>(*page(sheet, 0), "counterOn"), Qt::LeftButton);
        clickOk(sheet);
    });
    QVERIFY(editCounterFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QCOMPARE(firstStart, u"Always"_s);
    QCOMPARE(secondStart, u"12:00 AM"_s);
    QCOMPARE(thirdPath, QFile::decodeName("/signs/caf\xE9.msw"));

    const QByteArray written = file_bytes::read(path);
    // Counter 1: on now, start Always, the stop slot kept; every current value back at the
    // start value, counter 5 saved although its page was never shown.
    QCOMPARE(written.first(CounterRecord::Size), QByteArray("1E0FF0000000000000000010000000000000000000100"));
    QCOMPARE(written.sliced(CounterRecord::Size, CounterRecord::Size),
             QByteArray("260000000000000000000010000000000000000000100"));
    QCOMPARE(written.sliced(4 * CounterRecord::Size, CounterRecord::Size),
             QByteArray("5E024" "8F" "00000300" "00000003" "00000300" "00000000" "00" "0100"));
    QCOMPARE(written.sliced(CounterRecordsSize), paths);
}

void tst_CounterFileEditor::cancelInTheSheetWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.ctw"_s);
    const QByteArray old = oddRecords() + QByteArray(5, '\0');
    file_bytes::put(path, old);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    SheetHand hand([&](CounterSetupSheet &sheet) {
        QTest::mouseClick(control<QCheckBox>(*page(sheet, 2), "autoReload"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(sheet, "cancelButton"), Qt::LeftButton);
    });
    QVERIFY(editCounterFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QCOMPARE(file_bytes::read(path), old);
}

void tst_CounterFileEditor::recordsOnlyFileLoads()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.ctw"_s);
    file_bytes::put(path, defaultRecords());
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    QStringList shownPaths;
    SheetHand hand([&](CounterSetupSheet &sheet) {
        for (int file = 1; file <= TargetFileCount; ++file)
            shownPaths << control<QLineEdit>(*page(sheet, 5), QStringLiteral("targetPath%1").arg(file))->text();
        clickOk(sheet);
    });
    QVERIFY(editCounterFile(nullptr, prompter));
    QVERIFY(hand.shown);
    QCOMPARE(shownPaths, QStringList(5));
    QCOMPARE(file_bytes::read(path), defaultRecords() + QByteArray(5, '\0'));
}

void tst_CounterFileEditor::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("224 bytes") << defaultRecords().chopped(1)
                               << u"%1 is not a counter file: it is shorter than the five counter records."_s;
    QTest::newRow("path longer than 65533")
        << defaultRecords() + QByteArray("\xFF\xFE\xFF", 3) + QByteArray(65534, 'x')
        << u"%1 is damaged: a target file path is longer than 65533 characters."_s;
    QTest::newRow("4 GB path") << defaultRecords() + QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7)
                               << u"%1 is damaged: a target file path is longer than 65533 characters."_s;
    QTest::newRow("path cut") << defaultRecords() + QByteArray("\x10" "abc")
                              << u"%1 is damaged: it ends inside a target file path."_s;
}

void tst_CounterFileEditor::unreadableFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.ctw"_s);
    file_bytes::put(path, bytes);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    SheetHand hand([](CounterSetupSheet &sheet) { clickOk(sheet); });
    QVERIFY(!editCounterFile(nullptr, prompter));
    QVERIFY(!hand.shown);
    QCOMPARE(prompter.messageTexts(), QStringList{message.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(file_bytes::read(path), bytes);
}

void tst_CounterFileEditor::oversizedFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.ctw"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(platform::RegularFile::SizeLimit + 1));
    }
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    SheetHand hand([](CounterSetupSheet &sheet) { clickOk(sheet); });
    QVERIFY(!editCounterFile(nullptr, prompter));
    QVERIFY(!hand.shown);
    QCOMPARE(prompter.messageTexts(),
             QStringList{u"%1 is too large to be a counter file."_s.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(QFileInfo(path).size(), platform::RegularFile::SizeLimit + 1);
}

void tst_CounterFileEditor::unwritableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("folder missing") << u"missing/site.ctw"_s << false;
    QTest::newRow("a folder by that name") << u"site.ctw"_s << true;
}

void tst_CounterFileEditor::unwritableFile()
{
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (isFolder)
        QVERIFY(QDir(folder.path()).mkdir(name));
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    SheetHand hand([](CounterSetupSheet &sheet) { clickOk(sheet); });
    QVERIFY(!editCounterFile(nullptr, prompter));
    QVERIFY(hand.shown);
    editor_checks::verifyNotWritten(prompter, u"counter"_s, path);
    QCOMPARE(QFileInfo(path).isDir(), isFolder);
}

void tst_CounterFileEditor::unwritableFolderKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.ctw"_s);
    const QByteArray old = defaultRecords() + QByteArray(5, '\0');
    file_bytes::put(path, old);
    editor_checks::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.holds())
        QSKIP("This user may write to any folder");
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    SheetHand hand([](CounterSetupSheet &sheet) {
        QTest::mouseClick(control<QCheckBox>(*page(sheet, 0), "counterOn"), Qt::LeftButton);
        clickOk(sheet);
    });
    const bool ran = editCounterFile(nullptr, prompter);
    QVERIFY(!ran);
    QCOMPARE(prompter.script.messages.size(), 1);
    QCOMPARE(file_bytes::read(path), old);
}

QTEST_MAIN(tst_CounterFileEditor)
#include "tst_CounterFileEditor.moc"
