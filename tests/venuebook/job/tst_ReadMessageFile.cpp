#include "venuebook/job/ReadMessageFile.h"

#include "tests/platform/FifoFile.h"
#include "tests/venuebook/job/HandBuiltMsw.h"
#include "tests/venuebook/job/RecordingJobHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using venuebook::job::FillInList;
using venuebook::job::JobState;
using venuebook::job::ReadMessageFile;
using platform::RegularFile::Links;

Q_DECLARE_METATYPE(Links)

namespace {

struct Reading {
    RecordingJobHost host;
    FillInList fillIns;
    JobState job;

    Reading()
    {
        job.host = &host;
        job.fillInList = &fillIns;
    }
};

QList<int> codes(std::initializer_list<int> list)
{
    return QList<int>(list);
}

} // namespace

class tst_ReadMessageFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsTextAndCodesPositionByPosition();
    void codesActWhileReading_data();
    void codesActWhileReading();
    void oneFormatIndexServesTheWholeLine();
    void readsTheOldLayoutTheSame();
    void insertsCalledMessagesInPlace();
    void refusesAMessageThatInsertsItself_data();
    void refusesAMessageThatInsertsItself();
    void refusesAndRollsBackWhenAnInsertedMessageIsDamaged();
    void refusesWhatIsNoMessage_data();
    void refusesWhatIsNoMessage();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_folder;
};

void tst_ReadMessageFile::init()
{
    QVERIFY(m_folder.isValid());
}

QString tst_ReadMessageFile::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_ReadMessageFile::readsTextAndCodesPositionByPosition()
{
    Reading reading;
    const QString path = write(QStringLiteral("two.msw"),
                               handbuilt::current({{QByteArray("AB C\xB6", 5), QByteArray("\0\0\1\0\0", 5)},
                                                   handbuilt::plain("D")},
                                                  {"502Color Red"}));
    QCOMPARE(ReadMessageFile(reading.job, path), 11);
    QCOMPARE(reading.job.textBuffer, QByteArray("AB C\xB6\r\nD\xB6\r\n", 11) + '\0');
    QCOMPARE(reading.job.codeBuffer, codes({0, 0, 502, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(reading.host.warnings.isEmpty());
}

void tst_ReadMessageFile::codesActWhileReading_data()
{
    QTest::addColumn<QByteArray>("dataString");
    QTest::addColumn<char>("character");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<quint32>>("colours");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QByteArray>("fillIn");

    QTest::newRow("RGB colour") << QByteArray("513Color RGB=FF8000") << ' ' << 513 << QList<quint32>{0xFF8000}
                                << QByteArray() << QByteArray();
    QTest::newRow("string call") << QByteArray("624String K") << 'K' << 624 << QList<quint32>{} << QByteArray()
                                 << QByteArray();
    QTest::newRow("picture call") << QByteArray("626/pictures/logo,1.bmp") << ' ' << 626 << QList<quint32>{}
                                  << QByteArray("/pictures/logo,1.bmp") << QByteArray();
    QTest::newRow("fill-in variable") << QByteArray("640Variable Price") << ' ' << 640 << QList<quint32>{}
                                      << QByteArray() << QByteArray("Price");
    QTest::newRow("shadow with a colour") << QByteArray("643Shadow On=00FF00") << '\1' << 643
                                          << QList<quint32>{0x00FF00} << QByteArray() << QByteArray();
    QTest::newRow("shadow without") << QByteArray("643Shadow On") << '\2' << 643 << QList<quint32>{}
                                    << QByteArray() << QByteArray();
    QTest::newRow("custom hold") << QByteArray("32773Hold Time (s):   0.5") << ' ' << 32773 << QList<quint32>{}
                                 << QByteArray() << QByteArray();
    QTest::newRow("15/16 font read back") << QByteArray("40115/16") << ' ' << 401 << QList<quint32>{}
                                          << QByteArray() << QByteArray();
    QTest::newRow("number beyond any code") << QByteArray("99999Nothing") << ' ' << venuebook::job::NoCode
                                            << QList<quint32>{} << QByteArray() << QByteArray();
    QTest::newRow("no number") << QByteArray("Nothing") << ' ' << 0 << QList<quint32>{} << QByteArray()
                               << QByteArray();
}

void tst_ReadMessageFile::codesActWhileReading()
{
    QFETCH(QByteArray, dataString);
    QFETCH(char, character);
    QFETCH(int, code);
    QFETCH(QList<quint32>, colours);
    QFETCH(QByteArray, picture);
    QFETCH(QByteArray, fillIn);

    Reading reading;
    reading.job.fullColour = true;
    const QString path = write(QStringLiteral("code.msw"),
                               handbuilt::current({{QByteArray("x \xB6"), QByteArray("\0\1\0", 3)}}, {dataString}));
    QCOMPARE(ReadMessageFile(reading.job, path), 5);
    QCOMPARE(reading.job.textBuffer.at(1), character);
    QCOMPARE(reading.job.codeBuffer.at(1), code);
    QCOMPARE(reading.job.rgbList, colours);
    QCOMPARE(reading.job.pictureList.size(), picture.isEmpty() ? 0 : 1);
    if (!picture.isEmpty()) {
        QCOMPARE(reading.job.pictureList.first().path, picture);
        QVERIFY(reading.job.pictureList.first().fullColour);
        QCOMPARE(reading.job.pictureList.first().hold, 0);
    }
    QCOMPARE(reading.fillIns.size(), fillIn.isEmpty() ? 0 : 1);
    if (!fillIn.isEmpty()) {
        QCOMPARE(reading.fillIns.first().name, fillIn);
        QCOMPARE(reading.fillIns.first().scope, -1);
    }
}

void tst_ReadMessageFile::oneFormatIndexServesTheWholeLine()
{
    Reading reading;
    const QString path = write(QStringLiteral("short.msw"),
                               handbuilt::current({{QByteArray("abc\xB6"), QByteArray("\1", 1)}, handbuilt::plain("d")},
                                                  {"502Color Red"}));
    QVERIFY(ReadMessageFile(reading.job, path) > 0);
    QCOMPARE(reading.job.textBuffer.left(4), QByteArray("abc\xB6"));
    QCOMPARE(reading.job.codeBuffer.mid(0, 7), codes({502, 502, 502, 0, 0, 0, 0}));
}

void tst_ReadMessageFile::readsTheOldLayoutTheSame()
{
    const QList<handbuilt::Line> lines{{QByteArray("Hi \xB6"), QByteArray("\0\0\1\0", 4)}, handbuilt::plain("\xE9t\xE9")};
    const QList<QByteArray> data{"513Color RGB=123456"};
    Reading current;
    Reading old;
    QVERIFY(ReadMessageFile(current.job, write(QStringLiteral("new.msw"), handbuilt::current(lines, data))) > 0);
    QVERIFY(ReadMessageFile(old.job, write(QStringLiteral("old.msw"), handbuilt::old(lines, data))) > 0);
    QCOMPARE(old.job.textBuffer, current.job.textBuffer);
    QCOMPARE(old.job.codeBuffer, current.job.codeBuffer);
    QCOMPARE(old.job.rgbList, QList<quint32>{0x123456});
}

void tst_ReadMessageFile::insertsCalledMessagesInPlace()
{
    const QString inner = write(QStringLiteral("inner.msw"),
                                handbuilt::current({{QByteArray("x y\xB6"), QByteArray("\0\1\0\0", 4)}},
                                                   {"513Color RGB=0000FF"}));
    const QString outer = write(QStringLiteral("outer.msw"),
                                handbuilt::current({{QByteArray("A  B\xB6"), QByteArray("\0\1\2\0\0", 5)}},
                                                   {"513Color RGB=FF0000", "627" + inner.toLocal8Bit()}));
    Reading reading;
    QCOMPARE(ReadMessageFile(reading.job, outer), 12);
    QCOMPARE(reading.job.textBuffer, QByteArray("A x y\xB6\r\nB\xB6\r\n", 12) + '\0');
    QCOMPARE(reading.job.codeBuffer, codes({0, 513, 0, 513, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(reading.job.rgbList, (QList<quint32>{0xFF0000, 0x0000FF}));
}

void tst_ReadMessageFile::refusesAMessageThatInsertsItself_data()
{
    QTest::addColumn<bool>("throughAnother");
    QTest::newRow("directly") << false;
    QTest::newRow("through another message") << true;
}

void tst_ReadMessageFile::refusesAMessageThatInsertsItself()
{
    QFETCH(bool, throughAnother);
    const QString self = m_folder.filePath(QStringLiteral("self.msw"));
    const QString other = m_folder.filePath(QStringLiteral("other.msw"));
    write(QStringLiteral("other.msw"),
          handbuilt::current({{QByteArray(" \xB6"), QByteArray("\1\0", 2)}}, {"627" + self.toLocal8Bit()}));
    const QString called = throughAnother ? other : self;
    write(QStringLiteral("self.msw"),
          handbuilt::current({{QByteArray("   \xB6"), QByteArray("\1\2\3\0", 4)}},
                             {"513Color RGB=FF0000", "640Variable Name", "627" + called.toLocal8Bit()}));

    Reading reading;
    reading.fillIns.append({"Earlier", "kept", 2});
    QCOMPARE(ReadMessageFile(reading.job, self), 0);
    QCOMPARE(reading.host.warnings.size(), 1);
    QVERIFY(reading.host.warnings.first().contains(QDir::toNativeSeparators(self)));
    QVERIFY(reading.job.rgbList.isEmpty());
    QCOMPARE(reading.fillIns.size(), 1);
    QCOMPARE(reading.fillIns.first().name, QByteArray("Earlier"));
}

void tst_ReadMessageFile::refusesAndRollsBackWhenAnInsertedMessageIsDamaged()
{
    const QByteArray whole = handbuilt::current({handbuilt::plain("inner")}, {});
    const QString inner = write(QStringLiteral("cut.msw"), whole.left(whole.size() - 20));
    const QString outer = write(QStringLiteral("outer.msw"),
                                handbuilt::current({{QByteArray("   \xB6"), QByteArray("\1\2\3\0", 4)}},
                                                   {"626/pictures/a.bmp", "640Variable Name",
                                                    "627" + inner.toLocal8Bit()}));
    Reading reading;
    QCOMPARE(ReadMessageFile(reading.job, outer), 0);
    QCOMPARE(reading.host.warnings, QStringList{QStringLiteral("File version incorrect.\r\n") + QDir::toNativeSeparators(inner)});
    QVERIFY(reading.job.pictureList.isEmpty());
    QVERIFY(reading.fillIns.isEmpty());
    QCOMPARE(reading.job.textBuffer, QByteArray(1, '\0'));
}

void tst_ReadMessageFile::refusesWhatIsNoMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("Unable to open file %1.");
    QTest::newRow("wrong kind") << QByteArray("MSW \x10\0\0\0 not a message", 22)
                                << QStringLiteral("File version incorrect.\r\n%1");
    QTest::newRow("an index past the table")
        << handbuilt::current({{QByteArray("a\xB6"), QByteArray("\2\0", 2)}}, {"502Color Red"})
        << QStringLiteral("File version incorrect.\r\n%1");
}

void tst_ReadMessageFile::refusesWhatIsNoMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    const QString path = bytes.isEmpty() ? m_folder.filePath(QStringLiteral("missing.msw"))
                                         : write(QStringLiteral("bad.msw"), bytes);
    Reading reading;
    QCOMPARE(ReadMessageFile(reading.job, path), 0);
    QCOMPARE(reading.host.warnings, QStringList{warning.arg(QDir::toNativeSeparators(path))});
}

void tst_ReadMessageFile::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("found");  // what is at the name read
    QTest::addColumn<bool>("inserted");  // an inserted message, else the message itself
    QTest::addColumn<Links>("links");    // for the message itself
    QTest::addColumn<QString>("warning"); // %1: the name refused; empty when it is read

    const QString unable = QStringLiteral("Unable to open file %1.\r\n%1");
    const QString device = unable + QStringLiteral(" is a device, not a regular file.");
    const QString fifo = unable + QStringLiteral(" is a FIFO, not a regular file.");
    const QString link = unable + QStringLiteral(" is a symbolic link, not a regular file.");
    const QString tooLong = QStringLiteral("The message %1 is too long to be sent.");
    QTest::newRow("inserted /dev/zero") << QStringLiteral("/dev/zero") << true << Links::Follow << device;
    QTest::newRow("inserted FIFO") << QStringLiteral("FIFO") << true << Links::Follow << fifo;
    QTest::newRow("inserted link to a device") << QStringLiteral("device link") << true << Links::Follow << device;
    QTest::newRow("inserted 2 GB sparse file") << QStringLiteral("sparse") << true << Links::Follow << tooLong;
    QTest::newRow("inserted link to a message") << QStringLiteral("message link") << true << Links::Refuse << QString();
    QTest::newRow("transmit.$$$ a FIFO") << QStringLiteral("FIFO") << false << Links::Refuse << fifo;
    QTest::newRow("transmit.$$$ a link to a device") << QStringLiteral("device link") << false << Links::Refuse << link;
    QTest::newRow("transmit.$$$ a link to a message")
        << QStringLiteral("message link") << false << Links::Refuse << link;
    QTest::newRow("a message file the user chose, a link to one")
        << QStringLiteral("message link") << false << Links::Follow << QString();
}

void tst_ReadMessageFile::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, found);
    QFETCH(bool, inserted);
    QFETCH(Links, links);
    QFETCH(QString, warning);

    const QString message = write(QStringLiteral("message.msw"), handbuilt::current({handbuilt::plain("hi")}, {}));
    const QString path = found.startsWith(u'/')
        ? found
        : m_folder.filePath(inserted ? QStringLiteral("inserted.msw") : QStringLiteral("transmit.$$$"));
    if (!found.startsWith(u'/'))
        QFile::remove(path);
    std::optional<FifoFile> fifo;
    if (found == QStringLiteral("FIFO")) {
        fifo.emplace(path);
        QVERIFY(fifo->made());
    } else if (found == QStringLiteral("device link") || found == QStringLiteral("message link")) {
        QVERIFY(QFile::link(found == QStringLiteral("device link") ? QStringLiteral("/dev/zero") : message, path));
    } else if (found == QStringLiteral("sparse")) {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) * 1024 * 1024 * 1024));
    }
    const QString read = inserted ? write(QStringLiteral("outer.msw"),
                                          handbuilt::current({{QByteArray(" \xB6"), QByteArray("\1\0", 2)}},
                                                             {"627" + QFile::encodeName(path)}))
                                  : path;

    Reading reading;
    const auto readMessage = [&] { return ReadMessageFile(reading.job, read, links); };
    bool atOnce = true;
    const qsizetype positions = fifo ? fifo->returnsAtOnce(readMessage, &atOnce) : readMessage();
    QVERIFY(atOnce);
    if (warning.isEmpty()) {
        QVERIFY(positions > 0);
        QVERIFY(reading.host.warnings.isEmpty());
        QVERIFY(reading.job.textBuffer.contains("hi"));
        return;
    }
    QCOMPARE(positions, 0);
    QCOMPARE(reading.host.warnings, QStringList{warning.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(reading.job.textBuffer, QByteArray(1, '\0'));
}

QTEST_GUILESS_MAIN(tst_ReadMessageFile)
#include "tst_ReadMessageFile.moc"
