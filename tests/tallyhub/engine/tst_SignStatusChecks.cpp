#include "tallyhub/engine/SignStatusChecks.h"

#include "tests/tallyhub/engine/RecordingSignChannel.h"

#include "tallyhub/log/TransmissionLog.h"
#include "tallyhub/queue/TallyhubOptions.h"
#include "tallyhub/queue/TallyhubState.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using tallyhub::JobEntry;
using tallyhub::SignLink;
using tallyhub_engine_tests::RecordingSignChannel;
using Event = RecordingSignChannel::Event;

namespace {

const QByteArray Clean("\x01" "000\x02" "E*@\x03" "0112\x04");
const QByteArray ChecksumError("\x01" "000\x02" "E*P\x03" "0122\x04");
const QByteArray IllegalCommand("\x01" "000\x02" "E*`\x03" "0132\x04");

Event frame(const QByteArray &bytes)
{
    return {Event::Kind::Frame, bytes, 0, {}};
}

Event status(const char *text)
{
    return {Event::Kind::Status, {}, 0, QString::fromLatin1(text)};
}

Event read160()
{
    return {Event::Kind::Read, {}, 160, {}};
}

} // namespace

class tst_SignStatusChecks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clearSendsOneFramePerSignOfTheFile_data();
    void clearSendsOneFramePerSignOfTheFile();
    void aClearedFileIsReadBackSignBySign_data();
    void aClearedFileIsReadBackSignBySign();
    void onlyTheLastClearedFilesSignsAreRead();
    void aPrinterPortIsNotChecked();
    void withoutTheCheckOnlyASocketErrorCounts_data();
    void withoutTheCheckOnlyASocketErrorCounts();
    void theLogSwitchDecidesTheFilesLine();
    void oneSignsStatusIsAlwaysLogged_data();
    void oneSignsStatusIsAlwaysLogged();
    void clockFramesSetTheShiftedTime_data();
    void clockFramesSetTheShiftedTime();
    void runTimesShiftByTheJobsOffset();

private:
    QByteArray logText() const;
    JobEntry checkedEntry() const;

    std::unique_ptr<fixtures::TestFolders> m_folders;
    std::unique_ptr<QTemporaryDir> m_jobFolder;
    std::unique_ptr<fixtures::ManualClock> m_clock;
    fixtures::ScriptedPrompter m_prompter;
    tallyhub::TallyhubState m_state;
    platform::QSettingsStore m_settings;
    std::unique_ptr<tallyhub::TransmissionLog> m_log;
    std::unique_ptr<tallyhub::SignStatusChecks> m_checks;
    RecordingSignChannel m_channel;
};

void tst_SignStatusChecks::init()
{
    m_folders = std::make_unique<fixtures::TestFolders>();
    QDir().mkpath(m_folders->install());
    m_jobFolder = std::make_unique<QTemporaryDir>();
    m_clock = std::make_unique<fixtures::ManualClock>(QDateTime(QDate(2020, 3, 1), QTime(1, 30)));
    m_prompter = {};
    m_channel = {};
    m_log = std::make_unique<tallyhub::TransmissionLog>(*m_clock, m_state, m_settings, m_folders->install());
    m_checks = std::make_unique<tallyhub::SignStatusChecks>(*m_clock, m_prompter, *m_log, m_settings);
}

void tst_SignStatusChecks::cleanup()
{
    m_checks.reset();
    m_log.reset();
    m_folders.reset();
}

QByteArray tst_SignStatusChecks::logText() const
{
    QFile file(m_log->todaysPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

JobEntry tst_SignStatusChecks::checkedEntry() const
{
    JobEntry entry;
    entry.jobNumber = 7;
    entry.fileName = QStringLiteral("Hello.qvt");
    entry.fileSize = 1234;
    entry.errorCheck = 1;
    return entry;
}

void tst_SignStatusChecks::clearSendsOneFramePerSignOfTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("frames");

    QTest::newRow("raw, two signs") << QByteArray("\x01Z01,Z02\x02" "AAHello\x03" "0000\x04")
                                    << QList<QByteArray>{"\x01Z01\x02" "E4\x04", "\x01Z02\x02" "E4\x04"};
    QTest::newRow("bracket, one sign") << QByteArray("]!Z05]\"AAHello]#0000]$")
                                       << QList<QByteArray>{"]!Z05]\"E4]$"};
    QTest::newRow("hex, two signs") << QByteArray("_01Z01,Z02_02AAHello_030000_04")
                                    << QList<QByteArray>{"_01Z01_02E4_04", "_01Z02_02E4_04"};
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
}

void tst_SignStatusChecks::clearSendsOneFramePerSignOfTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, frames);

    m_checks->clearSignErrors(checkedEntry(), QByteArray(file), m_channel);

    QCOMPARE(m_channel.events.first(), status("Clearing Errors . . ."));
    QCOMPARE(m_channel.frames(), frames);
    QCOMPARE(m_channel.events.size(), frames.size() + 1);
}

void tst_SignStatusChecks::aClearedFileIsReadBackSignBySign_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QByteArray>("statusText");

    QTest::newRow("both clean") << QList<QByteArray>{Clean, Clean} << QByteArray("OK");
    QTest::newRow("second sign's checksum")
        << QList<QByteArray>{Clean, ChecksumError} << QByteArray("02:Serial checksum error.  ");
    QTest::newRow("silence") << QList<QByteArray>{}
                             << QByteArray("01:No response from sign.  02:No response from sign.  ");
    QTest::newRow("illegal command with the ACK bit")
        << QList<QByteArray>{IllegalCommand, Clean}
        << QByteArray("01:Illegal command code, file label or illegal read or write SPECIAL FUNCTION.  ");
    QTest::newRow("both with problems") << QList<QByteArray>{ChecksumError, QByteArray("garbage")}
                                        << QByteArray("01:Serial checksum error.  02:No response from sign.  ");
}

void tst_SignStatusChecks::aClearedFileIsReadBackSignBySign()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QByteArray, statusText);

    const JobEntry entry = checkedEntry();
    m_checks->clearSignErrors(entry, QByteArray("\x01Z01,Z02\x02" "AAHi\x03" "0000\x04"), m_channel);
    m_channel.events.clear();
    for (const QByteArray &reply : replies)
        m_channel.replies.enqueue(reply);

    const bool keep = m_checks->checkSignErrors(entry, "\x01Z01,Z02\x02", true, m_channel);

    QCOMPARE(keep, statusText != "OK");
    QCOMPARE(logText(), "Hello.qvt\t1234\t" + statusText + "\r\n");
    const QList<Event> expected{{Event::Kind::Pause, {}, 300, {}},
                                status("Checking for Errors . . ."),
                                frame("\x01Z01\x02" "F*\x04"),
                                read160(),
                                frame("\x01Z02\x02" "F*\x04"),
                                read160()};
    QCOMPARE(m_channel.events, expected);
    QVERIFY(m_checks->addressGroups().isEmpty());
}

void tst_SignStatusChecks::onlyTheLastClearedFilesSignsAreRead()
{
    const JobEntry entry = checkedEntry();
    // The first file's check never came (its send failed).
    m_checks->clearSignErrors(entry, QByteArray("\x01Z01,Z02\x02" "AAHi\x03" "0000\x04"), m_channel);
    m_checks->clearSignErrors(entry, QByteArray("]!Z03]\"AAHi]#0000]$"), m_channel);
    m_channel.events.clear();
    m_channel.replies.enqueue(Clean);

    QVERIFY(!m_checks->checkSignErrors(entry, "]!Z03]\"", true, m_channel));
    QCOMPARE(m_channel.frames(), QList<QByteArray>{"]!Z03]\"F*]$"});
}

void tst_SignStatusChecks::aPrinterPortIsNotChecked()
{
    const JobEntry entry = checkedEntry();
    m_channel.signLink.linkKind = SignLink::Kind::PrinterPort;
    m_checks->clearSignErrors(entry, QByteArray("\x01Z01\x02" "AAHi\x03" "0000\x04"), m_channel);
    m_channel.events.clear();

    QVERIFY(!m_checks->checkSignErrors(entry, "\x01Z01\x02", true, m_channel));

    QVERIFY(m_channel.events.isEmpty());
    QCOMPARE(logText(), QByteArray("Hello.qvt\t1234\tNot checked\r\n"));
}

void tst_SignStatusChecks::withoutTheCheckOnlyASocketErrorCounts_data()
{
    QTest::addColumn<SignLink::Kind>("kind");
    QTest::addColumn<int>("errorCheck");
    QTest::addColumn<int>("wireless");
    QTest::addColumn<int>("socketError");
    QTest::addColumn<QByteArray>("statusText");
    QTest::addColumn<int>("socketErrorAfter");

    QTest::newRow("TCP/IP send failed") << SignLink::Kind::Tcpip << 0 << 0 << 10054
                                        << QByteArray("Socket Error: 10054") << 0;
    QTest::newRow("TCP/IP wireless send failed") << SignLink::Kind::Tcpip << 1 << 1 << 104
                                                 << QByteArray("Socket Error: 104") << 0;
    QTest::newRow("TCP/IP sent") << SignLink::Kind::Tcpip << 0 << 0 << 0 << QByteArray("OK") << 0;
    QTest::newRow("serial") << SignLink::Kind::Serial << 0 << 0 << 5 << QByteArray("OK") << 5;
}

void tst_SignStatusChecks::withoutTheCheckOnlyASocketErrorCounts()
{
    QFETCH(SignLink::Kind, kind);
    QFETCH(int, errorCheck);
    QFETCH(int, wireless);
    QFETCH(int, socketError);
    QFETCH(QByteArray, statusText);
    QFETCH(int, socketErrorAfter);

    JobEntry entry = checkedEntry();
    entry.errorCheck = errorCheck;
    entry.wireless = wireless;
    m_channel.signLink.linkKind = kind;
    m_channel.keptSocketError = socketError;

    QCOMPARE(m_checks->checkSignErrors(entry, "\x01Z01\x02", true, m_channel), statusText != "OK");

    QVERIFY(m_channel.events.isEmpty());
    QCOMPARE(logText(), "Hello.qvt\t1234\t" + statusText + "\r\n");
    QCOMPARE(m_channel.socketError(), socketErrorAfter);
}

void tst_SignStatusChecks::theLogSwitchDecidesTheFilesLine()
{
    const JobEntry entry = checkedEntry();
    m_checks->clearSignErrors(entry, QByteArray("\x01Z01\x02" "AAHi\x03" "0000\x04"), m_channel);
    m_channel.replies.enqueue(ChecksumError);

    QVERIFY(m_checks->checkSignErrors(entry, "\x01Z01\x02", false, m_channel));
    QCOMPARE(logText(), QByteArray());
}

void tst_SignStatusChecks::oneSignsStatusIsAlwaysLogged_data()
{
    QTest::addColumn<quint8>("status");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("ACK") << quint8(0x40) << QByteArray("Hello.qvt\t1234\t03:OK\r\n");
    QTest::newRow("overflow") << quint8(0x48) << QByteArray("Hello.qvt\t1234\t03:Insufficient buffer space (overflow).  \r\n");
    QTest::newRow("nothing") << quint8(0) << QByteArray("Hello.qvt\t1234\t03:No response from sign.  \r\n");
}

void tst_SignStatusChecks::oneSignsStatusIsAlwaysLogged()
{
    QFETCH(quint8, status);
    QFETCH(QByteArray, line);

    m_checks->reportErrorStatus(checkedEntry(), "03", status);
    QCOMPARE(logText(), line);
}

void tst_SignStatusChecks::clockFramesSetTheShiftedTime_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("clock24Hour");
    QTest::addColumn<QByteArray>("packet");

    QTest::newRow("raw, 24-hour")
        << QByteArray("\x01Z01,Z02\x02") << QStringLiteral("1")
        << QByteArray("\x01Z01,Z02\x02" "E'M\x03" "00BE\x02" "E 2330\x03" "0132\x02" "E&7\x03" "00A7\x02"
                      "E;022920\x04");
    QTest::newRow("bracket, 24-hour") << QByteArray("]!Z01]\"") << QStringLiteral("1")
                                      << QByteArray("]!Z01]\"E'M]#00BE]\"E 2330]#0132]\"E&7]#00A7]\"E;022920]$");
    QTest::newRow("bracket, standard by default")
        << QByteArray("]!Z01]\"") << QString() << QByteArray("]!Z01]\"E'S]#00C4]\"E 2330]#0132]\"E&7]#00A7]\"E;022920]$");
}

void tst_SignStatusChecks::clockFramesSetTheShiftedTime()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, clock24Hour);
    QFETCH(QByteArray, packet);

    if (!clock24Hour.isEmpty()) {
        m_settings.setValue(QString::fromLatin1(tallyhub::TallyhubOptions::Application),
                            QString::fromLatin1(tallyhub::TallyhubOptions::SettingsSection),
                            QStringLiteral("24HourClock"), clock24Hour);
    }
    JobEntry entry = checkedEntry();
    entry.hourOffset = "-2";

    m_checks->sendClockFrames(entry, header, m_channel);

    QCOMPARE(m_channel.events, QList<Event>{frame(packet)});
}

void tst_SignStatusChecks::runTimesShiftByTheJobsOffset()
{
    const QDir folder(m_jobFolder->path());
    // At 01:30 three hours on is 04:30: slot 4 × 6 + 3 - 1.
    const QByteArray before("\x01Z01\x02" "E$BAL0123E001\x03" "02D9\x04");
    const QByteArray after("\x01Z01\x02" "E$BAL01231A1C\x03" "02E9\x04");
    for (const auto &[name, bytes] : {std::pair{"config.tbl", before}, std::pair{"run.seq", QByteArray("x")}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    JobEntry entry = checkedEntry();
    entry.hourOffset = "3";

    m_checks->shiftRunTimes(entry, folder.path());

    QFile file(folder.filePath(QStringLiteral("config.tbl")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
}

QTEST_GUILESS_MAIN(tst_SignStatusChecks)
#include "tst_SignStatusChecks.moc"
