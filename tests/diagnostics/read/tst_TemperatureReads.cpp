#include "ReadRowChecks.h"

#include "diagnostics/read/TemperatureReads.h"

using namespace diagnostics;
using namespace readchecks;
using fixtures::FakeSign;

namespace {

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "external")
        return ExternalTempRow();
    if (name == "internal")
        return InternalTempRow();
    return OverTempFlagRow();
}

const QByteArray kNote = "a temperature between -118 and -135 indicates there is either no temperature probe "
                         "connected to the sign or the temperature probe is not communicating to the sign";

QByteArray external(const QByteArray &temperature, bool note = false)
{
    return from01("External Temperature is " + temperature + " degrees F\r\n"
                      + (note ? kNote + "\r\n" : QByteArray()));
}

QByteArray internal(const QByteArray &fahrenheit)
{
    return from01(" Internal Temperature = " + fahrenheit + " degrees F\r\n");
}

} // namespace

class tst_TemperatureReads : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void requestBytes_data();
    void requestBytes();
};

// Sign 01 holds the external temperature +072 under label "T", which "FT" and "FTI" both read;
// `reply` (when given) answers the read's own command instead.
void tst_TemperatureReads::replyToLines_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    auto add = [](const char *name, const char *read, const QByteArray &reply, const QByteArray &lines,
                  const QString &box = {}) { QTest::newRow(name) << QByteArray(read) << reply << lines << box; };
    auto framed = [](const QByteArray &data) { return FakeSign::framedReply("T", data); };

    add("external +072", "external", {}, external("+072"));
    add("external -127: the note", "external", framed("-127"), external("-127", true));
    add("external -118: no note", "external", framed("-118"), external("-118"));
    add("external -119: the note", "external", framed("-119"), external("-119", true));
    add("external -200: the note", "external", framed("-200"), external("-200", true));
    add("external shown as received", "external", framed("+1.5"), external("+1.5"));
    add("the word error before the prefix: shown as it came", "external", "error\x06" + framed("+072"),
        "\r\nerror\x06" + framed("+072"));
    const QByteArray offset = framed("-3");
    add("external: the offset's 10 characters", "external", offset, ResultLines::unrecognizable("01", offset));
    const QByteArray noEot = framed("+072").chopped(1) + 'x';
    add("external without EOT", "external", noEot, ResultLines::unrecognizable("01", noEot));
    add("external: a lone NAK", "external", "\x15",
        "Error occurred while sending Temp Offset command." + ResultLines::unrecognizable("01", "\x15"),
        kUndecodedBox);

    add("internal +025", "internal", framed("+0250"), internal("+077"));
    add("internal +037: 98.6 up", "internal", framed("+0370"), internal("+099"));
    add("internal +038: 100.4 down", "internal", framed("+0380"), internal("+100"));
    add("internal +100", "internal", framed("+1000"), internal("+212"));
    add("internal -012: 10.4", "internal", framed("-0120"), internal("+010"));
    add("internal -015: one zero", "internal", framed("-0150"), internal("+05"));
    add("internal -018: -0.4 to 0", "internal", framed("-0180"), internal("00"));
    add("internal -020: below 0", "internal", framed("-0200"), internal("-04"));
    add("internal -040", "internal", framed("-0400"), internal("-040"));
    add("internal -118", "internal", framed("-1180"), internal("-180"));
    add("internal: the fifth character is not read", "internal", framed("+025\xFF"), internal("+077"));
    add("internal: blanks inside the number", "internal", framed("- 15X"), internal("+05"));
    add("internal answered with the external record", "internal", {},
        ResultLines::unrecognizable("01", framed("+072")));
    add("internal past 16 bits", "internal", framed("9e990"),
        "Error occurred while sending Read Internal Temperature command."
            + ResultLines::unrecognizable("01", framed("9e990")),
        QStringLiteral("6\r\n"));

    add("flag 0", "flag", FakeSign::framedReply("TO", "0"), from01("Over Temperature Flag set at Normal Operations\r\n"));
    add("flag 1", "flag", FakeSign::framedReply("TO", "1"), from01("Over Temperature Flag set at Over Heat Mode\r\n"));
    add("flag 2: the address line alone", "flag", FakeSign::framedReply("TO", "2"), from01(""));
    add("flag without ETO", "flag", {},
        "Error occurred while reading the Over Temp flag command." + ResultLines::unrecognizable("01", framed("+072")),
        kUndecodedBox);
}

void tst_TemperatureReads::replyToLines()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);

    const ReadRow &row = rowNamed(read);
    ReadBench bench;
    bench.useSerial();
    bench.sign.setRegister("01", "T", "+072");
    if (!reply.isEmpty())
        bench.sign.setCommandReply("01", row.command, reply);

    bench.run(row);

    QCOMPARE(bench.afterHeading(row), lines);
    verifyFailureBox(bench, row, box);
}

// Each read's packet, to the two signs selected.
void tst_TemperatureReads::requestBytes_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("external") << QByteArray("external") << QByteArray("FT");
    QTest::newRow("internal") << QByteArray("internal") << QByteArray("FTI");
    QTest::newRow("flag") << QByteArray("flag") << QByteArray("FTO");
}

void tst_TemperatureReads::requestBytes()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, command);
    verifyRequestsTo0AAnd1F(rowNamed(read), command, command);
}

QTEST_GUILESS_MAIN(tst_TemperatureReads)
#include "tst_TemperatureReads.moc"
