#include "tests/diagnostics/link/AutoDetectBench.h"

#include "diagnostics/link/AutoDetect.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/link/SerialReplyWait.h"

#include "platform/SerialLine.h"

#include <QSignalSpy>
#include <QTest>

using namespace diagnostics;
using fixtures::MemorySerialLine;
using platform::Prompter;
using Answer = platform::Prompter::Answer;

Q_DECLARE_METATYPE(QList<platform::Prompter::Answer>)

namespace {

// What every attempt writes: five NUL, SOH, "Z", "01", STX, "F", the double quote, EOT.
const QByteArray query("\0\0\0\0\0\x01Z01\x02" "F\"\x04", 13);

const QString useSettings01 =
    QStringLiteral("Would you like Diagnostics to use the settings the sign at Address 01 is using?");
const QString useSettings02 =
    QStringLiteral("Would you like Diagnostics to use the settings the sign at Address 02 is using?");
const QString selectAddress = QStringLiteral("Would you like to select the address to find the settings of?");
const QString noneFor01 = QStringLiteral("The software did not find any settings for address 01.  Would you like to "
                                         "select a different address to find the settings of?");

// A line that opens, takes what is written and has nothing to say; the lines below change
// that.
class QuietLine : public platform::SerialLine {
public:
    bool open(const QString &, const platform::LineSettings &) override { return m_open = true; }
    bool apply(const platform::LineSettings &) override { return true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    qint64 write(const QByteArray &bytes) override { return bytes.size(); }
    QByteArray readAll() override { return {}; }
    qint64 bytesToWrite() const override { return 0; }
    void discardInput() override {}
    bool setDataTerminalReady(bool) override { return true; }
    QString errorString() const override { return {}; }

protected:
    bool m_open = false;
};

// A line that opens but loses every byte written to it.
class LineThatFailsWrites final : public QuietLine {
public:
    qint64 write(const QByteArray &) override { return -1; }
    QString errorString() const override { return QStringLiteral("The line is gone."); }
};

// A line that, once written to, sends on and on without an EOT: a piece at every turn of
// events, until twice what a reply may hold has come.
class LineThatTalksOnAndOn final : public QuietLine {
public:
    qint64 write(const QByteArray &bytes) override
    {
        if (!std::exchange(m_talking, true))
            talkLater();
        return bytes.size();
    }
    QByteArray readAll() override
    {
        if (!std::exchange(m_pieceWaiting, false))
            return {};
        const QByteArray piece(256 * 1024, '#');
        m_talked += piece.size();
        if (m_talked < 2 * diagnostics::MaxReplyBytes)
            talkLater();
        return piece;
    }

private:
    void talkLater()
    {
        m_pieceWaiting = true;
        QMetaObject::invokeMethod(this, [this] {
            if (m_open)
                emit readyRead();
        }, Qt::QueuedConnection);
    }

    bool m_talking = false;
    bool m_pieceWaiting = false;
    qint64 m_talked = 0;
};

enum class AttemptLine { Mapped, FailsWrites, TalksOnAndOn };

bool isE71(const platform::LineSettings &settings)
{
    return settings.parity == QSerialPort::EvenParity && settings.dataBits == QSerialPort::Data7
        && settings.stopBits == QSerialPort::OneStop;
}

QStringList questionsAsked(const fixtures::ScriptedPrompter &prompter)
{
    QStringList texts;
    for (const auto &shown : prompter.messages)
        texts.append(shown.text);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(AttemptLine)

class tst_AutoDetect : public QObject {
    Q_OBJECT
private slots:
    void findsTheSign_data();
    void findsTheSign();
    void lastFormatOnlyOnTheChosenPort_data();
    void lastFormatOnlyOnTheChosenPort();
    void cancelStopsAfterTheAttempt_data();
    void cancelStopsAfterTheAttempt();
    void portsThatDoNotOpen();
    void declinedAndMissingHits_data();
    void declinedAndMissingHits();
    void portErrorDoesNotCarryIntoTheNextPass();
    void attemptErrors_data();
    void attemptErrors();
};

void tst_AutoDetect::findsTheSign_data()
{
    QTest::addColumn<int>("signBaudRate"); // 0: any
    QTest::addColumn<bool>("replyWithoutEot");
    QTest::addColumn<int>("silentAttempts");
    QTest::addColumn<QByteArray>("foundBaudRate");

    QTest::newRow("9600 after six silent attempts") << 9600 << false << 6 << QByteArray("9600");
    QTest::newRow("57600 after every other rate") << 57600 << false << 18 << QByteArray("57600");
    QTest::newRow("a reply without EOT") << 0 << true << 0 << QByteArray("38400");
}

void tst_AutoDetect::findsTheSign()
{
    QFETCH(int, signBaudRate);
    QFETCH(bool, replyWithoutEot);
    QFETCH(int, silentAttempts);
    QFETCH(QByteArray, foundBaudRate);

    AutoDetectBench bench;
    QVERIFY(bench.signOn(3));
    if (signBaudRate)
        bench.sign.setPtyBaudRate(signBaudRate);
    if (replyWithoutEot)
        bench.sign.answerGarbage("01", "#%&?no end");
    bench.globals.gSignTypeCode = "!";
    ResultsBox box;
    AutoDetect search(bench.context, box, AutoDetectBench::listing({{QStringLiteral("COM3"), 1}}));
    QSignalSpy found(&search, &AutoDetect::settingsFound);
    QSignalSpy finished(&search, &AutoDetect::finished);

    search.FindSettings(QStringLiteral("COM3"));

    QCOMPARE(box.text(), AutoDetectBench::pass("01") + AutoDetectBench::attempts("COM3", silentAttempts + 1)
                             + "Sign Found\r\nDiagnostics set to Com Port COM3, Baud Rate " + foundBaudRate
                             + ", Data Format N,8,1\r\n");
    QCOMPARE(bench.sign.receivedBytes(), query.repeated(silentAttempts + 1));
    QCOMPARE(bench.globals.gSignTypeCode, QByteArray("!"));
    QCOMPARE(questionsAsked(bench.services.prompter), QStringList{useSettings01});
    QCOMPARE(bench.services.prompter.messages.first().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(bench.services.prompter.messages.first().title, QStringLiteral("Diagnostics"));

    QCOMPARE(bench.globals.gSerialComPort, QStringLiteral("COM3"));
    QCOMPARE(bench.globals.gBaudRate, QString::fromLatin1(foundBaudRate));
    QCOMPARE(bench.globals.gDataFormat, QStringLiteral("N,8,1"));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first(), QVariantList({QStringLiteral("COM3"), QString::fromLatin1(foundBaudRate),
                                          QStringLiteral("N,8,1")}));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.link.SaxComm1().portOpen());
}

void tst_AutoDetect::lastFormatOnlyOnTheChosenPort_data()
{
    QTest::addColumn<QString>("chosenPort");
    QTest::addColumn<int>("openings");
    QTest::addColumn<QByteArray>("results");

    QTest::newRow("on the chosen port")
        << QStringLiteral("COM3") << 9
        << AutoDetectBench::pass("01") + AutoDetectBench::attempts("COM3", 9)
               + "Sign Found\r\nDiagnostics set to Com Port COM3, Baud Rate 9600, Data Format E,7,1\r\n";
    // No chosen port: its attempt fails at once, and the other port gets two formats only.
    QTest::newRow("not on another port")
        << QString() << 14
        << AutoDetectBench::pass("01") + AutoDetectBench::trying("", "38400", "N,8,1") + "Invalid port number\r\n"
               + "\r\n" + AutoDetectBench::attempts("COM3", 14, 2) + "\r\nUnable to determine settings\r\n";
}

void tst_AutoDetect::lastFormatOnlyOnTheChosenPort()
{
    QFETCH(QString, chosenPort);
    QFETCH(int, openings);
    QFETCH(QByteArray, results);

    AutoDetectBench bench;
    MemorySerialLine *line = bench.memoryLine();
    platform::LineSettings signRunsAt;
    signRunsAt.baudRate = 9600;
    signRunsAt.parity = QSerialPort::EvenParity;
    signRunsAt.dataBits = QSerialPort::Data7;
    line->connectTo(bench.sign, signRunsAt);
    bench.services.prompter.answers.enqueue(chosenPort.isEmpty() ? Answer::No : Answer::Yes);
    ResultsBox box;
    AutoDetect search(bench.context, box, AutoDetectBench::listing({{QStringLiteral("COM3"), 1}}));

    search.FindSettings(chosenPort);

    QCOMPARE(box.text(), results);
    QCOMPARE(line->openings.size(), openings);
    const bool triedE71 = std::any_of(line->openings.cbegin(), line->openings.cend(),
                                      [](const MemorySerialLine::Opening &opening) { return isE71(opening.settings); });
    QCOMPARE(triedE71, !chosenPort.isEmpty());
    QCOMPARE(bench.globals.gDataFormat, chosenPort.isEmpty() ? QString() : QStringLiteral("E,7,1"));
}

void tst_AutoDetect::cancelStopsAfterTheAttempt_data()
{
    QTest::addColumn<int>("attempt");
    QTest::newRow("the first attempt") << 1;
    // The chosen port is done then: the other ports are not even begun.
    QTest::newRow("the last attempt on the chosen port") << 21;
}

void tst_AutoDetect::cancelStopsAfterTheAttempt()
{
    QFETCH(int, attempt);
    AutoDetectBench bench;
    QVERIFY(bench.silentOn(3));
    ResultsBox box;
    AutoDetect search(bench.context, box,
                      AutoDetectBench::listing({{QStringLiteral("COM3"), 1}, {QStringLiteral("COM4"), 1}}));
    QSignalSpy finished(&search, &AutoDetect::finished);
    std::unique_ptr<platform::ClockTimer> technician = bench.services.clock.createTimer();
    technician->setSingleShot(true);
    QObject::connect(technician.get(), &platform::ClockTimer::timeout, &search, [&] { search.Cancel(); });
    technician->start((attempt - 1) * AutoDetect::AttemptDeadlineMs + 1000);

    search.FindSettings(QStringLiteral("COM3"));

    QCOMPARE(box.text(), AutoDetectBench::pass("01") + AutoDetectBench::attempts("COM3", attempt)
                             + "Auto Detect Canceled\r\n\r\n");
    QVERIFY(bench.services.prompter.messages.isEmpty());
    QCOMPARE(finished.size(), 0);
    QVERIFY(bench.globals.gCancelFlag);
    QVERIFY(!bench.link.SaxComm1().portOpen());
}

void tst_AutoDetect::portsThatDoNotOpen()
{
    AutoDetectBench bench;
    bench.memoryLine()->failOpenWith = QStringLiteral("Access denied.");
    for (Answer answer : {Answer::Ok, Answer::Ok, Answer::No})
        bench.services.prompter.answers.enqueue(answer);
    ResultsBox box;
    AutoDetect search(bench.context, box,
                      AutoDetectBench::listing({{QStringLiteral("COM3"), 1},
                                                {QStringLiteral("COM4"), 1},
                                                {QStringLiteral("COM5"), 1},
                                                {QStringLiteral("Office modem"), 2}}));
    QSignalSpy finished(&search, &AutoDetect::finished);

    search.FindSettings(QStringLiteral("COM3"));

    // The chosen port's failure moves the search on; the first other port's ends the walk.
    QCOMPARE(box.text(), AutoDetectBench::pass("01") + AutoDetectBench::trying("COM3", "38400", "N,8,1")
                             + "\r\nCom port error\r\n" + "\r\n" + AutoDetectBench::trying("COM5", "38400", "N,8,1")
                             + "\r\nCom port error\r\n" + "\r\nUnable to determine settings\r\n");
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), 3);
    for (int box = 0; box < 2; ++box) {
        QVERIFY2(shown[box].text.startsWith(QStringLiteral("Could not open the port.\r\n")), qPrintable(shown[box].text));
        QVERIFY(shown[box].text.endsWith(QStringLiteral("Access denied.")));
        QCOMPARE(shown[box].icon, Prompter::Icon::Critical);
        QCOMPARE(shown[box].title, QStringLiteral("Diagnostics"));
    }
    QCOMPARE(shown[2].text, noneFor01);
    QCOMPARE(finished.size(), 1);
}

void tst_AutoDetect::declinedAndMissingHits_data()
{
    QTest::addColumn<int>("signPort"); // 0: no sign anywhere
    QTest::addColumn<QByteArrayList>("signAddresses");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QByteArray>("resultsEnd");
    QTest::addColumn<bool>("applied");

    QTest::newRow("declined on the chosen port")
        << 3 << QByteArrayList{"01"} << QList<Answer>{Answer::No, Answer::No} << QStringList{useSettings01, selectAddress}
        << AutoDetectBench::trying("COM3", "38400", "N,8,1") + "Sign Found\r\n\r\nUnable to determine settings\r\n"
        << false;
    // Ends as on the chosen port: the line, OK usable, Cancel not.
    QTest::newRow("declined on another port")
        << 4 << QByteArrayList{"01"} << QList<Answer>{Answer::No, Answer::No} << QStringList{useSettings01, selectAddress}
        << "\r\n" + AutoDetectBench::trying("COM4", "38400", "N,8,1") + "Sign Found\r\n\r\nUnable to determine settings\r\n"
        << false;
    QTest::newRow("nothing found, no other address")
        << 0 << QByteArrayList{} << QList<Answer>{Answer::No} << QStringList{noneFor01}
        << AutoDetectBench::attempts("COM4", 14, 2) + "\r\n" + "\r\nUnable to determine settings\r\n" << false;
    QTest::newRow("nothing found, another address")
        << 3 << QByteArrayList{"02"} << QList<Answer>{Answer::Yes, Answer::Yes} << QStringList{noneFor01, useSettings02}
        << "\r\n" + AutoDetectBench::pass("02") + AutoDetectBench::trying("COM3", "38400", "N,8,1")
               + "Sign Found\r\nDiagnostics set to Com Port COM3, Baud Rate 38400, Data Format N,8,1\r\n"
        << true;
    QTest::newRow("declined, another address")
        << 3 << QByteArrayList{"01", "02"} << QList<Answer>{Answer::No, Answer::Yes, Answer::Yes}
        << QStringList{useSettings01, selectAddress, useSettings02}
        << "Sign Found\r\n" + AutoDetectBench::pass("02") + AutoDetectBench::trying("COM3", "38400", "N,8,1")
               + "Sign Found\r\nDiagnostics set to Com Port COM3, Baud Rate 38400, Data Format N,8,1\r\n"
        << true;
}

void tst_AutoDetect::declinedAndMissingHits()
{
    QFETCH(int, signPort);
    QFETCH(QByteArrayList, signAddresses);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QByteArray, resultsEnd);
    QFETCH(bool, applied);

    AutoDetectBench bench;
    for (int port : {3, 4})
        QVERIFY(port == signPort ? bench.signOn(port) : bench.silentOn(port));
    bench.sign.removeSign("01");
    for (const QByteArray &address : signAddresses)
        bench.sign.setRegister(address, "\"", "123456789");
    for (Answer answer : answers)
        bench.services.prompter.answers.enqueue(answer);
    bench.globals.gSerialComPort = QStringLiteral("COM9");
    bench.globals.gBaudRate = QStringLiteral("1200");
    bench.globals.gDataFormat = QStringLiteral("E,7,2");
    ResultsBox box;
    AutoDetect search(bench.context, box,
                      AutoDetectBench::listing({{QStringLiteral("COM3"), 1}, {QStringLiteral("COM4"), 1}}));
    search.setAskForAddress(bench.typesAddressOnce(QStringLiteral("02")));
    QSignalSpy finished(&search, &AutoDetect::finished);

    search.FindSettings(QStringLiteral("COM3"));

    QCOMPARE(questionsAsked(bench.services.prompter), questions);
    QVERIFY2(box.text().endsWith(resultsEnd), box.text().right(resultsEnd.size() + 40).constData());
    QCOMPARE(finished.size(), 1);
    QVERIFY(!bench.globals.gCancelFlag);
    const Globals &globals = bench.globals;
    const QStringList settings{globals.gSerialComPort, globals.gBaudRate, globals.gDataFormat};
    QCOMPARE(settings, applied ? QStringList({QStringLiteral("COM3"), QStringLiteral("38400"), QStringLiteral("N,8,1")})
                               : QStringList({QStringLiteral("COM9"), QStringLiteral("1200"), QStringLiteral("E,7,2")}));
}

void tst_AutoDetect::portErrorDoesNotCarryIntoTheNextPass()
{
    AutoDetectBench bench;
    QVERIFY(bench.signOn(3));
    QVERIFY(fixtures::mapComPort(4, QStringLiteral("/nonexistent/ttyX")));
    bench.sign.setPtyBaudRate(9600);
    bench.sign.removeSign("01");
    bench.sign.setRegister("02", "\"", "123456789");
    for (Answer answer : {Answer::Ok, Answer::Yes, Answer::Yes})
        bench.services.prompter.answers.enqueue(answer);
    ResultsBox box;
    AutoDetect search(bench.context, box,
                      AutoDetectBench::listing({{QStringLiteral("COM3"), 1}, {QStringLiteral("COM4"), 1}}));
    search.setAskForAddress(bench.typesAddressOnce(QStringLiteral("02")));

    search.FindSettings(QStringLiteral("COM3"));

    // COM4 failed in the pass for 01; the silent attempts of the pass for 02 are no port error.
    const QByteArray secondPass = AutoDetectBench::pass("02") + AutoDetectBench::attempts("COM3", 7)
        + "Sign Found\r\nDiagnostics set to Com Port COM3, Baud Rate 9600, Data Format N,8,1\r\n";
    QVERIFY2(box.text().endsWith(secondPass), box.text().right(secondPass.size()).constData());
    QCOMPARE(box.text().count("Com port error"), 1);
    QCOMPARE(bench.globals.gBaudRate, QStringLiteral("9600"));
}

void tst_AutoDetect::attemptErrors_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<AttemptLine>("lineKind");
    QTest::addColumn<QString>("shown"); // empty: no box
    QTest::addColumn<QByteArray>("line");

    const QString tooLong = QStringLiteral("Out of string space: more than 4 MB came without the end of a reply");
    QTest::newRow("no port name") << QString() << AttemptLine::Mapped << QString()
                                  << QByteArray("Invalid port number\r\n");
    QTest::newRow("the write fails") << QStringLiteral("COM3") << AttemptLine::FailsWrites
                                     << QStringLiteral("57\r\nDevice I/O error\r\n")
                                     << QByteArray("Device I/O error\r\n");
    QTest::newRow("the line talks on and on") << QStringLiteral("COM3") << AttemptLine::TalksOnAndOn
                                              << QStringLiteral("14\r\n") + tooLong + QStringLiteral("\r\n")
                                              << tooLong.toLatin1() + "\r\n";
}

void tst_AutoDetect::attemptErrors()
{
    QFETCH(QString, port);
    QFETCH(AttemptLine, lineKind);
    QFETCH(QString, shown);
    QFETCH(QByteArray, line);

    AutoDetectBench bench;
    if (lineKind == AttemptLine::FailsWrites)
        bench.link.SaxComm1().setLine(std::make_unique<LineThatFailsWrites>());
    if (lineKind == AttemptLine::TalksOnAndOn) {
        bench.link.SaxComm1().setLine(std::make_unique<LineThatTalksOnAndOn>());
        // The deadline does not come: only the bound ends the attempt (the clock moves on
        // at last, should a fault keep it going).
        bench.mover.stop();
        QTimer::singleShot(30000, &bench.link,
                           [&bench] { bench.services.clock.advance(AutoDetect::AttemptDeadlineMs); });
    }
    ResultsBox box;
    AutoDetect search(bench.context, box, AutoDetectBench::listing({}));

    QCOMPARE(search.TrySettings(port, QStringLiteral("9600"), QStringLiteral("N,8,1"), QStringLiteral("01")),
             qint16(AutoDetect::AttemptFailed));

    QCOMPARE(box.text(), AutoDetectBench::trying(port.toLatin1(), "9600", "N,8,1") + line);
    QCOMPARE(questionsAsked(bench.services.prompter), shown.isEmpty() ? QStringList() : QStringList{shown});
    if (!shown.isEmpty())
        QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Critical);
    // The port is let go, so that the next attempt can open it.
    QVERIFY(!bench.link.SaxComm1().portOpen());
}

QTEST_GUILESS_MAIN(tst_AutoDetect)
#include "tst_AutoDetect.moc"
