#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/SignLink.h"
#include "diagnostics/forms/link/frmModemSettings.h"
#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include "tests/fixtures/Controls.h"

#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmModemSettings;

namespace {

namespace store = diagnostics::settings;

// Two modem devices, listed in that order though not in alphabetical order, and a serial port.
struct Bench {
    LinkTestServices services;
    SignLink &link = services.context.link;
    Globals &globals = services.globals;
    int buttonResets = 0;

    Bench()
    {
        mapToDevice(QStringLiteral("Office modem"), true);
        mapToDevice(QStringLiteral("Bench modem"), true);
        mapToDevice(QStringLiteral("COM2"), false);
    }

    void mapToDevice(const QString &name, bool modem)
    {
        const QString path = QDir(services.folders.install()).filePath(QString(name).remove(u' '));
        QDir().mkpath(services.folders.install());
        QFile device(path);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY(modem ? fixtures::mapModem(name, path) : fixtures::mapComPort(2, path));
    }

    std::unique_ptr<frmModemSettings> window()
    {
        auto form = std::make_unique<frmModemSettings>(services.context, [this] { ++buttonResets; });
        form->show();
        return form;
    }

    void store(const QString &key, const QString &value)
    {
        store::Write(services.settings, store::section::Communication, key, value);
    }
    QString stored(const QString &key) { return store::Read(services.settings, store::section::Communication, key); }
};

using fixtures::control;

// The names in a device box, leaving out modems the machine itself reports (by their path).
QStringList listed(QComboBox *box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i) {
        if (!box->itemText(i).startsWith(u'/'))
            names.append(box->itemText(i));
    }
    return names;
}

} // namespace

class tst_frmModemSettings : public QObject {
    Q_OBJECT
private slots:
    void storesOnOkOnly_data();
    void storesOnOkOnly();
    void loadsStoredValues_data();
    void loadsStoredValues();
    void okResetsTheModemDisplayWhenNoLineIsUp_data();
    void okResetsTheModemDisplayWhenNoLineIsUp();
};

void tst_frmModemSettings::storesOnOkOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << QStringLiteral("cmdOK");
    QTest::newRow("Cancel") << QStringLiteral("cmdCancel");
}

void tst_frmModemSettings::storesOnOkOnly()
{
    QFETCH(QString, button);
    Bench bench;
    const auto window = bench.window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Transmitting Modem Setup"));
    control<QComboBox>(*window, "cboComPort")->setCurrentText(QStringLiteral("Bench modem"));
    control<QComboBox>(*window, "cboBaudRate")->setCurrentText(QStringLiteral("19200"));
    control<QComboBox>(*window, "cboDataFormat")->setCurrentText(QStringLiteral("7,E,2"));
    QTest::keyClicks(control<QLineEdit>(*window, "txtDialingPrefix"), QStringLiteral("9,"));
    QTest::keyClicks(control<QLineEdit>(*window, "txtInitString"), QStringLiteral("ATX3DT"));
    QTest::keyClicks(control<QLineEdit>(*window, "txtPhoneNumber"), QStringLiteral("5551234"));
    window->findChild<QPushButton *>(button)->click();

    QVERIFY(!window->isVisible());
    const bool ok = button == QStringLiteral("cmdOK");
    const QList<std::pair<QString, QString>> expected{
        {store::key::ModemComPort, QStringLiteral("Bench modem")}, {store::key::ModemBaudRate, QStringLiteral("19200")},
        {store::key::ModemDataFormat, QStringLiteral("E,7,2")},    {store::key::DialPrefix, QStringLiteral("9,")},
        {store::key::InitString, QStringLiteral("ATX3DT")},         {store::key::PhoneNumber, QStringLiteral("5551234")}};
    for (const auto &[key, value] : expected)
        QCOMPARE(bench.stored(key), ok ? value : QString());
    const Globals &globals = bench.globals;
    const QStringList variables{globals.gModemComPort, globals.gBaudRate,  globals.gDataFormat,
                                globals.gDialPrefix,   globals.gInitString, globals.gPhoneNumber};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(variables[i], ok ? expected[i].second : QString());
}

void tst_frmModemSettings::loadsStoredValues_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("dataFormat");
    QTest::addColumn<QString>("text"); // for the number, the initialisation string and the prefix
    QTest::addColumn<QString>("shownDevice");
    QTest::addColumn<QString>("shownBaudRate");
    QTest::addColumn<int>("formatPosition");
    QTest::addColumn<QString>("formatStoredOnOk");
    QTest::newRow("stored values") << QStringLiteral("Bench modem") << QStringLiteral("2400") << QStringLiteral("E,7,2")
                                   << QStringLiteral("ATZ") << QStringLiteral("Bench modem") << QStringLiteral("2400")
                                   << 0 << QStringLiteral("E,7,2");
    QTest::newRow("nothing stored") << QString() << QString() << QString() << QString()
                                    << QStringLiteral("Office modem") << QStringLiteral("9600") << 1
                                    << QStringLiteral("N,8,1");
    QTest::newRow("format of the serial dialog") << QStringLiteral("Office modem") << QStringLiteral("38400")
                                                 << QStringLiteral("8,N,1") << QString()
                                                 << QStringLiteral("Office modem") << QStringLiteral("38400") << -1
                                                 << QStringLiteral("N,8,1");
    QTest::newRow("device not listed, rate not offered")
        << QStringLiteral("/dev/ttyACM7") << QStringLiteral("57600") << QStringLiteral("N,8,1") << QString()
        << QStringLiteral("/dev/ttyACM7") << QString() << 1 << QStringLiteral("N,8,1");
}

void tst_frmModemSettings::loadsStoredValues()
{
    QFETCH(QString, device);
    QFETCH(QString, baudRate);
    QFETCH(QString, dataFormat);
    QFETCH(QString, text);
    QFETCH(QString, shownDevice);
    QFETCH(QString, shownBaudRate);
    QFETCH(int, formatPosition);
    QFETCH(QString, formatStoredOnOk);
    Bench bench;
    bench.store(store::key::ModemComPort, device);
    bench.store(store::key::ModemBaudRate, baudRate);
    bench.store(store::key::ModemDataFormat, dataFormat);
    for (const QString &key : {store::key::PhoneNumber, store::key::InitString, store::key::DialPrefix})
        bench.store(key, text);
    const auto window = bench.window();

    auto *devices = control<QComboBox>(*window, "cboComPort");
    QCOMPARE(listed(devices), QStringList({QStringLiteral("Office modem"), QStringLiteral("Bench modem")}));
    QCOMPARE(devices->currentText(), shownDevice);
    QCOMPARE(control<QComboBox>(*window, "cboBaudRate")->currentText(), shownBaudRate);
    QCOMPARE(control<QComboBox>(*window, "cboDataFormat")->currentIndex(), formatPosition);
    for (const char *box : {"txtPhoneNumber", "txtInitString", "txtDialingPrefix"})
        QCOMPARE(control<QLineEdit>(*window, box)->text(), text);

    control<QPushButton>(*window, "cmdOK")->click();
    QCOMPARE(bench.stored(store::key::ModemDataFormat), formatStoredOnOk);
    QCOMPARE(bench.globals.gDataFormat, formatStoredOnOk);
}

void tst_frmModemSettings::okResetsTheModemDisplayWhenNoLineIsUp_data()
{
    QTest::addColumn<bool>("lineUp");
    QTest::newRow("line dropped") << false;
    QTest::newRow("line up") << true;
}

void tst_frmModemSettings::okResetsTheModemDisplayWhenNoLineIsUp()
{
    QFETCH(bool, lineUp);
    Bench bench;
    fixtures::FakeSign sign(&bench.services.clock);
    fixtures::FakeModem modem(&sign);
    SerialLineClosedFirst closeFirst{bench.link.SaxComm1()};
    QVERIFY(modem.start());
    if (lineUp) {
        platform::SerialControl &port = bench.link.SaxComm1();
        port.setPortName(modem.path());
        port.setDial(QStringLiteral("5551234"));
        port.setPortOpen(true);
        QVERIFY(port.isDialled());
    }
    bench.link.setModemStatus(QStringLiteral("Modem Connected"));
    bench.globals.gModemConnected = true;

    const auto window = bench.window();
    control<QPushButton>(*window, "cmdOK")->click();

    QCOMPARE(bench.link.modemStatus(), lineUp ? QStringLiteral("Modem Connected") : QStringLiteral("Modem Disconnected"));
    QCOMPARE(bench.globals.gModemConnected, lineUp);
    QCOMPARE(bench.buttonResets, lineUp ? 0 : 1);
    QCOMPARE(bench.link.SaxComm1().portOpen(), lineUp);
    QCOMPARE(modem.hangUps(), 0);
}

QTEST_MAIN(tst_frmModemSettings)
#include "tst_frmModemSettings.moc"
