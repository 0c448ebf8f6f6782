#include "mimicor/display/SimulatorCommandLine.h"

#include <QTest>

using mimicor::display::SimulatorCommandLine;

using Values = QHash<QString, QString>;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<quint32>)

class tst_SimulatorCommandLine : public QObject {
    Q_OBJECT
private slots:
    void keyTable_data();
    void keyTable();
    void numbers_data();
    void numbers();
};

void tst_SimulatorCommandLine::keyTable_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Values>("expected");

    QTest::newRow("communications manager's start")
        << QStringLiteral("-class KTRMimicorWnd -nolink")
        << Values{{QStringLiteral("class"), QStringLiteral("KTRMimicorWnd")}, {QStringLiteral("nolink"), QStringLiteral("TRUE")}};
    QTest::newRow("slash keys") << QStringLiteral("/x 80 /y 16")
                                << Values{{QStringLiteral("x"), QStringLiteral("80")}, {QStringLiteral("y"), QStringLiteral("16")}};
    QTest::newRow("only the word right after a key is its value")
        << QStringLiteral("stray -title Test Sign -x 80")
        << Values{{QStringLiteral("title"), QStringLiteral("Test")}, {QStringLiteral("x"), QStringLiteral("80")}};
    QTest::newRow("key followed by a key is a flag")
        << QStringLiteral("-x -y 16") << Values{{QStringLiteral("x"), QStringLiteral("TRUE")}, {QStringLiteral("y"), QStringLiteral("16")}};
    QTest::newRow("last of a repeated key wins") << QStringLiteral("-x 80 -x 96")
                                                 << Values{{QStringLiteral("x"), QStringLiteral("96")}};
    QTest::newRow("keys match as written") << QStringLiteral("-X 80") << Values{{QStringLiteral("X"), QStringLiteral("80")}};
    QTest::newRow("blanks and tabs") << QStringLiteral("  -m\t\t7F  ") << Values{{QStringLiteral("m"), QStringLiteral("7F")}};
    QTest::newRow("empty") << QString() << Values{};
}

void tst_SimulatorCommandLine::keyTable()
{
    QFETCH(QString, line);
    QFETCH(Values, expected);
    const SimulatorCommandLine parsed = SimulatorCommandLine::parseLine(line);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(parsed.value(it.key()), std::optional<QString>(it.value()));
    for (const QString &absent : {QStringLiteral("stray"), QStringLiteral("Sign"), QStringLiteral("80")})
        QVERIFY(!parsed.contains(absent));
}

void tst_SimulatorCommandLine::numbers_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<std::optional<int>>("x");
    QTest::addColumn<std::optional<quint32>>("m");

    QTest::newRow("decimal and hex") << QStringList{QStringLiteral("-x"), QStringLiteral("80"), QStringLiteral("-m"), QStringLiteral("3fff")}
                                     << std::optional<int>(80) << std::optional<quint32>(0x3FFF);
    QTest::newRow("bare flags count as 0") << QStringList{QStringLiteral("-x"), QStringLiteral("-m")}
                                           << std::optional<int>(0) << std::optional<quint32>(0);
    QTest::newRow("leading digits only") << QStringList{QStringLiteral("-x"), QStringLiteral("80px"), QStringLiteral("-m"), QStringLiteral("1Fz")}
                                         << std::optional<int>(80) << std::optional<quint32>(0x1F);
    QTest::newRow("missing keys") << QStringList{} << std::optional<int>() << std::optional<quint32>();
}

void tst_SimulatorCommandLine::numbers()
{
    QFETCH(QStringList, parameters);
    QFETCH(std::optional<int>, x);
    QFETCH(std::optional<quint32>, m);
    const SimulatorCommandLine parsed = SimulatorCommandLine::parse(parameters);
    QCOMPARE(parsed.decimal(QStringLiteral("x")), x);
    QCOMPARE(parsed.hex(QStringLiteral("m")), m);
}

QTEST_GUILESS_MAIN(tst_SimulatorCommandLine)
#include "tst_SimulatorCommandLine.moc"
