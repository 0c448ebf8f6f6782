#include "ConfigureBench.h"

#include "diagnostics/configure/ConfigureDispatch.h"

using namespace diagnostics;
using platform::Prompter;

class tst_ConfigureDispatch : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void sendRunsTheSelectedCommand();
    void nothingSelected();
    void selectAddressAfterTheRun_data();
    void selectAddressAfterTheRun();
    void networkConnectionFirst();
};

// The options in the order Send tests them, with the routine each runs and its argument.
void tst_ConfigureDispatch::table_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("argument");
    const struct {
        const char *option;
        int index;
        const char *method;
        int argument;
    } rows[] = {
        {"optSetDate", -1, "SetDate", 0},
        {"optSetTime", -1, "SetTime", 0},
        {"optSetDimTime", -1, "SetDimTime", 0},
        {"optTimeFormat", -1, "SetTimeFormat", 0},
        {"optChangeAdrs", -1, "ChangeAddress", 0},
        {"optSetIp", -1, "SetIP", 0},
        {"optSetMAC", -1, "SetMAC", 0},
        {"optSetTcpPort", -1, "SetPORT", 0},
        {"optSetUdpPort", -1, "SetPORT", -1},
        {"optSetUnit", 0, "SetUnit", 0},
        {"optSetDimLevel", 0, "SetDimLevel", 0},
        {"optSetTempOffset", 0, "SetTempOffset", 0},
        {"optHelioxTempOffset", 0, "HelioxTempOffset", 0},
        {"optSetUnit", 1, "SetUnit", 1},
        {"optSetDimLevel", 1, "SetDimLevel", 1},
        {"optSetTempOffset", 1, "SetTempOffset", 1},
        {"optHelioxTempOffset", 1, "HelioxTempOffset", 1},
        {"optClearRunFileTime", 1, "ClearFileRunTime", 0},
        {"optClearFlash", 0, "ClearFlash", 0},
        {"optLightSensorReset", 0, "LightSensorReset", 0},
        {"optSetLightAdrs", 0, "SetLightSensorAddress", 0},
        {"optIdleMode", 0, "SetIdleMode", 0},
        {"optSetColorCorrection", 0, "SetColorCorrection", 0},
        {"optSetColorTable", 0, "SetColorTable", 0},
        {"optSetCustomColorTable", 0, "SetCustomColorTable", 0},
        {"optSetUnitType", 0, "SetUnitType", 0},
        {"optSetUnit", 2, "SetUnit", 2},
        {"optSetDimLevel", 2, "SetDimLevel", 2},
        {"optSetTempOffset", 2, "SetTempOffset", 2},
        {"optHelioxTempOffset", 2, "HelioxTempOffset", 2},
        {"optClearRunFileTime", 2, "ClearFileRunTime", 0},
        {"optClearFlash", 1, "ClearFlash", 0},
        {"optLightSensorReset", 1, "LightSensorReset", 0},
        {"optSetLightAdrs", 1, "SetLightSensorAddress", 1},
        {"optSetUnitType", 1, "SetUnitType", 1},
        {"optIdleMode", 1, "SetIdleMode", 1},
        {"optSetColorCorrection", 1, "SetColorCorrection", 1},
        {"optSS_SN", -1, "SetSerialNumber", 0},
    };
    int order = 0;
    for (const auto &row : rows)
        QTest::addRow("%02d %s", ++order, qPrintable(ControlName(row.option, row.index)))
            << ControlName(row.option, row.index) << QString::fromLatin1(row.method) << row.argument;
}

void tst_ConfigureDispatch::table()
{
    QFETCH(QString, option);
    QFETCH(QString, method);
    QFETCH(int, argument);
    const int order = QString::fromLatin1(QTest::currentDataTag()).left(2).toInt();
    const QList<ConfigureCommand> &commands = ConfigureCommands();
    QCOMPARE(commands.size(), 38);
    const ConfigureCommand &command = commands[order - 1];
    QCOMPARE(command.option, option);
    QCOMPARE(command.method, method);
    QCOMPARE(command.argument, argument);
}

// The first selected option in table order is the one run.
void tst_ConfigureDispatch::sendRunsTheSelectedCommand()
{
    ConfigureBench b;
    ResultsBox main;
    main.append("old lines");
    b.context.mainResults = &main;
    b.controls.selected = {ControlName("optSetColorCorrection", 1), ControlName("optTimeFormat")};
    b.globals.gCancelFlag = true;
    b.globals.gComPortError = true;
    ConfigureSend(b.context, b.controls);

    QCOMPARE(b.bench.services.prompter.messages.last().text, QStringLiteral("Please select a time format."));
    QVERIFY(b.status().isEmpty());
    QVERIFY(main.text().isEmpty());
    QVERIFY(!b.globals.gCancelFlag);
    QVERIFY(!b.globals.gComPortError);
    QCOMPARE(b.controls.sendAndClose, (QList<bool>{false, true}));
    QCOMPARE(b.controls.selectAddress, (QList<bool>{false, true}));

}

void tst_ConfigureDispatch::nothingSelected()
{
    ConfigureBench b;
    ConfigureSend(b.context, b.controls);
    const auto &shown = b.bench.services.prompter.messages;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("You do not have any configure commands selected."));
    QCOMPARE(shown.first().icon, Prompter::Icon::Information);
    QVERIFY(b.status().isEmpty());
    QCOMPARE(b.controls.sendAndClose.last(), true);
    QCOMPARE(b.controls.selectAddress.last(), true);
}

// The two commands that name their own sign leave Select Address disabled after their run.
void tst_ConfigureDispatch::selectAddressAfterTheRun_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Change Sign Address") << ControlName("optChangeAdrs") << false;
    QTest::newRow("light sensor address, tab 3") << ControlName("optSetLightAdrs", 0) << false;
    QTest::newRow("light sensor address, tab 5") << ControlName("optSetLightAdrs", 1) << false;
    QTest::newRow("light sensor reset") << ControlName("optLightSensorReset", 1) << true;
}

void tst_ConfigureDispatch::selectAddressAfterTheRun()
{
    QFETCH(QString, option);
    QFETCH(bool, enabled);
    ConfigureBench b;
    b.controls.select(option);
    // A command the run does not reach: the options as they stand at the end decide.
    b.controls.choose(ControlName("cboCrntAdrsFirstDigit"), -1, QString());
    ConfigureSend(b.context, b.controls);
    QCOMPARE(b.controls.selectAddress.last(), enabled);
    QCOMPARE(b.controls.sendAndClose.last(), true);
}

// With TCP/IP chosen Send tries the connection first; the command then reports it missing.
void tst_ConfigureDispatch::networkConnectionFirst()
{
    ConfigureBench b;
    b.bench.link.chooseTCPIP();
    b.globals.gIPAddress = QStringLiteral("127.0.0.1");
    b.globals.gPort = QStringLiteral("1"); // nobody listens
    b.bench.selectAll();
    b.controls.select(ControlName("optTimeFormat"));
    b.controls.choose(ControlName("cboTimeFormat"), 2, QStringLiteral("24-hour (true military)"));
    ConfigureSend(b.context, b.controls);

    const auto &shown = b.bench.services.prompter.messages;
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown.first().text, QStringLiteral("A TCPIP connection could not be made."));
    QCOMPARE(shown.last().text, QStringLiteral("You do not have a TCPIP connection."));
    QCOMPARE(b.status(), ConfigureBench::transcript("Set Time Format", {"No TCPIP connection"}));
}

QTEST_MAIN(tst_ConfigureDispatch)
#include "tst_ConfigureDispatch.moc"
