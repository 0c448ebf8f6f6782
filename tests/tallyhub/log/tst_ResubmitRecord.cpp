#include "tallyhub/log/EncodePagerEscapes.h"
#include "tallyhub/log/ResubmitRecord.h"
#include "tallyhub/queue/JobEntry.h"

#include <QTest>

using namespace tallyhub;
using platform::ProfileFile;

class tst_ResubmitRecord : public QObject {
    Q_OBJECT
private slots:
    void jobNumberOf_data();
    void jobNumberOf();
    void encodePagerEscapes_data();
    void encodePagerEscapes();
    void everyByteComesBack();
    void pagerTextsSurviveAProfileLine_data();
    void pagerTextsSurviveAProfileLine();
    void missingKeysReadZeroOrEmpty();
    void parity_data();
    void parity();
};

void tst_ResubmitRecord::jobNumberOf_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number"); // -1: refused
    QTest::newRow("plain") << QByteArray("12") << 12;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("largest int") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("past int") << QByteArray("2147483648") << -1;
    QTest::newRow("eleven digits") << QByteArray("12345678901") << -1;
    QTest::newRow("leading zero") << QByteArray("012") << -1;
    QTest::newRow("sign") << QByteArray("-1") << -1;
    QTest::newRow("plus") << QByteArray("+1") << -1;
    QTest::newRow("blank") << QByteArray(" 12") << -1;
    QTest::newRow("trailing text") << QByteArray("12abc") << -1;
    QTest::newRow("parent folder") << QByteArray("..") << -1;
    QTest::newRow("path") << QByteArray("../12") << -1;
    QTest::newRow("sub folder") << QByteArray("12/..") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void tst_ResubmitRecord::jobNumberOf()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QCOMPARE(ResubmitRecord::jobNumberOf(text), number < 0 ? std::nullopt : std::optional<int>(number));
}

void tst_ResubmitRecord::encodePagerEscapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("PG1") << QByteArray("PG1");
    QTest::newRow("control bytes, three digits each") << QByteArray("\x02" "1234\r") << QByteArray("\\0021234\\013");
    QTest::newRow("line feed and NUL") << QByteArray("a\nb\0c", 5) << QByteArray("a\\010b\\000c");
    QTest::newRow("backslash") << QByteArray("a\\b") << QByteArray("a\\\\b");
    QTest::newRow("high and DEL") << QByteArray("\xe9\x7f") << QByteArray("\\233\\127");
    QTest::newRow("blanks at the ends") << QByteArray(" a b ") << QByteArray("\\032a b\\032");
    QTest::newRow("quotes at the ends") << QByteArray("\"a\"") << QByteArray("\\034a\\034");
    QTest::newRow("single quote inside") << QByteArray("a'b") << QByteArray("a'b");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_ResubmitRecord::encodePagerEscapes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(EncodePagerEscapes(bytes), text);
    QCOMPARE(DecodePagerEscapes(text), bytes);
}

void tst_ResubmitRecord::everyByteComesBack()
{
    for (int code = 0; code < 256; ++code) {
        // Followed by a digit, which must not be taken into an escape.
        for (const QByteArray &bytes : {QByteArray(1, char(code)), QByteArray(1, char(code)) + "5",
                                        "x" + QByteArray(1, char(code)) + "9x"}) {
            const QByteArray text = EncodePagerEscapes(bytes);
            QVERIFY2(!text.contains('\r') && !text.contains('\n') && !text.contains('\0'), text.constData());
            QCOMPARE(DecodePagerEscapes(text), bytes);
        }
    }
}

void tst_ResubmitRecord::pagerTextsSurviveAProfileLine_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("CAP code between control bytes") << QByteArray("\x02" "1234\r");
    QTest::newRow("line breaks and NUL") << QByteArray("\r\n\0\r\n", 5);
    QTest::newRow("blanks and tabs at the ends") << QByteArray("\t x \t");
    QTest::newRow("quoted") << QByteArray("'x'");
    QTest::newRow("equals and brackets") << QByteArray("[a]=b;c");
}

void tst_ResubmitRecord::pagerTextsSurviveAProfileLine()
{
    QFETCH(QByteArray, header);
    JobEntry entry;
    entry.jobNumber = 4;
    entry.pagerHeader = header;
    entry.pagerTrailer = header + "\x03";
    QByteArray file;
    for (const ProfileFile::Change &change : ResubmitRecord::sectionChanges(entry, QDateTime(QDate(2020, 1, 1), QTime())))
        if (change.key && change.value)
            file += change.key->toLatin1() + '=' + *change.value + "\r\n";
    const ResubmitRecord::Record record =
        ResubmitRecord::read(ProfileFile::Snapshot::parse("[4]\r\n" + file), 4);
    QCOMPARE(record.settings.pagerHeader, entry.pagerHeader);
    QCOMPARE(record.settings.pagerTrailer, entry.pagerTrailer);
}

void tst_ResubmitRecord::missingKeysReadZeroOrEmpty()
{
    const ResubmitRecord::Record record =
        ResubmitRecord::read(ProfileFile::Snapshot::parse("[Resubmittals]\r\nResub1=9\r\n[9]\r\nSite Name=A\r\n"), 9);
    QCOMPARE(record.settings.jobNumber, 9);
    QCOMPARE(record.settings.siteName, QByteArray("A"));
    QCOMPARE(record.settings.baudRate, 0);
    QCOMPARE(record.settings.portCode, 0);
    QCOMPARE(record.settings.ipPort, 0);
    QCOMPARE(record.settings.ipAddress, QByteArray());
    QCOMPARE(record.settings.startHour, QByteArray("0"));
    QCOMPARE(record.settings.hourOffset, QByteArray("0"));
    QCOMPARE(record.timeStamp, QByteArray());
}

void tst_ResubmitRecord::parity_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<char>("parity");
    QTest::newRow("69 even") << QByteArray("69") << 'E';
    QTest::newRow("78 none") << QByteArray("78") << 'N';
    QTest::newRow("110 lower-case none") << QByteArray("110") << 'N';
    QTest::newRow("0 even") << QByteArray("0") << 'E';
    QTest::newRow("garbage even") << QByteArray("x") << 'E';
}

void tst_ResubmitRecord::parity()
{
    QFETCH(QByteArray, stored);
    QFETCH(char, parity);
    const ResubmitRecord::Record record =
        ResubmitRecord::read(ProfileFile::Snapshot::parse("[3]\r\nParity=" + stored + "\r\n"), 3);
    QCOMPARE(record.settings.parity, parity);
}

QTEST_GUILESS_MAIN(tst_ResubmitRecord)
#include "tst_ResubmitRecord.moc"
