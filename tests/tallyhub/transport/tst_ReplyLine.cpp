#include "tallyhub/transport/ReplyLine.h"

#include <QTest>

using tallyhub::ReplyLine;

namespace {

constexpr int noEndByte = -1;

} // namespace

class tst_ReplyLine : public QObject {
    Q_OBJECT
private slots:
    void endsWhereTheReplyEnds_data();
    void endsWhereTheReplyEnds();
};

void tst_ReplyLine::endsWhereTheReplyEnds_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("endByte");
    QTest::addColumn<QByteArray>("arriving");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("complete");

    const int eot = 0x04;
    QTest::newRow("raw reply ends at EOT") << 160 << eot << QByteArray("\x01" "0000\x02" "E\x00\x04" "tail", 13)
                                           << QByteArray("\x01" "0000\x02" "E\x00\x04", 9) << true;
    QTest::newRow("bracket form ends at ]$ before EOT") << 160 << eot << QByteArray("]!0000]\"E00]$rest\x04")
                                                        << QByteArray("]!0000]\"E00]$") << true;
    QTest::newRow("hex form ends at _04 before EOT") << 160 << eot << QByteArray("_010000_02E00_04rest")
                                                     << QByteArray("_010000_02E00_04") << true;
    QTest::newRow("]$ in a raw reply is no end") << 160 << eot << QByteArray("\x01]$ab\x04") << QByteArray("\x01]$ab\x04")
                                                 << true;
    QTest::newRow("]$ needs four bytes") << 160 << eot << QByteArray("]$") << QByteArray("]$") << false;
    QTest::newRow("_04 counts only with EOT as end byte") << 160 << int('\n') << QByteArray("_0000_04\n")
                                                          << QByteArray("_0000_04\n") << true;
    QTest::newRow("leading NULs skipped") << 160 << eot << QByteArray("\x00\x00\x00" "]!E]$", 8) << QByteArray("]!E]$")
                                          << true;
    QTest::newRow("NULs after the first byte kept") << 160 << eot << QByteArray("\x00" "A\x00" "B\x04", 5)
                                                    << QByteArray("A\x00" "B\x04", 4) << true;
    QTest::newRow("modem line ends at LF") << 96 << int('\n') << QByteArray("\r\nOK\r\n") << QByteArray("\r\n") << true;
    QTest::newRow("room leaves one byte for the terminator") << 4 << int('\n') << QByteArray("ABCDEF")
                                                             << QByteArray("ABC") << true;
    QTest::newRow("no end byte: only a full room ends") << 4 << noEndByte << QByteArray("\x06\x15") << QByteArray("\x06\x15")
                                                        << false;
    QTest::newRow("room 1 stores nothing") << 1 << eot << QByteArray("ABC") << QByteArray() << true;
    QTest::newRow("room 0 stores nothing") << 0 << eot << QByteArray("ABC") << QByteArray() << true;
    QTest::newRow("negative room stores nothing") << -5 << eot << QByteArray("ABC") << QByteArray() << true;
}

void tst_ReplyLine::endsWhereTheReplyEnds()
{
    QFETCH(int, room);
    QFETCH(int, endByte);
    QFETCH(QByteArray, arriving);
    QFETCH(QByteArray, stored);
    QFETCH(bool, complete);

    ReplyLine line(room, endByte == noEndByte ? std::nullopt : std::optional<char>(char(endByte)));
    for (char byte : std::as_const(arriving))
        line.take(byte);
    QCOMPARE(line.bytes(), stored);
    QCOMPARE(line.complete(), complete);
}

QTEST_GUILESS_MAIN(tst_ReplyLine)
#include "tst_ReplyLine.moc"
