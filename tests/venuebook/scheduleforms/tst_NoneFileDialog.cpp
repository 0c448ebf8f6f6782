#include "venuebook/scheduleforms/NoneFileDialog.h"

#include "tests/tickerbox/ModalHand.h"
#include "tests/venuebook/scheduleforms/FileDialogHand.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace file_dialog_hand;
using namespace Qt::StringLiterals;
using venuebook::scheduleforms::NoneFileDialog;
namespace NoneFileChoice = venuebook::schedules::NoneFileChoice;

Q_DECLARE_METATYPE(NoneFileChoice::Kind)

namespace {

QPushButton *noneButton(const QWidget &dialog)
{
    return dialog.findChild<QPushButton *>(u"noneButton"_s);
}

QPushButton *cancelButton(const QWidget &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s)->button(QDialogButtonBox::Cancel);
}

} // namespace

class tst_NoneFileDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kinds_data();
    void kinds();
    void theNoneButton();
    void field_data();
    void field();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_NoneFileDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    makeFiles(m_folder->path(), {u"Lobby.ctw"_s, u"Lobby.aut"_s, u"Lobby.tun"_s});
    QVERIFY(QDir::setCurrent(m_folder->path()));
}

void tst_NoneFileDialog::kinds_data()
{
    QTest::addColumn<NoneFileChoice::Kind>("kind");
    QTest::addColumn<QString>("nameFilter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("counter") << NoneFileChoice::Counter << "Counter files (*.ctw)" << "ctw";
    QTest::newRow("automode") << NoneFileChoice::Automode << "Automode files (*.aut)" << "aut";
    QTest::newRow("tune") << NoneFileChoice::Tune << "Tune Files (*.tun)" << "tun";
}

void tst_NoneFileDialog::kinds()
{
    QFETCH(NoneFileChoice::Kind, kind);
    QFETCH(QString, nameFilter);
    QFETCH(QString, suffix);

    NoneFileDialog dialog(kind);
    QCOMPARE(dialog.nameFilters(), QStringList{nameFilter});
    QCOMPARE(dialog.selectedNameFilter(), nameFilter);
    QCOMPARE(dialog.defaultSuffix(), suffix);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(m_folder->path()).canonicalPath());
    QVERIFY(!dialog.noneChosen());
}

void tst_NoneFileDialog::theNoneButton()
{
    NoneFileDialog dialog(NoneFileChoice::Counter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QPushButton *none = noneButton(dialog);
    QVERIFY(none);
    QCOMPARE(none->text(), u"None"_s);
    QVERIFY(none->isVisible());
    QPushButton *cancel = cancelButton(dialog);
    QCOMPARE(none->font(), cancel->font());
    QCOMPARE(none->height(), cancel->height());
    const QRect cancelPlace(cancel->mapTo(&dialog, QPoint()), cancel->size());
    const QRect nonePlace(none->mapTo(&dialog, QPoint()), none->size());
    // Below Cancel by one button's height, as wide.
    QCOMPARE(nonePlace.top() - (cancelPlace.top() + cancelPlace.height()), cancelPlace.height());
    QCOMPARE(nonePlace.left(), cancelPlace.left());
    QCOMPARE(nonePlace.right(), cancelPlace.right());

    // Tab reaches it from Cancel.
    cancel->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 40 && QApplication::focusWidget() != none; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), none);
}

void tst_NoneFileDialog::field_data()
{
    QTest::addColumn<NoneFileChoice::Kind>("kind");
    QTest::addColumn<QString>("action"); // a file name to type, "None" or "Cancel"
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("field"); // a file of the folder, or "None"

    QTest::newRow("a counter file") << NoneFileChoice::Counter << "Lobby.ctw" << true << "Lobby.ctw";
    QTest::newRow("a counter file, named without its extension")
        << NoneFileChoice::Counter << "Lobby" << true << "Lobby.ctw";
    QTest::newRow("no counter file") << NoneFileChoice::Counter << "None" << true << "None";
    QTest::newRow("counter file cancelled") << NoneFileChoice::Counter << "Cancel" << false << "";
    QTest::newRow("an automode file") << NoneFileChoice::Automode << "Lobby.aut" << true << "Lobby.aut";
    QTest::newRow("no automode file") << NoneFileChoice::Automode << "None" << true << "None";
    QTest::newRow("automode file cancelled") << NoneFileChoice::Automode << "Cancel" << false << "";
    QTest::newRow("a tune file") << NoneFileChoice::Tune << "Lobby.tun" << true << "Lobby.tun";
    QTest::newRow("no tune file") << NoneFileChoice::Tune << "None" << true << "None";
    QTest::newRow("tune file cancelled") << NoneFileChoice::Tune << "Cancel" << false << "";
}

void tst_NoneFileDialog::field()
{
    QFETCH(NoneFileChoice::Kind, kind);
    QFETCH(QString, action);
    QFETCH(bool, changed);
    QFETCH(QString, field);

    ModalHand<NoneFileDialog> hand([action](NoneFileDialog &dialog) {
        if (action == u"None")
            QTest::mouseClick(noneButton(dialog), Qt::LeftButton);
        else if (action == u"Cancel")
            cancel(dialog);
        else
            typeAndOpen(dialog, action);
    });
    const std::optional<QByteArray> after = NoneFileDialog::chooseField(kind);
    QVERIFY(hand.shown);
    QCOMPARE(after.has_value(), changed);
    if (!changed)
        return;
    const QString expected = field == u"None" ? field : QDir(m_folder->path()).filePath(field);
    QCOMPARE(QString::fromLatin1(*after), expected);
}

QTEST_MAIN(tst_NoneFileDialog)
#include "tst_NoneFileDialog.moc"
