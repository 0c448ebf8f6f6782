#include "ActionBench.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/forms/actions/frmNetworkQuery.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace diagnostics;
using diagnostics::forms::frmNetworkQuery;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString question = QStringLiteral(
    "Do you want to replace your current selected address list with the list of addresses just found?");
const QString trying = QStringLiteral("Status: trying address ");

// General information: the nine characters of the firmware part number, then 20 more.
QByteArray generalInfo(const QByteArray &partNumber)
{
    return partNumber + "0723" + QByteArray(16, ' ');
}

struct Bench : ActionBench {
    QStringList statuses; // the addresses tried, as the status line showed them

    Bench()
    {
        QObject::connect(&link, &SignLink::statusChanged, &link, [this] {
            if (link.status().startsWith(trying) && (statuses.isEmpty() || statuses.last() != link.status()))
                statuses.append(link.status());
        });
    }
    void use(Route how)
    {
        ActionBench::use(how);
        runClock(500);
    }
    // The addresses a read went to, in order.
    QList<QByteArray> queried(const QByteArray &command = "F\"") const
    {
        QList<QByteArray> addresses;
        for (const auto &packet : sign.packets()) {
            if (packet.command() == command)
                addresses.append(packet.address);
        }
        return addresses;
    }
};

struct Window {
    frmNetworkQuery dialog;
    QRadioButton *optAllAddresses = dialog.findChild<QRadioButton *>(QStringLiteral("optAllAddresses"));
    QRadioButton *optUptoHighestAdrs = dialog.findChild<QRadioButton *>(QStringLiteral("optUptoHighestAdrs"));
    QComboBox *cboFirstAdrsDigit = dialog.findChild<QComboBox *>(QStringLiteral("cboFirstAdrsDigit"));
    QComboBox *cboSecondAdrsDigit = dialog.findChild<QComboBox *>(QStringLiteral("cboSecondAdrsDigit"));
    QLabel *lblCurrentAdrs = dialog.findChild<QLabel *>(QStringLiteral("lblCurrentAdrs"));
    QPushButton *cmdOK = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QPushButton *cmdCancel = dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"));

    explicit Window(DiagnosticsContext &context) : dialog(context) { dialog.show(); }
    // "Query up to Highest Address" with the two digits chosen as a user does.
    void upTo(const QString &first, const QString &second)
    {
        QTest::mouseClick(optUptoHighestAdrs, Qt::LeftButton);
        choose(cboFirstAdrsDigit, first);
        choose(cboSecondAdrsDigit, second);
    }
    // With the keyboard: to the top of the list, then down to the digit.
    static void choose(QComboBox *list, const QString &digit)
    {
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = list->findText(digit); k > 0; --k)
            QTest::keyClick(list, Qt::Key_Down);
    }
};

} // namespace

class tst_frmNetworkQuery : public QObject {
    Q_OBJECT
private slots:
    void choosingTheRange();
    void queriesAndOffersTheList_data();
    void queriesAndOffersTheList();
    void nothingFound_data();
    void nothingFound();
    void endsEarly_data();
    void endsEarly();
    void noLinkBringsTheWindowBack_data();
    void noLinkBringsTheWindowBack();
    void highestAddressBelow01IsRefused();
    void allAddressesStopAtFE();
    void cancelClosesWithoutQuerying();
    void runsHiddenWhenOpenedModally();
};

void tst_frmNetworkQuery::choosingTheRange()
{
    Bench bench;
    bench.globals.gCancelFlag = true;
    bench.globals.gComPortError = true;
    Window w{bench.context};
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gComPortError);
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Network Query"));
    QVERIFY(w.dialog.windowFlags() & Qt::Tool);
    QCOMPARE(w.optAllAddresses->text(), QStringLiteral("Query All Addresses"));
    QCOMPARE(w.optUptoHighestAdrs->text(), QStringLiteral("Query up to Highest Address"));
    QCOMPARE(w.cmdOK->text(), QStringLiteral("&OK"));
    QCOMPARE(w.cmdCancel->text(), QStringLiteral("&Cancel"));
    QVERIFY(w.optAllAddresses->isChecked());
    QVERIFY(!w.cboFirstAdrsDigit->isVisible());
    QVERIFY(!w.cboSecondAdrsDigit->isVisible());
    QCOMPARE(w.lblCurrentAdrs->text(), QStringLiteral("Currently Selected:"));
    QCOMPARE(w.cboFirstAdrsDigit->count(), 16);
    QCOMPARE(w.cboFirstAdrsDigit->itemText(10), QStringLiteral("A"));
    QCOMPARE(w.cboSecondAdrsDigit->itemData(15).toInt(), 15);
    QVERIFY(!w.cboFirstAdrsDigit->isEditable());

    QTest::mouseClick(w.optUptoHighestAdrs, Qt::LeftButton);
    QVERIFY(w.cboFirstAdrsDigit->isVisible());
    QVERIFY(w.cboSecondAdrsDigit->isVisible());
    QCOMPARE(w.lblCurrentAdrs->text(), QStringLiteral("Currently Selected:  01"));
    w.upTo(QStringLiteral("1"), QStringLiteral("F"));
    QCOMPARE(w.lblCurrentAdrs->text(), QStringLiteral("Currently Selected:  1F"));

    QTest::mouseClick(w.optAllAddresses, Qt::LeftButton);
    QVERIFY(!w.cboFirstAdrsDigit->isVisible());
    // Choosing the highest address again presets the digits again.
    QTest::mouseClick(w.optUptoHighestAdrs, Qt::LeftButton);
    QCOMPARE(w.cboFirstAdrsDigit->currentText(), QStringLiteral("0"));
    QCOMPARE(w.cboSecondAdrsDigit->currentText(), QStringLiteral("1"));
    QCOMPARE(w.lblCurrentAdrs->text(), QStringLiteral("Currently Selected:  01"));
}

void tst_frmNetworkQuery::queriesAndOffersTheList_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("yes");
    QTest::newRow("serial, Yes") << Route::Serial << true;
    QTest::newRow("serial, No") << Route::Serial << false;
    QTest::newRow("tcp, Yes") << Route::Tcp << true;
}

// Up to 0F: a sign at 01, silence at 02, a reply of the wrong length at 03, an outdoor sign
// whose serial number names a variant at 04, one whose serial number does not come at 05, and
// a sign at 0F; every other address stays silent.
void tst_frmNetworkQuery::queriesAndOffersTheList()
{
    QFETCH(Route, route);
    QFETCH(bool, yes);
    Bench bench;
    FakeSign &sign = bench.sign;
    sign.setRegister("01", "\"", generalInfo("123441000"));
    sign.setRegister("02", "\"", generalInfo("123441000"));
    sign.staySilent("02");
    sign.setRegister("03", "\"", generalInfo("123441000"));
    FakeSign::Answering shortReply;
    shortReply.dataInstead = generalInfo("123441000").chopped(1);
    sign.setAnswering("03", shortReply);
    sign.setRegister("04", "\"", generalInfo("000442000"));
    sign.setRegister("04", "A", "FB" + QByteArray(18, '7'));
    sign.setRegister("05", "\"", generalInfo("000441500"));
    sign.setRegister("0F", "\"", generalInfo("999999999"));
    bench.use(route);
    bench.selectList("0A,0B,", 2);
    bench.services.mainResults.setText("earlier results");
    bench.services.prompter.answers.enqueue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);

    Window w{bench.context};
    w.upTo(QStringLiteral("0"), QStringLiteral("F"));
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);

    QList<QByteArray> all;
    for (int n = 1; n <= 15; ++n)
        all.append(QByteArray::number(n, 16).toUpper().rightJustified(2, '0'));
    QCOMPARE(bench.queried(), all);
    QCOMPARE(bench.queried("FA"), (QList<QByteArray>{"04", "05"}));
    QCOMPARE(sign.packets().first().raw, ":FF010064" + QByteArray(5, '\0') + "\x01Z01\x02" "F\"\x04\r\n");

    const QByteArray results =
        "Network Query"
        "\r\nAddress 01 is a(n) Korvella Elderline Series sign\r\n"
        "\r\nAddress 03 returned an unrecognizable response - "
        + PrintableDump(FakeSign::framedReply("\"", *shortReply.dataInstead)) + "\r\n"
        "\r\nAddress 04 is a(n) Korvella Kelvane sign (46Q)\r\n"
        "\r\nNo response from address 05\r\n"
        "\r\nAddress 05 is a(n) Korvella Wexmoor sign\r\n"
        "\r\nAddress 0F is a(n) Unknown Sign Type\r\n"
        "\r\nNetwork Query Complete\r\n";
    QCOMPARE(bench.services.mainResults.text(), results);
    QCOMPARE(bench.boxes(), QStringList{question});
    QCOMPARE(bench.services.prompter.messages.first().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::None);
    QCOMPARE(bench.services.prompter.messages.first().title, QStringLiteral("Diagnostics"));

    QStringList statuses;
    for (const QByteArray &address : all)
        statuses.append(trying + QString::fromLatin1(address));
    QCOMPARE(bench.statuses, statuses);
    QCOMPARE(bench.link.status(), QString());

    platform::SettingsStore &store = bench.services.settings;
    const QString storedList = settings::Read(store, settings::section::AppSettings, settings::key::AdrsList);
    const QString storedCount = settings::Read(store, settings::section::AppSettings, settings::key::NumberOfAdrs);
    if (yes) {
        QCOMPARE(bench.context.addresses.text, QByteArray("01,04,05,0F,"));
        QCOMPARE(bench.globals.gNumberOfAdrs, qint16(4));
        QCOMPARE(storedList, QStringLiteral("01,04,05,0F,"));
        QCOMPARE(storedCount, QStringLiteral("4"));
    } else {
        QCOMPARE(bench.context.addresses.text, QByteArray("0A,0B,"));
        QCOMPARE(bench.globals.gNumberOfAdrs, qint16(2));
        QCOMPARE(storedList, QString());
        QCOMPARE(storedCount, QString());
    }
    QVERIFY(!bench.context.addresses.allAddresses);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(w.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QVERIFY(bench.log().endsWith(results + "\r\n"));
}

void tst_frmNetworkQuery::nothingFound_data()
{
    QTest::addColumn<qint16>("count");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("listAfter");
    QTest::newRow("a list before comes back") << qint16(2) << QByteArray("0A,0B,") << QByteArray("0A,0B,");
    QTest::newRow("no list before: stays empty") << qint16(0) << QByteArray("0A,") << QByteArray();
}

void tst_frmNetworkQuery::nothingFound()
{
    QFETCH(qint16, count);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, listAfter);
    Bench bench;
    bench.use(Route::Serial);
    bench.selectList(list, count);
    Window w{bench.context};
    w.upTo(QStringLiteral("0"), QStringLiteral("2"));
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);

    QCOMPARE(bench.queried(), (QList<QByteArray>{"01", "02"}));
    QCOMPARE(bench.services.mainResults.text(), QByteArray("Network Query\r\nNetwork Query Complete\r\n"));
    QCOMPARE(bench.boxes(), QStringList());
    QCOMPARE(bench.context.addresses.text, listAfter);
    QCOMPARE(bench.globals.gNumberOfAdrs, count);
}

void tst_frmNetworkQuery::endsEarly_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("lastLine");
    QTest::addColumn<bool>("cancelAfter");
    QTest::addColumn<QList<QByteArray>>("queried");
    QTest::newRow("main window's Cancel while a reply is awaited")
        << QStringLiteral("cancel") << QByteArray("\r\nNetwork Query Canceled\r\n") << false
        << QList<QByteArray>{"01", "02"};
    QTest::newRow("closing the window while it runs")
        << QStringLiteral("close") << QByteArray("\r\nNetwork Query Canceled\r\n") << false
        << QList<QByteArray>{"01", "02"};
    QTest::newRow("port that does not open")
        << QStringLiteral("port") << QByteArray("Network Query\r\nCom Port error (Network Query Canceled)\r\n")
        << false << QList<QByteArray>{};
}

void tst_frmNetworkQuery::endsEarly()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, lastLine);
    QFETCH(bool, cancelAfter);
    QFETCH(QList<QByteArray>, queried);
    Bench bench;
    bench.sign.setRegister("01", "\"", generalInfo("123441000"));
    bench.use(Route::Serial);
    if (how == QStringLiteral("port"))
        QVERIFY(fixtures::mapComPort(3, QStringLiteral("/nonexistent/ttyX")));
    bench.selectList("0A,0B,", 2);
    Window w{bench.context};
    bool closed = true;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &w.dialog, [&](const fixtures::ReceivedPacket &packet) {
        if (packet.address != "02")
            return;
        if (how == QStringLiteral("cancel"))
            bench.globals.gCancelFlag = true; // what the main window's Cancel does
        else
            closed = w.dialog.close();
    });
    w.upTo(QStringLiteral("0"), QStringLiteral("5"));
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);

    QCOMPARE(bench.queried(), queried);
    QVERIFY2(bench.services.mainResults.text().endsWith(lastLine), bench.services.mainResults.text().constData());
    QVERIFY(!bench.services.mainResults.text().contains("Complete"));
    QVERIFY(!bench.boxes().contains(question));
    QCOMPARE(bench.context.addresses.text, QByteArray("0A,0B,"));
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(2));
    QCOMPARE(bench.globals.gCancelFlag, cancelAfter);
    if (how == QStringLiteral("close"))
        QVERIFY(!closed);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QVERIFY(bench.log().contains(lastLine));
}

void tst_frmNetworkQuery::noLinkBringsTheWindowBack_data()
{
    QTest::addColumn<bool>("modem");
    QTest::addColumn<QString>("box");
    QTest::newRow("modem not dialled") << true << QStringLiteral("The modem is not connected.");
    QTest::newRow("no network link") << false << QStringLiteral("You do not have a TCPIP connection.");
}

void tst_frmNetworkQuery::noLinkBringsTheWindowBack()
{
    QFETCH(bool, modem);
    QFETCH(QString, box);
    Bench bench;
    if (modem)
        bench.link.chooseModem();
    else
        bench.link.chooseTCPIP();
    bench.link.setTcpipStatus(SignLink::TcpipConnected);
    bench.selectList("0A,0B,", 2);
    bench.services.mainResults.setText("earlier results");
    Window w{bench.context};
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);

    QCOMPARE(bench.boxes(), QStringList{box});
    QCOMPARE(bench.services.mainResults.text(), QByteArray());
    QCOMPARE(bench.context.addresses.text, QByteArray("0A,0B,"));
    QCOMPARE(bench.globals.gNumberOfAdrs, qint16(2));
    QCOMPARE(bench.link.tcpipStatus(), modem ? SignLink::TcpipConnected : SignLink::TcpipDisconnected);
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 0);
    QCOMPARE(bench.log(), QByteArray());
    QVERIFY(bench.sign.packets().isEmpty());
}

void tst_frmNetworkQuery::highestAddressBelow01IsRefused()
{
    Bench bench;
    bench.sign.setRegister("01", "\"", generalInfo("123441000"));
    bench.use(Route::Serial);
    bench.selectList("0A,", 1);
    bench.services.mainResults.setText("earlier results");
    Window w{bench.context};
    w.upTo(QStringLiteral("0"), QStringLiteral("0"));
    QCOMPARE(w.lblCurrentAdrs->text(), QStringLiteral("Currently Selected:  00"));
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);

    QCOMPARE(bench.boxes(), QStringList{QStringLiteral("The highest address to query must be 01 or above.")});
    QVERIFY(bench.sign.packets().isEmpty());
    QCOMPARE(bench.services.mainResults.text(), QByteArray("earlier results"));
    QCOMPARE(bench.context.addresses.text, QByteArray("0A,"));
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 0);

    // With a proper choice the same window runs.
    w.upTo(QStringLiteral("0"), QStringLiteral("1"));
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QCOMPARE(bench.queried(), QList<QByteArray>{"01"});
    QVERIFY(!w.dialog.isVisible());
}

void tst_frmNetworkQuery::allAddressesStopAtFE()
{
    Bench bench;
    bench.use(Route::Tcp);
    Window w{bench.context};
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);

    const QList<QByteArray> queried = bench.queried();
    QCOMPARE(queried.size(), 254);
    QCOMPARE(queried.first(), QByteArray("01"));
    QCOMPARE(queried.last(), QByteArray("FE"));
    QVERIFY(bench.services.mainResults.text().endsWith("Network Query Complete\r\n"));
}

void tst_frmNetworkQuery::cancelClosesWithoutQuerying()
{
    Bench bench;
    bench.use(Route::Serial);
    bench.selectList("0A,", 1);
    bench.services.mainResults.setText("earlier results");
    Window w{bench.context};
    QTest::mouseClick(w.cmdCancel, Qt::LeftButton);

    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QVERIFY(bench.sign.packets().isEmpty());
    QCOMPARE(bench.services.mainResults.text(), QByteArray("earlier results"));
    QCOMPARE(bench.context.addresses.text, QByteArray("0A,"));
    QCOMPARE(bench.log(), QByteArray());
}

// Opened as the main window opens it: while the query runs the window is out of the way, so
// that the main window's Cancel can be clicked.
void tst_frmNetworkQuery::runsHiddenWhenOpenedModally()
{
    Bench bench;
    bench.sign.setRegister("01", "\"", generalInfo("123441000"));
    bench.use(Route::Serial);
    bench.selectList("0A,", 1);
    bench.services.prompter.answers.enqueue(Prompter::Answer::No);
    frmNetworkQuery dialog(bench.context);
    bool modalWhileRunning = true;
    bool visibleWhileRunning = true;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &dialog, [&] {
        modalWhileRunning = QApplication::activeModalWidget() != nullptr;
        visibleWhileRunning = dialog.isVisible();
    });
    QTimer::singleShot(0, &dialog, [&] {
        auto *first = dialog.findChild<QComboBox *>(QStringLiteral("cboFirstAdrsDigit"));
        QTest::mouseClick(dialog.findChild<QRadioButton *>(QStringLiteral("optUptoHighestAdrs")), Qt::LeftButton);
        QCOMPARE(first->currentText(), QStringLiteral("0"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QCOMPARE(bench.queried(), QList<QByteArray>{"01"});
    QVERIFY(!modalWhileRunning);
    QVERIFY(!visibleWhileRunning);
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QCOMPARE(bench.context.addresses.text, QByteArray("0A,"));
}

QTEST_MAIN(tst_frmNetworkQuery)
#include "tst_frmNetworkQuery.moc"
