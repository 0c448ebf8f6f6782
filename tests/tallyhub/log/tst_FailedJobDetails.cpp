#include "tallyhub/log/FailedJobDetails.h"

#include <QTest>

using namespace tallyhub;
using namespace Qt::StringLiterals;
using platform::ProfileFile;

namespace {

const QByteArray Record = "[Resubmittals]\r\nResub1=5\r\nResub2=12\r\n"
                          "[12]\r\nSite Name=Main St\r\nDriver Name=Pager Net\r\nPhone Number=1234\r\nPort=3\r\n"
                          "Baud Rate=2400\r\nData Bits=8\r\nParity=69\r\nNetwork=1\r\nWireless=2\r\nPacket Size=120\r\n"
                          "Error Check=6\r\nStart Time=8\r\nStop Time=17\r\nModem Init=ATZ\r\n"
                          "Pager Header=\\002AB\r\nPager Trailer=\\003\r\nCarrier Phone Number=555-0100\r\n"
                          "Dial Prefix=9,\r\nUSB=5\r\nTCPIP=4\r\nIPPort=3002\r\nIPAddress=10.0.0.7\r\nFlowControl=13\r\n";

QList<FailedJobDetails::Field> fields(const QList<QByteArray> &values)
{
    const QStringList captions{u"Job #"_s,
                               u"Site Name:"_s,
                               u"Driver Name:"_s,
                               u"Phone Number:"_s,
                               u"Port:"_s,
                               u"Baud Rate:"_s,
                               u"Data Bits:"_s,
                               u"Parity:"_s,
                               u"Network:"_s,
                               u"Wireless:"_s,
                               u"Error Checking:"_s,
                               u"Start Sending:"_s,
                               u"Stop Sending:"_s,
                               u"Modem Init String:"_s,
                               u"Pager Header:"_s,
                               u"Pager Trailer:"_s,
                               u"Carrier Phone Number:"_s,
                               u"Dial Prefix:"_s,
                               u"TCPIP:"_s,
                               u"IPPort:"_s,
                               u"IPAddress:"_s,
                               u"Hardware Flow Control:"_s};
    QList<FailedJobDetails::Field> result;
    for (qsizetype i = 0; i < captions.size(); ++i)
        result.append({captions[i], values.value(i)});
    return result;
}

} // namespace

class tst_FailedJobDetails : public QObject {
    Q_OBJECT

private slots:
    void everyValueAsStored();
    void noSelectionShowsNothing();
    void theParity_data();
    void theParity();
};

void tst_FailedJobDetails::everyValueAsStored()
{
    QCOMPARE(FailedJobDetails::of(ProfileFile::Snapshot::parse(Record), "12"),
             fields({"12", "Main St", "Pager Net", "1234", "3", "2400", "8", "Even", "1", "2", "6", "8", "17", "ATZ",
                     "\\002AB", "\\003", "555-0100", "9,", "4", "3002", "10.0.0.7", "13"}));
}

void tst_FailedJobDetails::noSelectionShowsNothing()
{
    QCOMPARE(FailedJobDetails::of(ProfileFile::Snapshot::parse(Record), ""), fields({}));
}

void tst_FailedJobDetails::theParity_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("E") << QByteArray("Parity=69\r\n") << QByteArray("Even");
    QTest::newRow("N") << QByteArray("Parity=78\r\n") << QByteArray("None");
    QTest::newRow("69 within") << QByteArray("Parity=169\r\n") << QByteArray("Even");
    QTest::newRow("missing") << QByteArray() << QByteArray("None");
}

void tst_FailedJobDetails::theParity()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, shown);
    // A job whose slot is gone still shows its section, with an empty number.
    const QList<FailedJobDetails::Field> details =
        FailedJobDetails::of(ProfileFile::Snapshot::parse("[7]\r\n" + stored), "7");
    QCOMPARE(details.at(0).value, QByteArray());
    QCOMPARE(details.at(7), (FailedJobDetails::Field{u"Parity:"_s, shown}));
}

QTEST_GUILESS_MAIN(tst_FailedJobDetails)
#include "tst_FailedJobDetails.moc"
