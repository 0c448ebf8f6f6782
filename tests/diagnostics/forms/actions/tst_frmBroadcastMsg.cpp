#include "ActionBench.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/forms/actions/frmBroadcastMsg.h"

#include "diagnostics/link/DiagnosticsSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmBroadcastMsg;
using fixtures::FakeSign;
using fixtures::ReceivedPacket;

namespace {

namespace key = settings::key;
const QString Section = settings::section::BroadcastMsgs;

const QByteArray wrapper = ":FF010064";

// The two frames a sign gets, as they go on the line.
QByteArray memoryFrame(const QByteArray &type, const QByteArray &address)
{
    return wrapper + QByteArray(5, '\0') + '\x01' + type + address + "\x02" "E$AAU0100FF00\x04\r\n";
}
QByteArray textFrame(const QByteArray &type, const QByteArray &address, const QByteArray &text)
{
    return wrapper + QByteArray(5, '\0') + '\x01' + type + address + "\x02" "AA\x1B" "0b" + text + "\x04\r\n";
}

QList<QByteArray> rawOf(const QList<ReceivedPacket> &packets)
{
    QList<QByteArray> raw;
    for (const ReceivedPacket &packet : packets)
        raw.append(packet.raw);
    return raw;
}

// A text of the section as the window left it.
QString stored(ActionBench &bench, const QString &name)
{
    return settings::Read(bench.services.settings, Section, name);
}

bool anyChecksum(const QList<ReceivedPacket> &packets)
{
    for (const ReceivedPacket &packet : packets) {
        for (const auto &command : packet.commands) {
            if (command.hasChecksum)
                return true;
        }
    }
    return false;
}

struct Window {
    frmBroadcastMsg dialog;
    QRadioButton *optSendMsgtoAll = dialog.findChild<QRadioButton *>(QStringLiteral("optSendMsgtoAll"));
    QRadioButton *optSendtoSelectAdrs = dialog.findChild<QRadioButton *>(QStringLiteral("optSendtoSelectAdrs"));
    QRadioButton *optContinuousTransmit = dialog.findChild<QRadioButton *>(QStringLiteral("optContinuousTransmit"));
    QGroupBox *fraMsgtoSend = dialog.findChild<QGroupBox *>(QStringLiteral("fraMsgtoSend"));
    QLineEdit *txtMsgtoSend = dialog.findChild<QLineEdit *>(QStringLiteral("txtMsgtoSend"));
    QGroupBox *fraTransmissionSettings = dialog.findChild<QGroupBox *>(QStringLiteral("fraTransmissionSettings"));
    QLabel *lblTimeBtwnPkts = dialog.findChild<QLabel *>(QStringLiteral("lblTimeBtwnPkts"));
    QLineEdit *txtSecondsBtwnPkts = dialog.findChild<QLineEdit *>(QStringLiteral("txtSecondsBtwnPkts"));
    QLabel *lblNumbofPackets = dialog.findChild<QLabel *>(QStringLiteral("lblNumbofPackets"));
    QLineEdit *txtNumbofPackets = dialog.findChild<QLineEdit *>(QStringLiteral("txtNumbofPackets"));
    QPushButton *cmdSelectAdrs = dialog.findChild<QPushButton *>(QStringLiteral("cmdSelectAdrs"));
    QPushButton *cmdSend = dialog.findChild<QPushButton *>(QStringLiteral("cmdSend"));
    QPushButton *cmdStop = dialog.findChild<QPushButton *>(QStringLiteral("cmdStop"));
    QPushButton *cmdExit = dialog.findChild<QPushButton *>(QStringLiteral("cmdExit"));

    explicit Window(DiagnosticsContext &context, std::function<void()> selectAddresses = {})
        : dialog(context, nullptr, std::move(selectAddresses))
    {
        dialog.show();
    }
    // Select Address, Send, Stop, Exit enabled.
    QList<bool> buttons() const
    {
        return {cmdSelectAdrs->isEnabled(), cmdSend->isEnabled(), cmdStop->isEnabled(), cmdExit->isEnabled()};
    }
    QList<bool> transmissionSettings() const
    {
        return {fraTransmissionSettings->isEnabled(), lblTimeBtwnPkts->isEnabled(), txtSecondsBtwnPkts->isEnabled(),
                lblNumbofPackets->isEnabled(), txtNumbofPackets->isEnabled()};
    }
    // Replaces a box's text by typing.
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
};

} // namespace

class tst_frmBroadcastMsg : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheStoredTexts();
    void sendsThePairs_data();
    void sendsThePairs();
    void continuousTransmit_data();
    void continuousTransmit();
    void stopDuringAPause_data();
    void stopDuringAPause();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
};

void tst_frmBroadcastMsg::opensWithTheStoredTexts()
{
    ActionBench bench;
    settings::Write(bench.services.settings, Section, key::AllSignsMsg, QStringLiteral("Hello"));
    settings::Write(bench.services.settings, Section, key::Packets, QStringLiteral("5"));
    bench.globals.gCancelFlag = true;
    bench.globals.gComPortError = true;
    int addressDialogs = 0;
    Window w(bench.context, [&] { ++addressDialogs; });

    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gComPortError);
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Broadcast Message"));
    QVERIFY(w.dialog.windowFlags() & Qt::Tool);
    QCOMPARE((QStringList{w.optSendMsgtoAll->text(), w.optSendtoSelectAdrs->text(), w.optContinuousTransmit->text(),
                          w.fraMsgtoSend->title(), w.fraTransmissionSettings->title(), w.lblTimeBtwnPkts->text(),
                          w.lblNumbofPackets->text(), w.cmdSelectAdrs->text(), w.cmdSend->text(), w.cmdStop->text(),
                          w.cmdExit->text()}),
             (QStringList{QStringLiteral("Send Message to All Signs"), QStringLiteral("Send Message to Selected Addresses"),
                          QStringLiteral("Continuous Transmit"), QStringLiteral("Enter Message To Send:"),
                          QStringLiteral("Transmission Settings:"),
                          QStringLiteral("Time Interval Between Packets (in Seconds):"),
                          QStringLiteral("Number of Packets to Transmit:"), QStringLiteral("Select &Address"),
                          QStringLiteral("&Send"), QStringLiteral("S&top"), QStringLiteral("&Exit")}));
    QVERIFY(w.optSendMsgtoAll->isChecked());
    QCOMPARE(w.txtMsgtoSend->text(), QStringLiteral("Hello"));
    QCOMPARE(w.txtSecondsBtwnPkts->text(), QStringLiteral("2"));
    QCOMPARE(w.txtNumbofPackets->text(), QStringLiteral("5"));
    QCOMPARE(w.transmissionSettings(), QList<bool>(5, false));
    QCOMPARE(w.buttons(), QList<bool>(4, true));

    QTest::mouseClick(w.optSendtoSelectAdrs, Qt::LeftButton);
    QCOMPARE(w.txtMsgtoSend->text(), QStringLiteral("Sign address is "));
    QCOMPARE(w.transmissionSettings(), QList<bool>(5, false));
    QTest::mouseClick(w.cmdSelectAdrs, Qt::LeftButton);
    QCOMPARE(addressDialogs, 1);

    QTest::mouseClick(w.optContinuousTransmit, Qt::LeftButton);
    QCOMPARE(w.txtMsgtoSend->text(), QStringLiteral("Message %n for address %a"));
    QCOMPARE(w.transmissionSettings(), QList<bool>(5, true));
    QVERIFY(w.cmdSelectAdrs->isEnabled());
    // Only digits and Backspace reach the two boxes.
    w.txtNumbofPackets->setFocus();
    w.txtNumbofPackets->end(false);
    QTest::keyClicks(w.txtNumbofPackets, QStringLiteral("a1-b2"));
    QCOMPARE(w.txtNumbofPackets->text(), QStringLiteral("512"));
    QTest::keyClick(w.txtNumbofPackets, Qt::Key_Backspace);
    QCOMPARE(w.txtNumbofPackets->text(), QStringLiteral("51"));
    // An edit of the message is lost when another option is chosen.
    QTest::keyClicks(w.txtMsgtoSend, QStringLiteral(" edited"));
    QTest::mouseClick(w.optSendMsgtoAll, Qt::LeftButton);
    QCOMPARE(w.txtMsgtoSend->text(), QStringLiteral("Hello"));
    QVERIFY(!w.cmdSelectAdrs->isEnabled());
    QTest::mouseClick(w.optContinuousTransmit, Qt::LeftButton);
    QCOMPARE(w.txtMsgtoSend->text(), QStringLiteral("Message %n for address %a"));

    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QCOMPARE(stored(bench, key::ContinuousMsg), QString()); // nothing saved without a Send
}

void tst_frmBroadcastMsg::sendsThePairs_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("toAll");
    QTest::addColumn<bool>("allAddresses"); // All Addresses chosen in the address dialog
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("savedAs");

    const QList<QByteArray> toAll{memoryFrame("1", "00"), textFrame("1", "00", "Connection Test")};
    const QByteArray toAllLines = "Message send to all addresses\r\n";
    QList<QByteArray> toList;
    QByteArray toListLines;
    for (const QByteArray &address : QList<QByteArray>{"01", "1A"}) {
        toList << memoryFrame("1", address) << textFrame("1", address, "Sign address is  " + address);
        toListLines += "Message sent to address " + address + "\r\n";
    }
    QList<QByteArray> everyAddress;
    for (int n = 1; n <= 255; ++n) {
        const QByteArray address = QByteArray::number(n, 16).toUpper().rightJustified(2, '0');
        everyAddress << memoryFrame("1", address) << textFrame("1", address, "Sign address is  " + address);
    }
    QTest::newRow("to all signs, serial") << Route::Serial << true << false << toAll << toAllLines << key::AllSignsMsg;
    QTest::newRow("to all signs, tcp") << Route::Tcp << true << true << toAll << toAllLines << key::AllSignsMsg;
    QTest::newRow("to a list, serial") << Route::Serial << false << false << toList << toListLines << key::SelectAdrsMsg;
    QTest::newRow("to a list, tcp") << Route::Tcp << false << false << toList << toListLines << key::SelectAdrsMsg;
    QTest::newRow("to All Addresses one by one, tcp")
        << Route::Tcp << false << true << everyAddress << QByteArray() << key::SelectAdrsMsg;
}

void tst_frmBroadcastMsg::sendsThePairs()
{
    QFETCH(Route, route);
    QFETCH(bool, toAll);
    QFETCH(bool, allAddresses);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QByteArray, lines);
    QFETCH(QString, savedAs);
    ActionBench bench;
    bench.use(route);
    bench.runClock(500);
    bench.globals.gSignTypeCode = "1";
    bench.selectList("01,1A,", 2);
    bench.context.addresses.allAddresses = allAddresses;
    bench.services.mainResults.setText("earlier results");
    Window w{bench.context};
    if (!toAll)
        QTest::mouseClick(w.optSendtoSelectAdrs, Qt::LeftButton);

    QTest::mouseClick(w.cmdSend, Qt::LeftButton);

    QTRY_COMPARE(bench.sign.packets().size(), frames.size());
    QCOMPARE(rawOf(bench.sign.packets()), frames);
    QVERIFY(!anyChecksum(bench.sign.packets()));
    const QByteArray results = bench.services.mainResults.text();
    QVERIFY2(results.startsWith("Broadcast Message\r\n" + lines), results.constData());
    QVERIFY(results.endsWith("\r\n\r\nDone\r\n"));
    QCOMPARE(results.count("\r\n"), 3 + frames.size() / 2);
    QCOMPARE(bench.services.mainResults.caret(), results.size());
    QCOMPARE(stored(bench, savedAs), w.txtMsgtoSend->text());
    QVERIFY(bench.log().endsWith(results + "\r\n"));
    QCOMPARE(w.buttons(), QList<bool>(4, true));

    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmBroadcastMsg::continuousTransmit_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("passes");
    QTest::addColumn<QList<qint64>>("pauses");         // each pause's length on the clock
    QTest::addColumn<QList<QByteArray>>("texts");      // of the text packets, with the clock when each came
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("two passes over two addresses, 2 s apart")
        << QStringLiteral("2") << QStringLiteral("2") << QList<qint64>{2000, 2000}
        << QList<QByteArray>{"0 01 Message 1 for address 01", "0 02 Message 1 for address 02",
                             "2000 01 Message 2 for address 01", "2000 02 Message 2 for address 02"}
        << QByteArray("Message 1 sent to address 01\r\nMessage 1 sent to address 02\r\n"
                      "Message 2 sent to address 01\r\nMessage 2 sent to address 02\r\n\r\nDone\r\n")
        << QStringList();
    QTest::newRow("0 s: no pause")
        << QStringLiteral("0") << QStringLiteral("2") << QList<qint64>{}
        << QList<QByteArray>{"0 01 Message 1 for address 01", "0 02 Message 1 for address 02",
                             "0 01 Message 2 for address 01", "0 02 Message 2 for address 02"}
        << QByteArray("Message 1 sent to address 01\r\nMessage 1 sent to address 02\r\n"
                      "Message 2 sent to address 01\r\nMessage 2 sent to address 02\r\n\r\nDone\r\n")
        << QStringList();
    QTest::newRow("no passes") << QStringLiteral("2") << QStringLiteral("0") << QList<qint64>{} << QList<QByteArray>{}
                               << QByteArray("\r\nDone\r\n") << QStringList();
    QTest::newRow("more passes than a count holds")
        << QStringLiteral("2") << QStringLiteral("40000") << QList<qint64>{} << QList<QByteArray>{}
        << QByteArray("\r\nError occurred while sending continuous transmit message.\r\nDone\r\n")
        << QStringList{QStringLiteral("6\r\nOverflow\r\n\r\nGenerated in: frmBroadcastMsg, ContinuousTransmit function")};
}

// Over TCP the sends take no time, so the clock moves only while a pause lasts.
void tst_frmBroadcastMsg::continuousTransmit()
{
    QFETCH(QString, seconds);
    QFETCH(QString, passes);
    QFETCH(QList<qint64>, pauses);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, boxes);
    ActionBench bench;
    bench.use(Route::Tcp);
    bench.selectList("01,02,", 2);
    Window w{bench.context};
    QList<qint64> seen;
    QList<QList<bool>> buttonsWhilePausing;
    std::optional<qint64> lastDue;
    bench.runClock(100, [&] {
        const auto due = bench.services.clock.dueOf(w.dialog.Timer1());
        if (due && due != lastDue) {
            seen.append(*due - bench.services.clock.elapsedMs());
            buttonsWhilePausing.append(w.buttons());
        }
        lastDue = due;
        return due.has_value();
    });
    QList<QByteArray> received;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &w.dialog, [&](const ReceivedPacket &packet) {
        if (packet.command().startsWith("AA"))
            received.append(QByteArray::number(bench.services.clock.elapsedMs()) + ' ' + packet.address + ' '
                            + packet.command().mid(5));
    });

    QTest::mouseClick(w.optContinuousTransmit, Qt::LeftButton);
    Window::type(w.txtSecondsBtwnPkts, seconds);
    Window::type(w.txtNumbofPackets, passes);
    QTest::mouseClick(w.cmdSend, Qt::LeftButton);

    QTRY_COMPARE(received, texts);
    QCOMPARE(bench.sign.packets().size(), texts.size() * 2);
    QCOMPARE(seen, pauses);
    for (const QList<bool> &buttons : buttonsWhilePausing)
        QCOMPARE(buttons, (QList<bool>{false, false, true, false}));
    QCOMPARE(bench.services.clock.elapsedMs(), std::accumulate(pauses.cbegin(), pauses.cend(), qint64(0)));
    QCOMPARE(bench.services.mainResults.text(), "Broadcast Message\r\n" + lines);
    QCOMPARE(bench.boxes(), boxes);
    QVERIFY(!w.dialog.Timer1().isActive());
    QCOMPARE(w.buttons(), QList<bool>(4, true));
    QCOMPARE(stored(bench, key::ContinuousMsg), QStringLiteral("Message %n for address %a"));
    QCOMPARE(stored(bench, key::PacketInterval), seconds);
    QCOMPARE(stored(bench, key::Packets), passes);
}

void tst_frmBroadcastMsg::stopDuringAPause_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop") << QStringLiteral("stop");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void tst_frmBroadcastMsg::stopDuringAPause()
{
    QFETCH(QString, how);
    ActionBench bench;
    bench.use(Route::Tcp);
    bench.selectList("01,", 1);
    Window w{bench.context};
    bool closed = true;
    bool acted = false;
    // At the first pause, before the clock has moved into it.
    bench.runClock(100, [&] {
        if (!bench.services.clock.dueOf(w.dialog.Timer1()))
            return false;
        if (!acted) {
            acted = true;
            if (how == QStringLiteral("stop"))
                QTest::mouseClick(w.cmdStop, Qt::LeftButton);
            else if (how == QStringLiteral("close"))
                closed = w.dialog.close();
            else
                QTest::keyClick(&w.dialog, Qt::Key_Escape);
            return false;
        }
        return true;
    });
    QTest::mouseClick(w.optContinuousTransmit, Qt::LeftButton);
    Window::type(w.txtSecondsBtwnPkts, QStringLiteral("5"));
    Window::type(w.txtNumbofPackets, QStringLiteral("3"));
    QTest::mouseClick(w.cmdSend, Qt::LeftButton);

    QVERIFY(acted);
    QCOMPARE(bench.services.clock.elapsedMs(), qint64(0));
    QCOMPARE(bench.services.mainResults.text(),
             QByteArray("Broadcast Message\r\nMessage 1 sent to address 01\r\nBroadcast Continuous Transmit canceled\r\n"
                        "\r\nDone\r\n"));
    QCOMPARE(bench.sign.packets().size(), 2);
    QVERIFY(!bench.globals.gCancelFlag);
    if (how == QStringLiteral("close"))
        QVERIFY(!closed);
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 0);
    QCOMPARE(w.buttons(), QList<bool>(4, true));
}

void tst_frmBroadcastMsg::refusedBeforeSending_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("box");
    QTest::newRow("no interval") << QStringLiteral("txtSecondsBtwnPkts")
                                 << QStringLiteral("The amount of time between packets can not be empty.");
    QTest::newRow("no count") << QStringLiteral("txtNumbofPackets") << QStringLiteral("The number of packets can not be empty.");
    QTest::newRow("no %a") << QStringLiteral("txtMsgtoSend")
                           << QStringLiteral("The message to be sent must contain a %n and %a to designate the location "
                                             "of the message number and sign address, respectively, in the message text.");
}

void tst_frmBroadcastMsg::refusedBeforeSending()
{
    QFETCH(QString, field);
    QFETCH(QString, box);
    ActionBench bench;
    bench.use(Route::Tcp);
    bench.selectList("01,", 1);
    Window w{bench.context};
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    QTest::mouseClick(w.optContinuousTransmit, Qt::LeftButton);
    auto *emptied = w.dialog.findChild<QLineEdit *>(field);
    if (emptied == w.txtMsgtoSend)
        Window::type(emptied, QStringLiteral("Message %n"));
    else
        Window::type(emptied, QString());
    w.cmdSend->setFocus();

    QTest::mouseClick(w.cmdSend, Qt::LeftButton);

    QCOMPARE(bench.boxes(), QStringList{box});
    QVERIFY(emptied->hasFocus());
    QCOMPARE(bench.services.mainResults.text(), QByteArray("Broadcast Message\r\n"));
    QVERIFY(bench.sign.packets().isEmpty());
    QCOMPARE(stored(bench, key::ContinuousMsg), QString());
    QCOMPARE(bench.log(), QByteArray());
    QCOMPARE(w.buttons(), QList<bool>(4, true));
}

QTEST_MAIN(tst_frmBroadcastMsg)
#include "tst_frmBroadcastMsg.moc"
