#include "venuebook/tables/AddOrMoveDialog.h"
#include "venuebook/tables/TableDialog.h"
#include "venuebook/tables/TableFile.h"
#include "venuebook/tables/TableFileEdit.h"

#include "suite/counter/ArchivedString.h"
#include "venuebook/job/MemoryConfigFile.h"
#include "venuebook/job/ReceiptToneFile.h"
#include "tests/fixtures/Controls.h"
#include "tests/venuebook/job/SiteFileJob.h"
#include "tests/tickerbox/RecordingPrompter.h"
#include "tests/tickerbox/FileBytes.h"
#include "tests/tickerbox/ModalHand.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using fixtures::control;
using namespace venuebook::tables;

Q_DECLARE_METATYPE(TableKind)

namespace {

void click(const QWidget &dialog, const char *button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

QStringList names(const QListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

// Adds each effect at the end of the table, through its Add dialog.
void addEach(TableDialog &table, const QStringList &effects)
{
    for (const QString &effect : effects) {
        ModalHand<AddOrMoveDialog> hand([&](AddOrMoveDialog &add) {
            auto *list = control<QComboBox>(add, "effect");
            list->setCurrentIndex(list->findText(effect));
            click(add, "okButton");
        });
        click(table, "addButton");
        QVERIFY(hand.shown);
    }
}

} // namespace

class tst_TableFileEdit : public QObject {
    Q_OBJECT
private slots:
    void theFileDialog_data();
    void theFileDialog();
    void aNewAutomodeFileReachesConfigTable();
    void aTuneFileReachesTheReceiptTone();
    void cancelWritesNothing();
    void aTooLongTableIsRefused_data();
    void aTooLongTableIsRefused();
    void damagedOrUnreadableFilesOpenEmpty_data();
    void damagedOrUnreadableFilesOpenEmpty();
    void aFailedWriteIsTold();
    void aTableTooLongToReadBackIsNotWritten();
};

void tst_TableFileEdit::theFileDialog_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<QString>("initialName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("automode") << TableKind::Automode << u"default.aut"_s << u"Automode Files (*.aut)"_s << u"site.aut"_s;
    QTest::newRow("tune") << TableKind::Tune << u"default.tun"_s << u"Tune Files (*.tun)"_s << u"site.tun"_s;
}

void tst_TableFileEdit::theFileDialog()
{
    QFETCH(TableKind, kind);
    QFETCH(QString, initialName);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    RecordingPrompter cancelling;
    QVERIFY(!EditTableFile(kind, cancelling, nullptr));
    QCOMPARE(cancelling.fileDialogs.size(), 1);
    QCOMPARE(cancelling.fileDialogs[0].title, u"Open"_s);
    QCOMPARE(cancelling.fileDialogs[0].initialName, initialName);
    QCOMPARE(cancelling.fileDialogs[0].filter, filter);
    QCOMPARE(cancelling.fileDialogs[0].missing, platform::Prompter::MissingFile::Accepted);

    // A new name typed without its suffix gets it.
    QTemporaryDir folder;
    RecordingPrompter prompter;
    prompter.script.fileNames << folder.filePath(u"site"_s);
    ModalHand<TableDialog> hand([](TableDialog &table) { click(table, "okButton"); });
    QVERIFY(EditTableFile(kind, prompter, nullptr));
    QVERIFY(hand.shown);
    QCOMPARE(file_bytes::read(folder.filePath(written)), QByteArray(1, '\0'));
    QVERIFY(prompter.script.messages.isEmpty());
}

void tst_TableFileEdit::aNewAutomodeFileReachesConfigTable()
{
    SiteFileJob s(3, protocol::PacketForm::BracketEscape);
    const QString path = QString::fromLocal8Bit(s.missingInput(u"modes.aut"_s));
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    QString caption;
    QStringList opened;
    ModalHand<TableDialog> hand([&](TableDialog &table) {
        caption = table.windowTitle();
        opened = names(control<QListWidget>(table, "order"));
        addEach(table, {u"Flash"_s, u"Interlock"_s, u"Clock"_s});
        click(table, "okButton");
    });
    QVERIFY(EditTableFile(TableKind::Automode, prompter, nullptr));
    QVERIFY(hand.shown);
    QCOMPARE(caption, u"Automode Table - modes.aut"_s);
    QVERIFY(opened.isEmpty());
    QCOMPARE(file_bytes::read(path), QByteArray("\x06" "c0n3v0"));

    s.site.automodeFile = path.toLocal8Bit();
    QVERIFY(venuebook::job::WriteConfigTable(s.job));
    QVERIFY(s.jobFile(u"config.tbl"_s).startsWith("]!Z01]\"E>c0n3v0]#"));
    QVERIFY(s.host.warnings.isEmpty());
}

void tst_TableFileEdit::aTuneFileReachesTheReceiptTone()
{
    SiteFileJob s(3, protocol::PacketForm::BracketEscape);
    const QByteArray file = s.table(u"song.tun"_s, "c0n3");
    const QString path = QString::fromLocal8Bit(file);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    QStringList opened;
    ModalHand<TableDialog> hand([&](TableDialog &table) {
        opened = names(control<QListWidget>(table, "order"));
        click(table, "okButton");
    });
    QVERIFY(EditTableFile(TableKind::Tune, prompter, nullptr));
    QCOMPARE(opened, (QStringList{u"Flash"_s, u"Interlock"_s}));
    QCOMPARE(file_bytes::read(path), QByteArray("\x03" "cn3"));

    s.site.toneType = 3;
    s.site.tuneFile = file;
    QVERIFY(venuebook::job::WriteReceiptTone(s.job));
    QCOMPARE(s.jobFile(u"receipt.bp"_s), QByteArray("]!Z01]\"E(3cn3]#01A9]\"E(4c]#0109]$"));
    QVERIFY(s.host.warnings.isEmpty());
}

void tst_TableFileEdit::cancelWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.aut"_s);
    const QByteArray old("\x04" "c0n3");
    file_bytes::put(path, old);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    ModalHand<TableDialog> hand([](TableDialog &table) {
        auto *list = control<QListWidget>(table, "order");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        click(table, "deleteButton");
        click(table, "cancelButton");
    });
    QVERIFY(!EditTableFile(TableKind::Automode, prompter, nullptr));
    QVERIFY(hand.shown);
    QCOMPARE(file_bytes::read(path), old);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files) == QStringList{u"site.aut"_s});
}

void tst_TableFileEdit::aTooLongTableIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("65534 characters") << QByteArray("\xFF\xFE\xFF", 3) + QByteArray(65534, 'c');
    QTest::newRow("a 4 GB length") << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7);
}

void tst_TableFileEdit::aTooLongTableIsRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.aut"_s);
    file_bytes::put(path, bytes);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    ModalHand<TableDialog> hand([](TableDialog &table) { click(table, "okButton"); });
    QVERIFY(!EditTableFile(TableKind::Automode, prompter, nullptr));
    QVERIFY(!hand.shown);
    QCOMPARE(prompter.messageTexts(), QStringList{u"Error reading "_s + QDir::toNativeSeparators(path)});
    QCOMPARE(prompter.script.messages[0].icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(file_bytes::read(path), bytes);
}

void tst_TableFileEdit::damagedOrUnreadableFilesOpenEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("cut short") << QByteArray("\x06" "c0n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("a folder by that name") << QByteArray() << true;
}

void tst_TableFileEdit::damagedOrUnreadableFilesOpenEmpty()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isFolder);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.tun"_s);
    if (isFolder)
        QVERIFY(QDir(folder.path()).mkdir(u"site.tun"_s));
    else
        file_bytes::put(path, bytes);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    int shownItems = -1;
    ModalHand<TableDialog> hand([&](TableDialog &table) {
        shownItems = control<QListWidget>(table, "order")->count();
        click(table, "cancelButton");
    });
    QVERIFY(!EditTableFile(TableKind::Tune, prompter, nullptr));
    QVERIFY(hand.shown);
    QCOMPARE(shownItems, 0);
    QVERIFY(prompter.script.messages.isEmpty());
}

void tst_TableFileEdit::aFailedWriteIsTold()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"missing/site.aut"_s);
    RecordingPrompter prompter;
    prompter.script.fileNames << path;
    ModalHand<TableDialog> hand([](TableDialog &table) { click(table, "okButton"); });
    QVERIFY(!EditTableFile(TableKind::Automode, prompter, nullptr));
    QVERIFY(hand.shown);
    QCOMPARE(prompter.messageTexts(), QStringList{u"Error writing "_s + QDir::toNativeSeparators(path)});
    QVERIFY(!QFileInfo::exists(path));
}

void tst_TableFileEdit::aTableTooLongToReadBackIsNotWritten()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"long.tun"_s);
    const qsizetype longest = suite::counter::ArchivedString::MaxReadLength;
    QVERIFY(TableFile::write(path, QByteArray(longest, 'c')).isEmpty());
    QCOMPARE(TableFile::read(path).packed.size(), longest);
    QVERIFY(!TableFile::write(path, QByteArray(longest + 1, 'c')).isEmpty());
    QCOMPARE(TableFile::read(path).packed.size(), longest);
}

QTEST_MAIN(tst_TableFileEdit)
#include "tst_TableFileEdit.moc"
