#include "tallyhub/transport/PrinterSignLink.h"

#include "platform/ProfileFile.h"

#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using tallyhub::PrinterSignLink;

namespace {

constexpr int Lpt2 = 257;

bool mapPort(const QString &key, const QString &path)
{
    return platform::ProfileFile::winIni().setText(u"Ports"_s, key, path);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An `lp` first on the search path that keeps the arguments and the standard input of each
// run, and ends with the exit code it is given.
class RecordingLp {
public:
    explicit RecordingLp(int exitCode)
    {
        QFile script(m_folder.filePath(u"lp"_s));
        m_made = script.open(QIODevice::WriteOnly)
                 && script.write(QStringLiteral("#!/bin/sh\n"
                                                "d='%1'\n"
                                                "n=$(cat \"$d/count\" 2>/dev/null || echo 0)\n"
                                                "n=$((n + 1))\n"
                                                "echo $n > \"$d/count\"\n"
                                                "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args.$n\"\n"
                                                "cat > \"$d/stdin.$n\"\n"
                                                "echo 'request id is queue-1 (1 file(s))'\n"
                                                "exit %2\n")
                                     .arg(m_folder.path())
                                     .arg(exitCode)
                                     .toUtf8())
                            > 0;
        script.close();
        m_made = m_made && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_savedPath);
    }
    ~RecordingLp() { qputenv("PATH", m_savedPath); }

    bool made() const { return m_made; }
    int runs() const { return contentsOf(m_folder.filePath(u"count"_s)).trimmed().toInt(); }
    QStringList arguments(int run) const
    {
        return QString::fromUtf8(contentsOf(m_folder.filePath(u"args.%1"_s.arg(run)))).split(u'\n', Qt::SkipEmptyParts);
    }
    QByteArray input(int run) const { return contentsOf(m_folder.filePath(u"stdin.%1"_s.arg(run))); }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
    bool m_made = false;
};

QByteArray binaryChunk(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

} // namespace

class tst_PrinterSignLink : public QObject {
    Q_OBJECT
private slots:
    void printsRawToTheDeviceFile_data();
    void printsRawToTheDeviceFile();
    void missingDeviceIsShownOnce();
    void nothingComesBack();
    void printsToTheQueueThroughLp();
    void failedQueueShowsTheNetworkErrorOnce_data();
    void failedQueueShowsTheNetworkErrorOnce();
    void refusesQueueNamesLpWouldMisread_data();
    void refusesQueueNamesLpWouldMisread();

private:
    fixtures::TestFolders m_folders;
    fixtures::ManualClock m_clock;
};

void tst_PrinterSignLink::printsRawToTheDeviceFile_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");

    QTest::newRow("a full chunk") << QList<QByteArray>{binaryChunk(4096)};
    QTest::newRow("NULs, then more") << QList<QByteArray>{QByteArray("\x01Z00\x02" "A\0B", 8), QByteArray("\0\x04", 2)};
    QTest::newRow("nothing") << QList<QByteArray>{QByteArray()};
}

void tst_PrinterSignLink::printsRawToTheDeviceFile()
{
    QFETCH(QList<QByteArray>, writes);
    QTemporaryDir folder;
    const QString device = folder.filePath(u"lp1"_s);
    QFile made(device);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    QVERIFY(mapPort(u"LPT2"_s, device));

    fixtures::ScriptedPrompter prompter;
    PrinterSignLink link(Lpt2, QString(), m_clock, prompter);
    QVERIFY(link.isOpen());
    QByteArray expected;
    for (const QByteArray &bytes : writes) {
        QVERIFY(link.write(bytes));
        expected += bytes;
    }
    QCOMPARE(contentsOf(device), expected);
    QVERIFY(prompter.messages.isEmpty());
}

void tst_PrinterSignLink::missingDeviceIsShownOnce()
{
    QVERIFY(mapPort(u"LPT2"_s, u"/nonexistent/lp1"_s));
    fixtures::ScriptedPrompter prompter;
    PrinterSignLink link(Lpt2, QString(), m_clock, prompter);
    QVERIFY(!link.write("A"));
    QVERIFY(!link.write("B"));
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, u"Printer Port You Selected Does Not Exist\nPlease Edit Your Device"_s);
    QCOMPARE(prompter.messages[0].buttons, platform::Prompter::Buttons::Ok);
}

void tst_PrinterSignLink::nothingComesBack()
{
    fixtures::ScriptedPrompter prompter;
    PrinterSignLink link(Lpt2, QString(), m_clock, prompter);
    QVERIFY(!link.hasReturnChannel());
    const tallyhub::SignLink::Reply reply = link.readReply(256);
    QVERIFY(reply.bytes.isEmpty());
    QVERIFY(!reply.ended);
    QVERIFY(link.readTimed(256, 100).isEmpty());
    link.close();
    QVERIFY(!link.isOpen());
}

void tst_PrinterSignLink::printsToTheQueueThroughLp()
{
    RecordingLp lp(0);
    QVERIFY(lp.made());
    fixtures::ScriptedPrompter prompter;
    PrinterSignLink link(Lpt2, u"Sign Queue; rm -rf"_s, m_clock, prompter);
    const QByteArray first = binaryChunk(4096);
    const QByteArray second("\x04\0", 2);
    QVERIFY(link.write(first));
    QVERIFY(link.write(second));

    QCOMPARE(lp.runs(), 2);
    const QStringList arguments{u"-d"_s, u"Sign Queue; rm -rf"_s, u"-o"_s, u"raw"_s, u"-t"_s, u"Vornix Transmission"_s};
    QCOMPARE(lp.arguments(1), arguments);
    QCOMPARE(lp.arguments(2), arguments);
    QCOMPARE(lp.input(1), first);
    QCOMPARE(lp.input(2), second);
    QVERIFY(prompter.messages.isEmpty());
}

void tst_PrinterSignLink::failedQueueShowsTheNetworkErrorOnce_data()
{
    QTest::addColumn<bool>("lpThere");
    QTest::newRow("lp ends with 1") << true;
    QTest::newRow("no lp on the search path") << false;
}

void tst_PrinterSignLink::failedQueueShowsTheNetworkErrorOnce()
{
    QFETCH(bool, lpThere);
    RecordingLp lp(1);
    QVERIFY(lp.made());
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir empty;
    if (!lpThere)
        qputenv("PATH", QFile::encodeName(empty.path()));

    fixtures::ScriptedPrompter prompter;
    PrinterSignLink link(Lpt2, u"signs"_s, m_clock, prompter);
    const bool first = link.write("A");
    const bool second = link.write("B");
    qputenv("PATH", savedPath);
    QVERIFY(!first);
    QVERIFY(!second);
    QCOMPARE(lp.runs(), lpThere ? 2 : 0);
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, u"An Error Occured On The Network"_s);
}

void tst_PrinterSignLink::refusesQueueNamesLpWouldMisread_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("an option") << u"-Uroot"_s;
    QTest::newRow("a line break") << u"signs\nmore"_s;
    QTest::newRow("a tab") << u"signs\t2"_s;
}

void tst_PrinterSignLink::refusesQueueNamesLpWouldMisread()
{
    QFETCH(QString, queue);
    RecordingLp lp(0);
    QVERIFY(lp.made());
    fixtures::ScriptedPrompter prompter;
    PrinterSignLink link(Lpt2, queue, m_clock, prompter);
    QVERIFY(!link.write("A"));
    QVERIFY(!link.write("B"));
    QCOMPARE(lp.runs(), 0);
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, u"The Network Resource Name Was Invalid"_s);
}

QTEST_GUILESS_MAIN(tst_PrinterSignLink)
#include "tst_PrinterSignLink.moc"
