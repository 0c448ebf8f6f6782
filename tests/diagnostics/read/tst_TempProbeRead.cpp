#include "ReadRowChecks.h"

#include "diagnostics/read/TempProbeRead.h"

using namespace diagnostics;
using namespace readchecks;
using fixtures::FakeSign;

class tst_TempProbeRead : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void failureDumpsOnlyTheCurrentReply();
    void requestBytes();
};

// The probe behind sign 01 answers `body` + EOT to "Ft"; or, with `reply`, the sign answers
// that as it stands.
void tst_TempProbeRead::replyToLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    auto relayed = [](const char *name, const QByteArray &body, const QByteArray &lines) {
        QTest::newRow(name) << body << QByteArray() << lines << QString();
    };
    auto replied = [](const char *name, const QByteArray &reply, const QByteArray &lines, const QString &box = {}) {
        QTest::newRow(name) << QByteArray() << reply << lines << box;
    };

    relayed("+072", "Et+072", from01("Temp Probe Temperature: +072\r\n"));
    relayed("as received, no unit", "Et 7x!", from01("Temp Probe Temperature:  7x!\r\n"));
    relayed("junk before the prefix", "\x06ZEt-010", from01("Temp Probe Temperature: -010\r\n"));
    replied("an EOT before the prefix will do", "\x04" "Et+072X", from01("Temp Probe Temperature: +072\r\n"));
    const QByteArray framed = FakeSign::framedReply("t", "+072");
    replied("the controller's form: five too long", framed, ResultLines::unrecognizable("01", framed));
    replied("no EOT", "Et+072X", ResultLines::unrecognizable("01", "Et+072X"));
    replied("one short", "Et+07\x04", ResultLines::unrecognizable("01", "Et+07\x04"));
    const QByteArray controllers = FakeSign::framedReply("T", "+072");
    replied("the controller's ET", controllers,
            "Error occurred while sending Temp Probe Temperature command."
                + ResultLines::unrecognizable("01", controllers),
            kUndecodedBox);
}

void tst_TempProbeRead::replyToLines()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);

    ReadBench bench;
    bench.useSerial();
    if (reply.isEmpty())
        bench.sign.setRelayAnswer("01", "y01", "Ft", body);
    else
        bench.sign.setCommandReply("01", "EU7y01Ft", reply);

    bench.run(TempProbeTemperatureRow());

    QCOMPARE(bench.afterHeading(TempProbeTemperatureRow()), lines);
    verifyFailureBox(bench, TempProbeTemperatureRow(), box);
}

// Two addresses counted, one in the list: the second cannot be found. The failure handler
// shows no reply, since none came from that address; the first address's is not shown again.
void tst_TempProbeRead::failureDumpsOnlyTheCurrentReply()
{
    ReadBench bench;
    bench.useSerial();
    bench.select("01,", 2);
    bench.sign.setRelayAnswer("01", "y01", "Ft", "Et+072");

    bench.run(TempProbeTemperatureRow());

    QCOMPARE(bench.afterHeading(TempProbeTemperatureRow()),
             from01("Temp Probe Temperature: +072\r\n")
                 + "Error occurred while sending Temp Probe Temperature command.");
    verifyFailureBox(bench, TempProbeTemperatureRow(), kUndecodedBox);
}

// The probe is always "01"; the sign's address stands in the header only.
void tst_TempProbeRead::requestBytes()
{
    verifyRequestsTo0AAnd1F(TempProbeTemperatureRow(), "EU7y01Ft", "EU7y01Ft");
}

QTEST_GUILESS_MAIN(tst_TempProbeRead)
#include "tst_TempProbeRead.moc"
