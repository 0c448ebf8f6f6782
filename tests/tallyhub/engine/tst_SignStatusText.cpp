#include "tallyhub/engine/SignStatusText.h"

#include <QTest>

namespace SignStatusText = tallyhub::SignStatusText;

Q_DECLARE_METATYPE(protocol::PacketForm)

class tst_SignStatusText : public QObject {
    Q_OBJECT

private slots:
    void statusByteGivesItsProblems_data();
    void statusByteGivesItsProblems();
    void replyStatusFollowsTheStatusMark_data();
    void replyStatusFollowsTheStatusMark();
};

void tst_SignStatusText::statusByteGivesItsProblems_data()
{
    QTest::addColumn<quint8>("status");
    QTest::addColumn<QByteArray>("problems");
    QTest::addColumn<QByteArray>("report");

    QTest::newRow("ACK alone") << quint8(0x40) << QByteArray() << QByteArray("01:OK");
    QTest::newRow("checksum") << quint8(0x10) << QByteArray("01:Serial checksum error.  ")
                              << QByteArray("01:Serial checksum error.  ");
    QTest::newRow("ACK and illegal command")
        << quint8(0x60) << QByteArray("01:Illegal command code, file label or illegal read or write SPECIAL FUNCTION.  ")
        << QByteArray("01:Illegal command code, file label or illegal read or write SPECIAL FUNCTION.  ");
    QTest::newRow("no answer") << quint8(0) << QByteArray("01:No response from sign.  ")
                               << QByteArray("01:No response from sign.  ");
    const QByteArray all = "01:Illegal command code, file label or illegal read or write SPECIAL FUNCTION.  "
                           "01:Serial checksum error.  "
                           "01:Insufficient buffer space (overflow).  "
                           "01:Serial time-out (time-out period exceeded).  "
                           "01:Bit framing error (incorrect baud rate).  "
                           "01:Parity error.  ";
    QTest::newRow("every problem, in bit order") << quint8(0x7F) << all << all;
    QTest::newRow("framing and parity") << quint8(0x43)
                                        << QByteArray("01:Bit framing error (incorrect baud rate).  01:Parity error.  ")
                                        << QByteArray("01:Bit framing error (incorrect baud rate).  01:Parity error.  ");
    QTest::newRow("high bit has no text") << quint8(0x80) << QByteArray() << QByteArray("01:OK");
}

void tst_SignStatusText::statusByteGivesItsProblems()
{
    QFETCH(quint8, status);
    QFETCH(QByteArray, problems);
    QFETCH(QByteArray, report);

    QCOMPARE(SignStatusText::problems("01", status), problems);
    QCOMPARE(SignStatusText::ofStatus("01", status), report);
}

void tst_SignStatusText::replyStatusFollowsTheStatusMark_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<protocol::PacketForm>("form");
    QTest::addColumn<QByteArray>("problems");

    const auto raw = protocol::PacketForm::Raw;
    const QByteArray noResponse("Z02:No response from sign.  ");
    QTest::newRow("clean") << QByteArray("\x01" "000\x02" "E*@\x03" "0112\x04") << raw << QByteArray();
    QTest::newRow("checksum error") << QByteArray("\x01" "000\x02" "E*P\x03" "0122\x04") << raw
                                    << QByteArray("Z02:Serial checksum error.  ");
    // An "E" earlier in the reply is not the status mark.
    QTest::newRow("an E before the mark") << QByteArray("\x01" "0E0\x02" "E*@\x03" "0112\x04") << raw << QByteArray();
    QTest::newRow("E with a status two places on") << QByteArray("xEy\x10") << raw << noResponse;
    QTest::newRow("silence") << QByteArray() << raw << noResponse;
    QTest::newRow("mark at the end") << QByteArray("\x01" "000\x02" "E*") << raw << noResponse;
    QTest::newRow("status byte 0") << QByteArray("E*\0\x03", 4) << raw << noResponse;
    // In the printable forms a status below 0x20 comes escaped, as every control byte does.
    QTest::newRow("bracket form, escaped status") << QByteArray("E*]0]#0122]$") << protocol::PacketForm::BracketEscape
                                                  << QByteArray("Z02:Serial checksum error.  ");
    QTest::newRow("hex form, escaped status") << QByteArray("E*_10_030122_04") << protocol::PacketForm::HexEscape
                                              << QByteArray("Z02:Serial checksum error.  ");
    QTest::newRow("bracket form, printable status") << QByteArray("E*P]#0122]$") << protocol::PacketForm::BracketEscape
                                                    << QByteArray("Z02:Serial checksum error.  ");
}

void tst_SignStatusText::replyStatusFollowsTheStatusMark()
{
    QFETCH(QByteArray, reply);
    QFETCH(protocol::PacketForm, form);
    QFETCH(QByteArray, problems);

    QCOMPARE(SignStatusText::problemsOfReply("Z02", reply, form), problems);
}

QTEST_GUILESS_MAIN(tst_SignStatusText)
#include "tst_SignStatusText.moc"
