#include "platform/PosixSerialLine.h"
#include "tests/fixtures/PseudoTerminal.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>

using platform::LineSettings;
using platform::PosixSerialLine;

class tst_PosixSerialLine : public QObject {
    Q_OBJECT
private slots:
    void exchangesBytes();
    void lockFollowsTheLine_data();
    void lockFollowsTheLine();
    void deviceLockedByAnotherDoesNotOpen();
    void lockFileName_data();
    void lockFileName();
    void farEndGoneBreaksTheLine();
};

void tst_PosixSerialLine::exchangesBytes()
{
    fixtures::PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QByteArray atSign;
    connect(&pty, &fixtures::PseudoTerminal::received, this, [&](const QByteArray &bytes) { atSign += bytes; });
    PosixSerialLine line;
    QVERIFY2(line.open(pty.slavePath(), LineSettings()), qPrintable(line.errorString()));
    QCOMPARE(line.write(QByteArray("\x00\x01 request\x04", 11)), 11);
    QTRY_COMPARE(atSign, QByteArray("\x00\x01 request\x04", 11));
    pty.write(QByteArray("reply\r\n\x11\x13\x04"));
    QByteArray reply;
    QTRY_VERIFY((reply += line.readAll()).endsWith('\x04'));
    // A raw line: nothing translated, not even the flow-control bytes.
    QCOMPARE(reply, QByteArray("reply\r\n\x11\x13\x04"));
    line.close();
    QVERIFY(!line.isOpen());
}

// The lock file stands while the line is open; between two opens only while the line keeps
// its lock.
void tst_PosixSerialLine::lockFollowsTheLine_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("dropped on close") << false;
    QTest::newRow("kept across closes") << true;
}

void tst_PosixSerialLine::lockFollowsTheLine()
{
    QFETCH(bool, keep);
    fixtures::PseudoTerminal pty;
    QVERIFY(pty.isValid());
    const QString lockPath = PosixSerialLine::lockFilePath(pty.slavePath());
    PosixSerialLine line;
    line.keepLock(keep);
    QVERIFY2(line.open(pty.slavePath(), LineSettings()), qPrintable(line.errorString()));
    QVERIFY(QFileInfo::exists(lockPath));
    line.close();
    QCOMPARE(QFileInfo::exists(lockPath), keep);
    QVERIFY2(line.open(pty.slavePath(), LineSettings()), qPrintable(line.errorString()));
    line.close();
    line.keepLock(false);
    QVERIFY(!QFileInfo::exists(lockPath));
}

void tst_PosixSerialLine::deviceLockedByAnotherDoesNotOpen()
{
    fixtures::PseudoTerminal pty;
    QVERIFY(pty.isValid());
    QLockFile other(PosixSerialLine::lockFilePath(pty.slavePath()));
    QVERIFY(other.tryLock());
    PosixSerialLine line;
    QVERIFY(!line.open(pty.slavePath(), LineSettings()));
    QCOMPARE(line.errorString(), QStringLiteral("The device is in use by another program."));
    QVERIFY(!line.isOpen());
    other.unlock();
    QVERIFY2(line.open(pty.slavePath(), LineSettings()), qPrintable(line.errorString()));
}

void tst_PosixSerialLine::lockFileName_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");
    QTest::newRow("serial device") << QStringLiteral("/dev/ttyUSB0") << QStringLiteral("LCK..ttyUSB0");
    QTest::newRow("pseudo-terminal") << QStringLiteral("/dev/pts/3") << QStringLiteral("LCK..pts_3");
}

void tst_PosixSerialLine::lockFileName()
{
    QFETCH(QString, device);
    QFETCH(QString, name);
    QCOMPARE(QFileInfo(PosixSerialLine::lockFilePath(device)).fileName(), name);
}

void tst_PosixSerialLine::farEndGoneBreaksTheLine()
{
    auto pty = std::make_unique<fixtures::PseudoTerminal>();
    QVERIFY(pty->isValid());
    PosixSerialLine line;
    QSignalSpy broken(&line, &platform::SerialLine::broken);
    QVERIFY2(line.open(pty->slavePath(), LineSettings()), qPrintable(line.errorString()));
    pty.reset();
    QTRY_COMPARE(broken.size(), 1);
    QVERIFY(!line.isOpen());
    QVERIFY(!line.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_PosixSerialLine)
#include "tst_PosixSerialLine.moc"
