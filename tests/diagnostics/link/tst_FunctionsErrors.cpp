#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/FunctionsErrors.h"
#include "diagnostics/link/ResultLines.h"

#include "platform/RunTimeError.h"

#include <QTest>

using namespace diagnostics;
using platform::Prompter;
using platform::RunTimeError;

class tst_FunctionsErrors : public QObject {
    Q_OBJECT
private slots:
    void warningBoxNamesNumberDescriptionAndRoutine();
    void invalidArgumentInAReplyReaderSaysTheReplyWasNotUnderstood();
    void reportAppendsTheFailureAndTheReply();
    void reportWithoutReplyAppendsOnlyTheFailure();
    void resultLines_data();
    void resultLines();
};

void tst_FunctionsErrors::warningBoxNamesNumberDescriptionAndRoutine()
{
    LinkTestServices link;
    ShowErrorBox(link.prompter, RunTimeError(13), {QStringLiteral("Functions"), QStringLiteral("SendSerially")}, true);
    QCOMPARE(link.prompter.messages.size(), 1);
    const auto &box = link.prompter.messages.first();
    QCOMPARE(box.text, QStringLiteral("13\r\nType mismatch\r\n\r\nGenerated in: Functions, SendSerially function"));
    QCOMPARE(box.icon, Prompter::Icon::Exclamation);
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QCOMPARE(box.title, QStringLiteral("Diagnostics"));
}

void tst_FunctionsErrors::invalidArgumentInAReplyReaderSaysTheReplyWasNotUnderstood()
{
    LinkTestServices link;
    const ErrorSite site{QStringLiteral("frmRead"), QStringLiteral("ColorCorrection")};
    ShowErrorBox(link.prompter, RunTimeError(5), site, true);
    ShowErrorBox(link.prompter, RunTimeError(5), site, false);
    QCOMPARE(link.prompter.messages.size(), 2);
    QCOMPARE(link.prompter.messages[0].text,
             QStringLiteral("The software was unable to determine what was returned from the sign.\r\n\r\n"
                            "Generated in: frmRead, ColorCorrection function"));
    QCOMPARE(link.prompter.messages[0].icon, Prompter::Icon::Information);
    QCOMPARE(link.prompter.messages[1].text,
             QStringLiteral("5\r\nInvalid procedure call or argument\r\n\r\nGenerated in: frmRead, ColorCorrection function"));
}

void tst_FunctionsErrors::reportAppendsTheFailureAndTheReply()
{
    LinkTestServices link;
    link.mainResults.append("Read Color Correction\r\n");
    ErrorReport report;
    report.site = {QStringLiteral("frmRead"), QStringLiteral("ColorCorrection")};
    report.whatFailed = "sending Color Correction command";
    report.takesReplyApart = true;
    report.reply = QByteArray("EC\x03", 3) + "00A1\x04";
    report.address = "01";
    report.setsCancelFlag = true;
    ReportError(link.context, RunTimeError(5), report, &link.mainResults);
    QCOMPARE(link.mainResults.text(),
             QByteArray("Read Color Correction\r\n\r\nError occurred while sending Color Correction command."
                        "\r\nUnrecognizable response  from address 01\r\nResponse: EC[03]00A1[04]\r\n"));
    QCOMPARE(link.mainResults.caret(), link.mainResults.text().size());
    QVERIFY(link.globals.gCancelFlag);
}

void tst_FunctionsErrors::reportWithoutReplyAppendsOnlyTheFailure()
{
    LinkTestServices link;
    ErrorReport report;
    report.site = {QStringLiteral("Functions"), QStringLiteral("SendWithModem")};
    report.whatFailed = "sending with modem";
    ReportError(link.context, RunTimeError(57), report, &link.mainResults);
    QCOMPARE(link.mainResults.text(), QByteArray("\r\nError occurred while sending with modem."));
    QVERIFY(!link.globals.gCancelFlag);
}

void tst_FunctionsErrors::resultLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("modem") << ResultLines::modemNotConnected() << QByteArray("\r\nModem not connected\r\n");
    QTest::newRow("tcpip") << ResultLines::noTcpipConnection() << QByteArray("\r\nNo TCPIP connection\r\n");
    QTest::newRow("com port") << ResultLines::comPortError() << QByteArray("Com Port error\r\n");
    QTest::newRow("silent") << ResultLines::noResponse("0A") << QByteArray("\r\nNo response from address 0A\r\n");
    QTest::newRow("failure") << ResultLines::failure("error occurred while sending with TCPIP.")
                             << QByteArray("\r\nerror occurred while sending with TCPIP.");
    QTest::newRow("response") << ResultLines::responseFrom("01") << QByteArray("\r\nResponse From Address 01:\r\n");
    QTest::newRow("unrecognizable") << ResultLines::unrecognizable("FF", "junk \r\n")
                                    << QByteArray("\r\nUnrecognizable response  from address FF\r\n"
                                                  "Response: junk[20][0D][0A]\r\n");
}

void tst_FunctionsErrors::resultLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, expected);
    QCOMPARE(line, expected);
}

QTEST_GUILESS_MAIN(tst_FunctionsErrors)
#include "tst_FunctionsErrors.moc"
