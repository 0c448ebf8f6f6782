#include "RegisterReadCases.h"

#include "diagnostics/read/ColorReads.h"

using namespace diagnostics;
using namespace registercases;

namespace {

const ReadRow &rowNamed(const QByteArray &name)
{
    if (name == "correction")
        return ColorCorrectionRow();
    if (name == "table")
        return ColorTableRow();
    return CustomColorTableRow();
}

// Nine values joined by commas.
QByteArray values(const QByteArrayList &nine)
{
    return nine.join(',');
}

const QByteArrayList fullValues{"0.4123900", "0.2126000", "0.0193000", "0.3576000", "0.7152000",
                                "0.1192000", "0.1805000", "0.0722000", "0.9505000"};

QByteArray valueLines(const QByteArrayList &nine)
{
    static const char *const names[] = {"XR", "YR", "ZR", "XG", "YG", "ZG", "XB", "YB", "ZB"};
    QByteArray lines;
    for (int i = 0; i < 9; ++i)
        lines += names[i] + QByteArray(" = ") + nine.at(i) + "\r\n";
    return lines;
}

} // namespace

class tst_ColorReads : public QObject {
    Q_OBJECT
private slots:
    void replyToLines_data();
    void replyToLines();
    void requests_data();
    void requests();
};

// Signs 01 and 02 selected, 02 silent.
void tst_ColorReads::replyToLines_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<BenchSetup>("setup");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("box");

    const QByteArray goesOn = ResultLines::noResponse("02");
    const auto add = [&](const char *name, const char *read, const BenchSetup &setup, const QByteArray &lines) {
        QTest::newRow(name) << QByteArray(read) << setup << from01(lines) + goesOn << QString();
    };
    const auto unrecognizable = [&](const char *name, const char *read, const QByteArray &reply) {
        QTest::newRow(name) << QByteArray(read) << answers(labelOf(rowNamed(read)), reply)
                            << ResultLines::unrecognizable("01", reply) + goesOn << QString();
    };
    const auto noPrefix = [&](const char *name, const char *read, const QByteArray &reply, const char *commandName) {
        QTest::newRow(name) << QByteArray(read) << answers(labelOf(rowNamed(read)), reply)
                            << "Error occurred while sending " + QByteArray(commandName) + " command."
                                   + ResultLines::unrecognizable("01", reply)
                            << unableToDetermine(rowNamed(read).routineName);
    };

    add("correction 0", "correction", holds("C", "0"), "Color Correction: Off\r\n");
    add("correction 1", "correction", holds("C", "1"), "Color Correction: RGB\r\n");
    add("correction 2", "correction", holds("C", "2"), "Color Correction: Red Gamma (for red or amber)\r\n");
    add("correction 7", "correction", holds("C", "7"), "Color Correction: \r\n");
    add("correction after junk", "correction", holds("C", "1", "\x01Z01\x02"), "Color Correction: RGB\r\n");
    unrecognizable("correction of 10", "correction", FakeSign::framedReply("C", "10"));
    noPrefix("correction, a lone ACK", "correction", "\x06", "Color Correction");

    add("table 0", "table", holds("C3", "0"), "Color Table: 44 brightness combo\r\n");
    add("table 1", "table", holds("C3", "1"), "Color Table: 45 brightness combo\r\n");
    add("table 2", "table", holds("C3", "2"), "Color Table: 54 brightness combo\r\n");
    add("table 3", "table", holds("C3", "3"), "Color Table: 55 brightness combo\r\n");
    add("table X", "table", holds("C3", "X"), "Color Table: Custom brightness combo\r\n");
    add("table x", "table", holds("C3", "x"), "Color Table: \r\n");
    unrecognizable("table of 9", "table", FakeSign::framedReply("C3", ""));
    noPrefix("table without its prefix", "table", "EC\x04", "Color Table");

    add("no custom table", "custom", holds("CX", ""), "No Custom Color Table\r\n");
    add("custom table", "custom", holds("CX", values(fullValues)),
        "Custom Color Table: \r\n" + valueLines(fullValues) + "\r\n");
    QByteArrayList uneven = fullValues;
    uneven[0] = "0.41239001";
    uneven[8] = "0.950500";
    QByteArrayList shown = uneven;
    shown[8] += '\x03'; // the ninth value is nine characters, whatever they are
    add("a short ninth value takes the ETX", "custom", holds("CX", values(uneven)),
        "Custom Color Table: \r\n" + valueLines(shown) + "\r\n");
    unrecognizable("custom of 97", "custom", FakeSign::framedReply("CX", values(fullValues).chopped(1)));
    unrecognizable("custom of 99", "custom", FakeSign::framedReply("CX", values(fullValues) + '0'));
    unrecognizable("custom of 10", "custom", FakeSign::framedReply("CX", "0"));
    noPrefix("custom without its prefix", "custom", "ECY\x04", "Custom Color Table");

    QByteArray sevenCommas = values(fullValues);
    sevenCommas[sevenCommas.lastIndexOf(',')] = ';';
    const QByteArray cannotSplit = FakeSign::framedReply("CX", sevenCommas);
    QTest::newRow("custom values that cannot be told apart")
        << QByteArray("custom") << answers("CX", cannotSplit)
        << from01("Error occurred while sending Custom Color Table command.")
               + ResultLines::unrecognizable("01", cannotSplit)
        << unableToDetermine(QStringLiteral("CustomColorTable"));
}

void tst_ColorReads::replyToLines()
{
    QFETCH(QByteArray, read);
    QFETCH(BenchSetup, setup);
    QFETCH(QByteArray, lines);
    QFETCH(QString, box);
    checkTwoSigns(rowNamed(read), setup, lines, box, box.isEmpty(), !box.isEmpty());
}

void tst_ColorReads::requests_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("colour correction") << QByteArray("correction") << QByteArray("FC");
    QTest::newRow("colour table") << QByteArray("table") << QByteArray("FC3");
    QTest::newRow("custom colour table") << QByteArray("custom") << QByteArray("FCX");
}

void tst_ColorReads::requests()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, command);
    checkRequest(rowNamed(read), command);
}

QTEST_GUILESS_MAIN(tst_ColorReads)
#include "tst_ColorReads.moc"
