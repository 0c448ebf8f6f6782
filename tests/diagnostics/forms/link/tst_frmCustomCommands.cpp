#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/LinkTestServices.h"
#include "tests/diagnostics/forms/link/QtFileDialogs.h"

#include "diagnostics/forms/link/frmCustomCommands.h"

#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace diagnostics;
using diagnostics::forms::frmCustomCommands;
using fixtures::FakeSign;
using platform::Prompter;

namespace {

const QString notAvailable = QStringLiteral(": Not Available");
const QString generatedIn = QStringLiteral("\r\n\r\nGenerated in: frmCustomCommands, ReadInIniFile function");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The link layer with the main window's buttons, CustomCommands.ini in the install folder and
// a fake sign on COM3. The fake sign takes in what is sent and never answers a custom command,
// so every send here waits for its time-out or for Stop.
struct Bench {
    LinkTestServices services;
    DiagnosticsContext &context = services.context;
    Globals &globals = services.globals;
    SignLink &link = services.context.link;
    FakeSign sign{&services.clock};
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};
    int &mainButtonsEnabled = services.mainButtons.enabled;

    Bench() { StartDailyLog(context); }

    QString iniPath() const { return services.folders.install() + QStringLiteral("/CustomCommands.ini"); }
    void writeIni(const QByteArray &contents)
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    void useSerial(const QString &device = {})
    {
        QString path = device;
        if (path.isEmpty()) {
            QVERIFY(sign.startPty());
            path = sign.ptyPath();
        }
        QVERIFY(fixtures::mapComPort(3, path));
        link.chooseSerial();
        globals.gSerialComPort = QStringLiteral("COM3");
        globals.gBaudRate = QStringLiteral("9600");
        globals.gDataFormat = QStringLiteral("N,8,1");
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto &shown : services.prompter.messages)
            texts.append(shown.text);
        return texts;
    }
};

// The controls of the window, found as a test finds them.
struct Window {
    explicit Window(DiagnosticsContext &context) : dialog(context) {}

    frmCustomCommands dialog;
    QRadioButton *optOwnCommand = dialog.findChild<QRadioButton *>(QStringLiteral("optOwnCommand"));
    QPlainTextEdit *txtOwnCommand = dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtOwnCommand"));
    QPlainTextEdit *rtbResults = dialog.findChild<QPlainTextEdit *>(QStringLiteral("rtbResults"));
    QPushButton *cmdOpenIni = dialog.findChild<QPushButton *>(QStringLiteral("cmdOpenIni"));
    QPushButton *cmdRefresh = dialog.findChild<QPushButton *>(QStringLiteral("cmdRefresh"));
    QPushButton *cmdSend = dialog.findChild<QPushButton *>(QStringLiteral("cmdSend"));
    QPushButton *cmdStop = dialog.findChild<QPushButton *>(QStringLiteral("cmdStop"));
    QPushButton *cmdClose = dialog.findChild<QPushButton *>(QStringLiteral("cmdClose"));

    QRadioButton *option(int index) const
    {
        return dialog.findChild<QRadioButton *>(QStringLiteral("optIniFileCommand%1").arg(index));
    }
    QStringList optionCaptions() const
    {
        QStringList captions;
        for (int k = 0; k < 10; ++k)
            captions.append(option(k)->text());
        return captions;
    }
    // Send, Stop, Close enabled.
    QList<bool> sendStopClose() const { return {cmdSend->isEnabled(), cmdStop->isEnabled(), cmdClose->isEnabled()}; }
};

QStringList captions(QStringList commands)
{
    QStringList all;
    for (int k = 0; k < 10; ++k) {
        const QString command = k < commands.size() ? commands[k] : QString();
        all.append(QStringLiteral("Command %1").arg(k + 1)
                   + (command.isEmpty() ? notAvailable : QStringLiteral(": ") + command));
    }
    return all;
}

QByteArray pairs(int count)
{
    QByteArray text;
    for (int k = 1; k <= count; ++k)
        text += "Name " + QByteArray::number(k) + ",Cmd " + QByteArray::number(k) + "\r\n";
    return text;
}

const QByteArray wrapper = ":FF010064] ] ] ] ] ";

} // namespace

class tst_frmCustomCommands : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void loadShowsTheCommands_data();
    void loadShowsTheCommands();
    void refreshReadsTheFileAgain();
    void sendsTypedAndIniCommands_data();
    void sendsTypedAndIniCommands();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void stopsWhileWaiting_data();
    void stopsWhileWaiting();
    void connectingCountsAsSending();
    void closing_data();
    void closing();
    void closingWithReadOnlyLog();
    void openIniFile_data();
    void openIniFile();
    void openIniFileTakesAMissingNameTyped();
};

void tst_frmCustomCommands::layout()
{
    Bench bench;
    bench.writeIni(pairs(10));
    Window w(bench.context);
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("Send Custom Commands"));
    QCOMPARE(w.optOwnCommand->text(), QStringLiteral("Enter Your Own Command Text"));
    QVERIFY(w.txtOwnCommand);
    QVERIFY(w.rtbResults);
    QCOMPARE(w.rtbResults->parentWidget()->property("title").toString(), QStringLiteral("Results:"));
    const QLabel *label = w.dialog.findChild<QLabel *>();
    QCOMPARE(label->text(), QStringLiteral("Ini File Commands:"));
    QVERIFY(label->font().bold());
    const QStringList buttons{w.cmdOpenIni->text(), w.cmdRefresh->text(), w.cmdSend->text(), w.cmdStop->text(),
                              w.cmdClose->text()};
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Open Ini File"), QStringLiteral("&Refresh"), QStringLiteral("&Send"),
                                   QStringLiteral("S&top"), QStringLiteral("&Close")}));
    QCOMPARE(w.sendStopClose(), (QList<bool>{true, true, true}));
    QCOMPARE(w.dialog.windowType(), Qt::Tool);
    QVERIFY(!(w.dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // All eleven options are one group.
    QVERIFY(w.optOwnCommand->isChecked());
    QTest::mouseClick(w.option(7), Qt::LeftButton);
    QVERIFY(w.option(7)->isChecked());
    QVERIFY(!w.optOwnCommand->isChecked());
    w.option(2)->click();
    QVERIFY(!w.option(7)->isChecked());
}

void tst_frmCustomCommands::loadShowsTheCommands_data()
{
    QTest::addColumn<QByteArray>("ini"); // "-": no file
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("ten pairs, one with an empty command")
        << QByteArray("Time,]!Z01]\"F*]$\r\n"
                      "Spare,\r\n"
                      "\"Beep, long\",\"]!Z01]\"\"E(1, A&B]$\"\r\n")
               + pairs(10).mid(pairs(3).size())
        << captions({QStringLiteral("]!Z01]\"F*]$"), QString(), QStringLiteral("]!Z01]\"E(1, A&&B]$"),
                     QStringLiteral("Cmd 4"), QStringLiteral("Cmd 5"), QStringLiteral("Cmd 6"), QStringLiteral("Cmd 7"),
                     QStringLiteral("Cmd 8"), QStringLiteral("Cmd 9"), QStringLiteral("Cmd 10")})
        << QStringList();
    QTest::newRow("six pairs only")
        << pairs(6)
        << captions({QStringLiteral("Cmd 1"), QStringLiteral("Cmd 2"), QStringLiteral("Cmd 3"), QStringLiteral("Cmd 4"),
                     QStringLiteral("Cmd 5"), QStringLiteral("Cmd 6")})
        << QStringList{QStringLiteral("62\r\nInput past end of file") + generatedIn};
    QTest::newRow("no file") << QByteArray("-") << captions({})
                             << QStringList{QStringLiteral("53\r\nCustomCommands.ini file not found.") + generatedIn};
}

void tst_frmCustomCommands::loadShowsTheCommands()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, boxes);
    Bench bench;
    if (ini != "-")
        bench.writeIni(ini);
    bench.globals.gCancelFlag = true;
    bench.globals.gComPortError = true;

    Window w(bench.context);
    QCOMPARE(w.optionCaptions(), expected);
    QCOMPARE(bench.boxes(), boxes);
    for (const auto &shown : bench.services.prompter.messages) {
        QCOMPARE(shown.icon, Prompter::Icon::Information);
        QCOMPARE(shown.title, QStringLiteral("Diagnostics"));
    }
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gComPortError);
}

void tst_frmCustomCommands::refreshReadsTheFileAgain()
{
    Bench bench;
    bench.writeIni(pairs(10));
    Window w(bench.context);
    w.option(4)->click();
    bench.writeIni(pairs(4));
    bench.globals.gCancelFlag = true;

    w.cmdRefresh->click();

    QCOMPARE(w.optionCaptions(), captions({QStringLiteral("Cmd 1"), QStringLiteral("Cmd 2"), QStringLiteral("Cmd 3"),
                                           QStringLiteral("Cmd 4")}));
    QCOMPARE(bench.boxes(), QStringList{QStringLiteral("62\r\nInput past end of file") + generatedIn});
    QVERIFY(w.option(4)->isChecked());
    QVERIFY(bench.globals.gCancelFlag);
}

void tst_frmCustomCommands::sendsTypedAndIniCommands_data()
{
    QTest::addColumn<int>("option"); // -1: the typed command
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("typed, with a line break") << -1 << QByteArray("]!Z01]\"A\r\nB]$");
    QTest::newRow("from the ini file") << 1 << QByteArray("]!Z01]\"E(1]$");
}

void tst_frmCustomCommands::sendsTypedAndIniCommands()
{
    QFETCH(int, option);
    QFETCH(QByteArray, command);
    Bench bench;
    bench.writeIni("One,Cmd 1\r\nTwo,]!Z01]\"E(1]$\r\n" + pairs(10).mid(pairs(2).size()));
    bench.useSerial();
    bench.services.mainResults.append("earlier results");
    runClock(bench.services.clock, &bench.link, 10000);
    Window w(bench.context);

    if (option < 0) {
        QTest::keyClicks(w.txtOwnCommand, QStringLiteral("]!Z01]\"A"));
        QTest::keyClick(w.txtOwnCommand, Qt::Key_Return);
        QTest::keyClicks(w.txtOwnCommand, QStringLiteral("B]$"));
    } else {
        QTest::mouseClick(w.option(option), Qt::LeftButton);
    }
    QTest::mouseClick(w.cmdSend, Qt::LeftButton);

    const QByteArray sent = wrapper + command + "\r\n";
    QCOMPARE(bench.sign.receivedBytes(), sent);
    const QByteArray results = "\r\n\r\nSent: " + sent + "\r\n\r\nNothing returned\r\n";
    QCOMPARE(w.dialog.results().text(), results);
    QTRY_COMPARE(w.rtbResults->toPlainText(),
                 QString::fromLatin1(results).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(bench.services.mainResults.text(), QByteArray());
    QCOMPARE(w.sendStopClose(), (QList<bool>{true, false, true}));
    QVERIFY(!w.dialog.isSending());

    // The next send adds to the box.
    QTest::mouseClick(w.cmdSend, Qt::LeftButton);
    QCOMPARE(w.dialog.results().text(), results + results);
}

void tst_frmCustomCommands::refusedBeforeSending_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<bool>>("buttons");
    QTest::newRow("empty own command")
        << true << QStringLiteral("You must enter the custom command you want sent, in POCSAG.") << QList<bool>{true, true, true};
    QTest::newRow("ini command not available")
        << false
        << QStringLiteral("The command you selected does not have an entry in the custom commands ini file.  Either "
                          "select a different command or update your file accordingly.")
        << QList<bool>{true, false, true};
}

void tst_frmCustomCommands::refusedBeforeSending()
{
    QFETCH(bool, own);
    QFETCH(QString, box);
    QFETCH(QList<bool>, buttons);
    Bench bench;
    bench.writeIni(pairs(1) + "Spare,\r\n" + pairs(10).mid(pairs(2).size()));
    bench.useSerial();
    Window w(bench.context);
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    if (own)
        w.optOwnCommand->click();
    else
        w.option(1)->click();
    w.cmdSend->setFocus();

    w.cmdSend->click();

    QCOMPARE(bench.boxes(), QStringList{box});
    QCOMPARE(bench.sign.receivedBytes(), QByteArray());
    QCOMPARE(w.dialog.results().text(), QByteArray());
    QCOMPARE(w.sendStopClose(), buttons);
    if (own)
        QVERIFY(w.txtOwnCommand->hasFocus());
}

void tst_frmCustomCommands::stopsWhileWaiting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop") << QStringLiteral("stop");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void tst_frmCustomCommands::stopsWhileWaiting()
{
    QFETCH(QString, how);
    Bench bench;
    bench.writeIni(pairs(10));
    bench.useSerial();
    Window w(bench.context);
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    QTest::keyClicks(w.txtOwnCommand, QStringLiteral("]!Z01]\"F*]$"));

    // Once the packet has gone out the technician acts; the clock stands still, unless the
    // wait outlives that by a real second.
    runClock(bench.services.clock, &bench.link, 30000, [] { return false; });
    QList<bool> buttonsWhileSending;
    Qt::CursorShape cursorWhileSending = Qt::ArrowCursor;
    bool closed = true;
    QObject::connect(bench.sign.pty(), &fixtures::PseudoTerminal::received, &w.dialog, [&] {
        QTimer::singleShot(0, &w.dialog, [&] {
            buttonsWhileSending = w.sendStopClose();
            cursorWhileSending = w.dialog.cursor().shape();
            if (how == QStringLiteral("stop"))
                QTest::mouseClick(w.cmdStop, Qt::LeftButton);
            else if (how == QStringLiteral("close"))
                closed = w.dialog.close();
            else
                QTest::keyClick(&w.dialog, Qt::Key_Escape);
        });
    });
    w.cmdSend->click();

    QCOMPARE(buttonsWhileSending, (QList<bool>{false, true, false}));
    QCOMPARE(cursorWhileSending, Qt::WaitCursor);
    QVERIFY(w.dialog.results().text().endsWith("\r\n\r\nCommand canceled\r\n"));
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(w.dialog.isVisible());
    if (how == QStringLiteral("close"))
        QVERIFY(!closed);
    QCOMPARE(bench.mainButtonsEnabled, 0);
    QCOMPARE(w.sendStopClose(), (QList<bool>{true, false, true}));
    QCOMPARE(w.dialog.cursor().shape(), Qt::ArrowCursor);

    // Idle again, the window closes.
    QVERIFY(w.dialog.close());
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmCustomCommands::connectingCountsAsSending()
{
    Bench bench;
    bench.writeIni(pairs(10));
    QTcpServer nobody;
    QVERIFY(nobody.listen(QHostAddress::LocalHost));
    const quint16 port = nobody.serverPort();
    nobody.close();
    bench.link.chooseTCPIP();
    bench.globals.gIPAddress = QStringLiteral("127.0.0.1");
    bench.globals.gPort = QString::number(port);
    Window w(bench.context);
    w.dialog.show();
    QTest::keyClicks(w.txtOwnCommand, QStringLiteral("x"));

    // The first events that run are those of the wait for the connection.
    QList<bool> buttonsWhileConnecting;
    bool closed = true;
    QTimer::singleShot(0, &w.dialog, [&] {
        buttonsWhileConnecting = w.sendStopClose();
        closed = w.dialog.close();
    });
    runClock(bench.services.clock, &bench.link, 1000);
    w.cmdSend->click();

    QCOMPARE(buttonsWhileConnecting, (QList<bool>{false, true, false}));
    QVERIFY(!closed);
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(bench.boxes(), (QStringList{QStringLiteral("A TCPIP connection could not be made."),
                                         QStringLiteral("You do not have a TCPIP connection.")}));
    QCOMPARE(w.dialog.results().text(), QByteArray());
    QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
    QCOMPARE(w.sendStopClose(), (QList<bool>{true, false, true}));
}

void tst_frmCustomCommands::closing_data()
{
    QTest::addColumn<bool>("closeButton"); // false: the window's close box
    QTest::addColumn<bool>("send");        // something in the results box
    QTest::addColumn<bool>("disableLogging");
    QTest::addColumn<bool>("logged");
    QTest::newRow("Close after a send") << true << true << false << true;
    QTest::newRow("Close with logging disabled") << true << true << true << false;
    QTest::newRow("Close with an empty box") << true << false << false << false;
    QTest::newRow("close box") << false << true << false << false;
}

void tst_frmCustomCommands::closing()
{
    QFETCH(bool, closeButton);
    QFETCH(bool, send);
    QFETCH(bool, disableLogging);
    QFETCH(bool, logged);
    Bench bench;
    bench.writeIni(pairs(10));
    bench.useSerial(QStringLiteral("/nonexistent/ttyX"));
    Window w(bench.context);
    w.dialog.show();
    if (send) {
        QTest::keyClicks(w.txtOwnCommand, QStringLiteral("]!Z01]\"F*]$"));
        w.cmdSend->click();
        QVERIFY(w.dialog.results().text().endsWith("\r\nCom Port error\r\n"));
    }
    bench.globals.gDisableLogging = disableLogging;
    bench.services.clock.setNow(QDateTime(QDate(2026, 5, 1), QTime(14, 2, 3)));

    if (closeButton)
        QTest::mouseClick(w.cmdClose, Qt::LeftButton);
    else
        QVERIFY(w.dialog.close());

    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    const QByteArray expected = logged ? "05-01-26 14:02:03\r\n" + w.dialog.results().text() + "\r\n" : QByteArray();
    QCOMPARE(contentsOf(bench.globals.gLogFilePath), expected);
}

void tst_frmCustomCommands::closingWithReadOnlyLog()
{
    Bench bench;
    bench.writeIni(pairs(10));
    bench.useSerial(QStringLiteral("/nonexistent/ttyX"));
    Window w(bench.context);
    w.dialog.show();
    QTest::keyClicks(w.txtOwnCommand, QStringLiteral("x"));
    w.cmdSend->click();
    QFile log(bench.globals.gLogFilePath);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    QVERIFY(log.setPermissions(QFileDevice::ReadOwner));
    bench.services.prompter.messages.clear();
    bench.services.prompter.answers.enqueue(Prompter::Answer::Yes);

    w.cmdClose->click();

    QCOMPARE(bench.services.prompter.messages.size(), 1);
    const auto &offer = bench.services.prompter.messages.first();
    QCOMPARE(offer.buttons, Prompter::Buttons::YesNo);
    QVERIFY(offer.text.startsWith(QStringLiteral("75\r\n")));
    QVERIFY(offer.text.endsWith(QStringLiteral("\r\n\r\nGenerated in: frmCustomCommands, UpdateFile function")));
    QVERIFY(bench.globals.gDisableLogging);
    QCOMPARE(bench.services.disableLogTicks, 1);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmCustomCommands::openIniFile_data()
{
    QTest::addColumn<QString>("chosen"); // relative to the install folder; empty: cancelled
    QTest::addColumn<bool>("shellSucceeds");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("opens the file by its full path") << QStringLiteral("CustomCommands.ini") << true << true
                                                     << QStringList();
    QTest::newRow("shell fails") << QStringLiteral("CustomCommands.ini") << false << true
                                 << QStringList{QStringLiteral("Error number: 31\r\nUnable to open the file specified.")};
    QTest::newRow("no such file") << QStringLiteral("Other.ini") << true << false
                                  << QStringList{QStringLiteral("Can not find the file.")};
    QTest::newRow("cancelled") << QString() << true << false << QStringList();
}

void tst_frmCustomCommands::openIniFile()
{
    QFETCH(QString, chosen);
    QFETCH(bool, shellSucceeds);
    QFETCH(bool, opens);
    QFETCH(QStringList, boxes);
    Bench bench;
    bench.writeIni(pairs(10));
    Window w(bench.context);
    const QString path = chosen.isEmpty() ? QString() : QDir(bench.services.folders.install()).filePath(chosen);
    bench.services.prompter.fileNames.enqueue(path);
    bench.services.prompter.shellOpenSucceeds = shellSucceeds;

    QTest::mouseClick(w.cmdOpenIni, Qt::LeftButton);

    QCOMPARE(bench.services.prompter.opened, opens ? QStringList{QFileInfo(path).absoluteFilePath()} : QStringList());
    if (opens)
        QVERIFY(QFileInfo(bench.services.prompter.opened.first()).isAbsolute());
    QCOMPARE(bench.boxes(), boxes);
}

// In Qt's own file dialog a name typed that names no file is taken, and the window says so.
void tst_frmCustomCommands::openIniFileTakesAMissingNameTyped()
{
    Bench bench;
    bench.writeIni(pairs(10));
    QtFileDialogs prompter(bench.services.prompter);
    DiagnosticsContext context(prompter, bench.services.clock, bench.services.settings);
    Window w(context);
    bool refused = false;
    typeIntoFileDialog(&w.dialog, QStringLiteral("Missing.ini"), refused);

    QTest::mouseClick(w.cmdOpenIni, Qt::LeftButton);

    QVERIFY(!refused);
    QCOMPARE(bench.boxes(), QStringList{QStringLiteral("Can not find the file.")});
    QVERIFY(bench.services.prompter.opened.isEmpty());
}

QTEST_MAIN(tst_frmCustomCommands)
#include "tst_frmCustomCommands.moc"
