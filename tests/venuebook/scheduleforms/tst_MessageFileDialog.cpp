#include "venuebook/scheduleforms/MessageFileDialog.h"

#include "tests/venuebook/scheduleforms/FileDialogHand.h"

#include <QListView>
#include <QTemporaryDir>
#include <QTest>

using namespace file_dialog_hand;
using namespace Qt::StringLiterals;
using venuebook::scheduleforms::MessageFileDialog;
using Selection = MessageFileDialog::Selection;

Q_DECLARE_METATYPE(MessageFileDialog::Selection)

class tst_MessageFileDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void looks_data();
    void looks();
    void chooses_data();
    void chooses();
    void aLongSelectionComesBackWhole();
    void selectingEveryFileInTheList();
    void cancel();

private:
    QString path(const QString &name) const { return QDir(m_folder->path()).filePath(name); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_MessageFileDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    makeFiles(m_folder->path(), {u"Lobby.msw"_s, u"menu.msw"_s, u"prices.msw"_s, u"notes.txt"_s});
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void tst_MessageFileDialog::looks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::newRow("Add Messages") << "Add Messages" << Selection::Multiple << QFileDialog::ExistingFiles;
    QTest::newRow("Insert") << "Insert Messages" << Selection::Multiple << QFileDialog::ExistingFiles;
    QTest::newRow("Replace") << "Replace lobby.msw with. . ." << Selection::Single << QFileDialog::ExistingFile;
}

void tst_MessageFileDialog::looks()
{
    QFETCH(QString, title);
    QFETCH(Selection, selection);
    QFETCH(QFileDialog::FileMode, mode);

    MessageFileDialog dialog(title, selection);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.nameFilters(), QStringList{u"Tarselink Msg (*.msw)"_s});
    QCOMPARE(dialog.defaultSuffix(), u"msw"_s);
    QCOMPARE(dialog.fileMode(), mode);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(m_folder->path()).canonicalPath());
}

void tst_MessageFileDialog::chooses_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("chosen");

    QTest::newRow("one file") << Selection::Single << "menu.msw" << QStringList{u"menu.msw"_s};
    QTest::newRow("one file, its letter case kept") << Selection::Single << "Lobby.msw" << QStringList{u"Lobby.msw"_s};
    QTest::newRow("without the extension") << Selection::Single << "prices" << QStringList{u"prices.msw"_s};
    QTest::newRow("one of a multiple selection") << Selection::Multiple << "\"menu.msw\"" << QStringList{u"menu.msw"_s};
    QTest::newRow("three") << Selection::Multiple << quoted({u"prices.msw"_s, u"Lobby.msw"_s, u"menu.msw"_s})
                           << QStringList{u"prices.msw"_s, u"Lobby.msw"_s, u"menu.msw"_s};
}

void tst_MessageFileDialog::chooses()
{
    QFETCH(Selection, selection);
    QFETCH(QString, typed);
    QFETCH(QStringList, chosen);

    MessageFileDialog dialog(u"Add Messages"_s, selection);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    typeAndOpen(dialog, typed);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QStringList paths;
    for (const QString &name : chosen)
        paths << path(name);
    QCOMPARE(dialog.chosenFiles(), paths);
}

void tst_MessageFileDialog::aLongSelectionComesBackWhole()
{
    QStringList names;
    for (int n = 0; n < 60; ++n)
        names << u"Weekly announcement for the lobby %1.msw"_s.arg(n, 2, 10, QLatin1Char('0'));
    makeFiles(m_folder->path(), names);
    QVERIFY(quoted(names).size() > 2 * 1024);

    MessageFileDialog dialog(u"Add Messages"_s, Selection::Multiple);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    typeAndOpen(dialog, quoted(names));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QStringList paths;
    for (const QString &name : names)
        paths << path(name);
    QCOMPARE(dialog.chosenFiles(), paths);
}

void tst_MessageFileDialog::selectingEveryFileInTheList()
{
    MessageFileDialog dialog(u"Insert Messages"_s, Selection::Multiple);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *list = dialog.findChild<QListView *>(u"listView"_s);
    QVERIFY(list);
    // The folder is read in the background; the user waits for the files to show.
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s)->button(QDialogButtonBox::Open),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QStringList chosen = dialog.chosenFiles();
    chosen.sort();
    QCOMPARE(chosen, (QStringList{path(u"Lobby.msw"_s), path(u"menu.msw"_s), path(u"prices.msw"_s)}));
}

void tst_MessageFileDialog::cancel()
{
    MessageFileDialog dialog(u"Add Messages"_s, Selection::Multiple);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    file_dialog_hand::cancel(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_MessageFileDialog)
#include "tst_MessageFileDialog.moc"
