#include "SelectAddressesBench.h"

#include "diagnostics/actions/SignTypeCodes.h"
#include "diagnostics/link/Globals.h"

using namespace diagnostics;
using namespace Qt::StringLiterals;
using Bench = SelectAddressesBench;
using Window = SelectAddressesWindow;
using platform::Prompter;
namespace key = settings::key;

namespace {

// The code of every row of the type-code list, in list order, one character each.
const QByteArray RowCodes = QByteArrayLiteral("\"#$%&12CDEUVWXZ^abcdefghijklmnopqrtuvwxz Svv");

QList<QByteArray> walkOfSelection(const Bench &bench)
{
    return bench.context.addressWalk(AddressSelection::Kind::Read);
}

} // namespace

class tst_frmSelectAddresses : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void typeCodeRows();
    void loadsStoredSelection_data();
    void loadsStoredSelection();
    void activateChoosesTypeCodeRow_data();
    void activateChoosesTypeCodeRow();
    void editsTheList();
    void waysOutRestore_data();
    void waysOutRestore();
    void okWithEmptyListRefused();
    void okWithoutRequestStores_data();
    void okWithoutRequestStores();
    void startUpLoadsWithoutTheDialog();
    void refusesToCloseWhileRunning();
};

void tst_frmSelectAddresses::layout()
{
    Bench bench;
    Window w{bench.context};
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Select Addresses"));
    QVERIFY(w.dialog.windowFlags() & Qt::Tool);
    QVERIFY(!(w.dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QStringList captions{w.optAllAddresses()->text(),
                               w.optSelectedAdrs()->text(),
                               w.control<QGroupBox>("fraAdrstoAdd")->title(),
                               w.control<QLabel>("lblAddress")->text(),
                               w.cmdAdd()->text(),
                               w.control<QGroupBox>("fraAdrsList")->title(),
                               w.cmdRemoveAll()->text(),
                               w.cmdRemoveLast()->text(),
                               w.control<QGroupBox>("fraSignType")->title(),
                               w.cmdOK()->text(),
                               w.cmdCancel()->text()};
    QCOMPARE(captions, (QStringList{QStringLiteral("All Addresses"), QStringLiteral("Selected Addresses"),
                                    QStringLiteral("Address to Add to List:"), QStringLiteral("Address:"),
                                    QStringLiteral("&Add"), QStringLiteral("Address List:"),
                                    QStringLiteral("&Remove All"), QStringLiteral("Remove &Last"),
                                    QStringLiteral("Sign Type:"), QStringLiteral("&OK"), QStringLiteral("&Cancel")}));
    QVERIFY(w.txtAddresses()->isReadOnly());
    for (QComboBox *digits : {w.cboFirstAdrsDigit(), w.cboSecondAdrsDigit()}) {
        QCOMPARE(digits->count(), 16);
        QCOMPARE(digits->itemText(15), QStringLiteral("F"));
        QCOMPARE(digits->currentText(), QStringLiteral("0"));
    }
}

void tst_frmSelectAddresses::typeCodeRows()
{
    Bench bench;
    Window w{bench.context};
    w.dialog.show();
    QComboBox *list = w.cboTypeCode();
    QCOMPARE(list->count(), 44);
    const std::pair<int, QString> given[] = {
        {5, QStringLiteral("One-line (1)")},
        {6, QStringLiteral("Two-line (2)")},
        {14, QStringLiteral("All signs (Z)")},
        {36, QStringLiteral("Korvella 8100 (v)")},
        {39, QStringLiteral("All signs with memory configured for 26 files (z)")},
        {42, QStringLiteral("Korvella Wexmoor (v)")},
        {43, QStringLiteral("Korvella Kelvane (v)")},
        {0, QStringLiteral("Type \" (\")")},
        {40, QStringLiteral("Type space (space)")},
    };
    for (const auto &[row, text] : given)
        QCOMPARE(list->itemText(row), text);
    // Choosing a row takes its code at once.
    for (int row = 0; row < 44; ++row) {
        Window::choose(list, row);
        QCOMPARE(bench.globals.gSignTypeCode, RowCodes.mid(row, 1));
    }
}

void tst_frmSelectAddresses::loadsStoredSelection_data()
{
    QTest::addColumn<QString>("count"); // "-": nothing stored
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("numberOfAdrs");
    QTest::addColumn<QList<QByteArray>>("walk");
    QTest::addColumn<QStringList>("storedAfter"); // NumberOfAdrs, AdrsList

    QTest::newRow("first start") << u"-"_s << u""_s << false << u"01,"_s << 1 << QList<QByteArray>{"01"}
                                 << QStringList{u"1"_s, u"01,"_s};
    QTest::newRow("all addresses") << u"0"_s << u"0A,1F,"_s << true << u""_s << 0 << QList<QByteArray>{"00"}
                                   << QStringList{u"0"_s, u"0A,1F,"_s};
    QTest::newRow("selected") << u"2"_s << u"0A,1F,"_s << false << u"0A,1F,"_s << 2 << QList<QByteArray>{"0A", "1F"}
                              << QStringList{u"2"_s, u"0A,1F,"_s};
    QTest::newRow("count beyond the list") << u"5"_s << u"01,02,"_s << false << u"01,02,"_s << 2
                                           << QList<QByteArray>{"01", "02"} << QStringList{u"5"_s, u"01,02,"_s};
    QTest::newRow("count that is no number") << u"abc"_s << u"01,"_s << false << u"01,"_s << 1
                                             << QList<QByteArray>{"01"} << QStringList{u"abc"_s, u"01,"_s};
}

void tst_frmSelectAddresses::loadsStoredSelection()
{
    QFETCH(QString, count);
    QFETCH(QString, list);
    QFETCH(bool, all);
    QFETCH(QString, shown);
    QFETCH(int, numberOfAdrs);
    QFETCH(QList<QByteArray>, walk);
    QFETCH(QStringList, storedAfter);
    Bench bench;
    if (count != QStringLiteral("-"))
        bench.storeSelection(count, list);
    bench.globals.gCancelFlag = true;
    bench.globals.gComPortError = true;
    Window w{bench.context};
    w.dialog.show();
    QCOMPARE(w.optAllAddresses()->isChecked(), all);
    QCOMPARE(w.optSelectedAdrs()->isChecked(), !all);
    QCOMPARE(w.listControlsEnabled(), QList<bool>(9, !all));
    QCOMPARE(w.addresses(), shown);
    QCOMPARE(int(bench.globals.gNumberOfAdrs), numberOfAdrs);
    QCOMPARE(bench.context.addressWalk(AddressSelection::Kind::Command), walk);
    QCOMPARE((QStringList{bench.stored(key::NumberOfAdrs), bench.stored(key::AdrsList)}), storedAfter);
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gComPortError);
}

void tst_frmSelectAddresses::activateChoosesTypeCodeRow_data()
{
    QTest::addColumn<QString>("code"); // "-": nothing stored
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("row");  // empty: no row on show
    QTest::addColumn<QByteArray>("typeCode");

    QTest::newRow("nothing stored") << u"-"_s << u""_s << u"All signs (Z)"_s << QByteArray("Z");
    QTest::newRow("v, no model: the last v row") << u"v"_s << u""_s << u"Korvella Kelvane (v)"_s << QByteArray("v");
    QTest::newRow("v, Elderline") << u"v"_s << u"Korvella Elderline Series sign"_s << u"Korvella 8100 (v)"_s
                                  << QByteArray("v");
    QTest::newRow("v, Wexmoor") << u"v"_s << u"Korvella Wexmoor sign"_s << u"Korvella Wexmoor (v)"_s << QByteArray("v");
    QTest::newRow("v, Kelvane") << u"v"_s << u"Korvella Kelvane sign"_s << u"Korvella Kelvane (v)"_s << QByteArray("v");
    QTest::newRow("v, a model no row names") << u"v"_s << u"Korvella Tintara (8300) sign"_s << u""_s << QByteArray("v");
    QTest::newRow("v, a model shorter than its ending") << u"v"_s << u"abc"_s << u""_s << QByteArray("v");
    QTest::newRow("a code no row carries") << u"O"_s << u""_s << u""_s << QByteArray("O");
    QTest::newRow("the model counts only for v") << u"1"_s << u"Korvella Wexmoor sign"_s << u"One-line (1)"_s
                                                 << QByteArray("1");
    QTest::newRow("letter case counts") << u"V"_s << u""_s << u"Type V (V)"_s << QByteArray("V");
    QTest::newRow("space") << u" "_s << u""_s << u"Type space (space)"_s << QByteArray(" ");
}

void tst_frmSelectAddresses::activateChoosesTypeCodeRow()
{
    QFETCH(QString, code);
    QFETCH(QString, model);
    QFETCH(QString, row);
    QFETCH(QByteArray, typeCode);
    Bench bench;
    if (code != QStringLiteral("-"))
        bench.store(key::SignTypeCode, code);
    bench.store(key::SignModel, model);
    Window w{bench.context};
    w.dialog.show();
    QCOMPARE(w.cboTypeCode()->currentText(), row);
    QCOMPARE(bench.globals.gSignTypeCode, typeCode);
}

void tst_frmSelectAddresses::editsTheList()
{
    Bench bench;
    bench.storeSelection(QStringLiteral("0"), QStringLiteral("01,02,"));
    Window w{bench.context};
    w.dialog.show();
    QCOMPARE(w.listControlsEnabled(), QList<bool>(9, false));

    QTest::mouseClick(w.optSelectedAdrs(), Qt::LeftButton);
    QCOMPARE(w.listControlsEnabled(), QList<bool>(9, true));
    QCOMPARE(w.addresses(), QString()); // the stored list is not brought back
    QCOMPARE(walkOfSelection(bench), QList<QByteArray>{});

    w.add("00");
    w.add("0A");
    w.add("0A");
    QCOMPARE(w.addresses(), QStringLiteral("00,0A,0A,"));
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(3));
    QCOMPARE(walkOfSelection(bench), (QList<QByteArray>{"00", "0A", "0A"}));

    QTest::mouseClick(w.cmdRemoveLast(), Qt::LeftButton);
    QCOMPARE(w.addresses(), QStringLiteral("00,0A,"));
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(2));

    QTest::mouseClick(w.cmdRemoveAll(), Qt::LeftButton);
    QCOMPARE(w.addresses(), QString());
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(0));
    QTest::mouseClick(w.cmdRemoveLast(), Qt::LeftButton);
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(0));

    w.add("F1");
    QTest::mouseClick(w.optAllAddresses(), Qt::LeftButton);
    QCOMPARE(w.listControlsEnabled(), QList<bool>(9, false));
    QCOMPARE(w.addresses(), QStringLiteral("F1,"));
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(1));
    QCOMPARE(bench.context.addressWalk(AddressSelection::Kind::Command), QList<QByteArray>{"00"});
    QCOMPARE(bench.stored(key::NumberOfAdrs), QStringLiteral("0")); // nothing stored before OK
}

void tst_frmSelectAddresses::waysOutRestore_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("mainButtonsEnabled");
    QTest::newRow("Cancel") << u"cancel"_s << false << 0;
    QTest::newRow("Cancel after Beep") << u"cancel"_s << true << 1;
    QTest::newRow("Esc after Beep") << u"escape"_s << true << 1;
    QTest::newRow("title bar") << u"close"_s << false << 1;
    QTest::newRow("title bar after Beep") << u"close"_s << true << 1;
}

void tst_frmSelectAddresses::waysOutRestore()
{
    QFETCH(QString, way);
    QFETCH(bool, pending);
    QFETCH(int, mainButtonsEnabled);
    Bench bench;
    bench.storeSelection(QStringLiteral("2"), QStringLiteral("01,02,"));
    bench.store(key::SignTypeCode, QStringLiteral("1"));
    bench.globals.gPendingBeep = pending;
    Window w{bench.context};
    w.dialog.show();

    w.add("0B");
    Window::choose(w.cboTypeCode(), 14);
    QTest::mouseClick(w.optAllAddresses(), Qt::LeftButton);
    QCOMPARE(bench.globals.gSignTypeCode, QByteArray("Z"));

    if (way == QStringLiteral("cancel"))
        QTest::mouseClick(w.cmdCancel(), Qt::LeftButton);
    else if (way == QStringLiteral("escape"))
        QTest::keyClick(&w.dialog, Qt::Key_Escape);
    else
        QVERIFY(w.dialog.close());

    QVERIFY(!w.dialog.isVisible());
    QVERIFY(w.optSelectedAdrs()->isChecked());
    QCOMPARE(w.addresses(), QStringLiteral("01,02,"));
    QCOMPARE(walkOfSelection(bench), (QList<QByteArray>{"01", "02"}));
    QCOMPARE(bench.globals.gSignTypeCode, QByteArray("1"));
    QCOMPARE(w.cboTypeCode()->currentText(), QStringLiteral("One-line (1)"));
    QCOMPARE(bench.stored(key::NumberOfAdrs), QStringLiteral("2"));
    QVERIFY(!bench.globals.gPendingBeep);
    QCOMPARE(bench.mainButtonsEnabled, mainButtonsEnabled);
    QVERIFY(bench.sign.receivedBytes().isEmpty());
    QVERIFY(bench.results().isEmpty());
}

void tst_frmSelectAddresses::okWithEmptyListRefused()
{
    Bench bench;
    bench.storeSelection(QStringLiteral("1"), QStringLiteral("01,"));
    bench.globals.gPendingBeep = true;
    Window w{bench.context};
    w.dialog.show();
    QTest::mouseClick(w.cmdRemoveAll(), Qt::LeftButton);
    QTest::mouseClick(w.cmdOK(), Qt::LeftButton);

    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &box = bench.services.prompter.messages.first();
    QCOMPARE(box.text, QStringLiteral("Please select one or more addresses."));
    QCOMPARE(box.icon, Prompter::Icon::Information);
    QCOMPARE(box.title, QStringLiteral("Diagnostics"));
    QVERIFY(w.dialog.isVisible());
    QVERIFY(bench.globals.gPendingBeep);
    QCOMPARE(bench.stored(key::AdrsList), QStringLiteral("01,"));
    QVERIFY(bench.results().isEmpty());
    QCOMPARE(bench.mainButtonsEnabled, 0);
}

void tst_frmSelectAddresses::okWithoutRequestStores_data()
{
    QTest::addColumn<bool>("chooseAll");
    QTest::addColumn<QStringList>("stored"); // NumberOfAdrs, AdrsList, SignTypeCode
    QTest::addColumn<int>("numberOfAdrs");
    QTest::newRow("selected") << false << QStringList{u"2"_s, u"01,05,"_s, u"2"_s} << 2;
    QTest::newRow("all") << true << QStringList{u"0"_s, u"01,"_s, u"2"_s} << 1;
}

void tst_frmSelectAddresses::okWithoutRequestStores()
{
    QFETCH(bool, chooseAll);
    QFETCH(QStringList, stored);
    QFETCH(int, numberOfAdrs);
    Bench bench;
    bench.storeSelection(QStringLiteral("1"), QStringLiteral("01,"));
    Window w{bench.context};
    const int result = confirmModally(w, [chooseAll](Window &window) {
        if (chooseAll) {
            QTest::mouseClick(window.optAllAddresses(), Qt::LeftButton);
        } else {
            window.add("05");
        }
        Window::choose(window.cboTypeCode(), 6);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    const QStringList after{bench.stored(key::NumberOfAdrs), bench.stored(key::AdrsList),
                            bench.stored(key::SignTypeCode)};
    QCOMPARE(after, stored);
    QCOMPARE(int(bench.globals.gNumberOfAdrs), numberOfAdrs);
    QVERIFY(bench.results().isEmpty());
    QCOMPARE(bench.mainButtonsEnabled, 0);
}

void tst_frmSelectAddresses::startUpLoadsWithoutTheDialog()
{
    Bench bench;
    bench.storeSelection(QStringLiteral("2"), QStringLiteral("0A,1F,"));
    bench.store(key::SignTypeCode, QStringLiteral("v"));
    bench.store(key::SignModel, QStringLiteral("Korvella Wexmoor sign"));
    bench.globals.gCancelFlag = true;
    LoadAddressSelection(bench.context);
    QVERIFY(!bench.context.addresses.allAddresses);
    QCOMPARE(walkOfSelection(bench), (QList<QByteArray>{"0A", "1F"}));
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(2));
    QCOMPARE(bench.globals.gSignTypeCode, QByteArray("v"));
    QVERIFY(!bench.globals.gCancelFlag);

    // The dialog opened later works on the selection in force; only the type code is read again.
    bench.storeSelection(QStringLiteral("0"), QString());
    Window w{bench.context};
    w.dialog.show();
    QVERIFY(w.optSelectedAdrs()->isChecked());
    QCOMPARE(w.addresses(), QStringLiteral("0A,1F,"));
    QCOMPARE(w.cboTypeCode()->currentText(), QStringLiteral("Korvella Wexmoor (v)"));
}

void tst_frmSelectAddresses::refusesToCloseWhileRunning()
{
    Bench bench;
    bench.useSerial();
    bench.storeSelection(QStringLiteral("1"), QStringLiteral("03,"));
    bench.globals.gPendingDetermineModel = true;
    Window w{bench.context};
    bool closed = true;
    connect(&bench.sign, &fixtures::FakeSign::packetReceived, &w.dialog, [&] {
        closed = w.dialog.close();
        w.dialog.reject();
    });
    QCOMPARE(confirmModally(w), int(QDialog::Accepted));
    QVERIFY(!closed);
    QVERIFY(bench.results().endsWith("Determine Sign Model unable to find a sign\r\nDone\r\n"));
    QVERIFY(!bench.globals.gPendingDetermineModel);
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QCOMPARE(bench.stored(key::SignTypeCode), QStringLiteral("Z")); // OK went on to store
}

QTEST_MAIN(tst_frmSelectAddresses)
#include "tst_frmSelectAddresses.moc"
