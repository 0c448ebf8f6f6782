#include "venuebook/devices/DeviceSetupDialog.h"

#include "suite/profile/VenuebookProfile.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/venuebook/devices/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using device_input::clickBox;
using device_input::retype;
using fixtures::control;
using platform::Prompter;
using suite::profile::ConnectionDevice;
using suite::profile::VenuebookProfile;
using venuebook::devices::DeviceSetupDialog;
using namespace Qt::StringLiterals;

namespace {

const QString CarrierRequired = u"A modem, wireless connection device requires a carrier phone number."_s;
const QString CapCodeWarning = u"If you do not include  [CAP CODE] in your Pager Header or your Pager Trailer, it is "
                               u"unlikely that you pager will work! "_s;

// The fields the enabling rule turns on and off.
const QStringList Fields{u"portList"_s,    u"dataFormatList"_s, u"baudRateList"_s,      u"modemBox"_s,
                         u"wirelessBox"_s, u"tcpipBox"_s,       u"dialPrefix"_s,        u"modemInitString"_s,
                         u"pagerHeader"_s, u"pagerTrailer"_s,   u"carrierPhoneNumber"_s, u"packetSize"_s,
                         u"packetDelay"_s, u"ipPort"_s};

// A device of the kinds given as letters: M modem, W wireless, T TCP/IP.
ConnectionDevice ofKinds(const QString &kinds)
{
    ConnectionDevice device;
    device.port = u"COM1"_s;
    device.baudRate = u"9600"_s;
    device.dataFormat = u"7E2"_s;
    device.modem = kinds.contains(u'M');
    device.wireless = kinds.contains(u'W');
    device.tcpip = kinds.contains(u'T');
    return device;
}

QCheckBox *box(const DeviceSetupDialog &dialog, QChar kind)
{
    return control<QCheckBox>(dialog, kind == u'M' ? "modemBox" : kind == u'W' ? "wirelessBox" : "tcpipBox");
}

} // namespace

class tst_DeviceSetupDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheListsAndCaption();
    void enablingRule_data();
    void enablingRule();
    void opensWithStoredValues_data();
    void opensWithStoredValues();
    void okCheck_data();
    void okCheck();
    void storesAnyInteger();

private:
    fixtures::TestFolders m_folders;
};

void tst_DeviceSetupDialog::showsTheListsAndCaption()
{
    fixtures::ScriptedPrompter prompter;
    DeviceSetupDialog dialog(u"Pager One"_s, ofKinds({}), prompter);
    QCOMPARE(dialog.windowTitle(), u"Pager One"_s);
    const auto entries = [&](const char *name) {
        auto *list = control<QComboBox>(dialog, name);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    };
    QCOMPARE(entries("portList"),
             (QStringList{u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s}));
    QCOMPARE(entries("dataFormatList"), (QStringList{u"7E2"_s, u"8N1"_s}));
    QCOMPARE(entries("baudRateList"),
             (QStringList{u"300"_s, u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s, u"38400"_s}));
    QCOMPARE(control<QLabel>(dialog, "carrierPhoneLabel")->text(), u"Carrier Phone #:"_s);
}

void tst_DeviceSetupDialog::enablingRule_data()
{
    QTest::addColumn<QString>("stored"); // the kinds the device opens with
    QTest::addColumn<QString>("clicks"); // the boxes then clicked, in order
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<bool>("carrierShown");

    const QStringList lists{u"portList"_s, u"dataFormatList"_s, u"baudRateList"_s};
    const QStringList serial = lists + QStringList{u"modemBox"_s, u"wirelessBox"_s, u"tcpipBox"_s};
    const QStringList modem = lists + QStringList{u"modemBox"_s, u"dialPrefix"_s, u"modemInitString"_s};
    const QStringList pager{u"pagerHeader"_s, u"pagerTrailer"_s, u"packetSize"_s, u"packetDelay"_s};
    const QStringList wireless = lists + QStringList{u"wirelessBox"_s} + pager;
    const QStringList tcpip{u"tcpipBox"_s, u"ipPort"_s};
    const QStringList both = lists + QStringList{u"dialPrefix"_s, u"modemInitString"_s, u"carrierPhoneNumber"_s}
                             + pager;

    QTest::newRow("serial") << "" << "" << serial << false;
    QTest::newRow("modem") << "M" << "" << modem << false;
    QTest::newRow("wireless") << "W" << "" << wireless << false;
    QTest::newRow("TCP/IP") << "T" << "" << tcpip << false;
    QTest::newRow("modem and wireless, from drivers.ini") << "MW" << "" << both << true;
    QTest::newRow("Modem ticked") << "" << "M" << modem << false;
    QTest::newRow("Wireless ticked") << "" << "W" << wireless << false;
    QTest::newRow("TCP/IP ticked") << "" << "T" << tcpip << false;
    QTest::newRow("Modem cleared") << "M" << "M" << serial << false;
    QTest::newRow("Wireless cleared") << "W" << "W" << serial << false;
    QTest::newRow("TCP/IP cleared") << "T" << "T" << serial << false;
    QTest::newRow("a modem locks out the others") << "" << "MWT" << modem << false;
    QTest::newRow("TCP/IP locks out the others") << "" << "TMW" << tcpip << false;
    QTest::newRow("one kind after another") << "" << "WWT" << tcpip << false;
    QTest::newRow("modem and wireless stays so") << "MW" << "MWT" << both << true;
}

void tst_DeviceSetupDialog::enablingRule()
{
    QFETCH(QString, stored);
    QFETCH(QString, clicks);
    QFETCH(QStringList, enabled);
    QFETCH(bool, carrierShown);

    fixtures::ScriptedPrompter prompter;
    DeviceSetupDialog dialog(u"Device"_s, ofKinds(stored), prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QChar kind : clicks)
        clickBox(box(dialog, kind));

    QStringList found;
    for (const QString &name : Fields) {
        if (control<QWidget>(dialog, name)->isEnabled())
            found.append(name);
    }
    found.sort();
    enabled.sort();
    QCOMPARE(found, enabled);
    QCOMPARE(control<QWidget>(dialog, "carrierPhoneNumber")->isVisible(), carrierShown);
    QCOMPARE(control<QWidget>(dialog, "carrierPhoneLabel")->isVisible(), carrierShown);
    // The boxes keep what the clicks made of them.
    const ConnectionDevice values = dialog.values();
    for (const auto &[kind, on] : {std::pair{u'M', values.modem}, {u'W', values.wireless}, {u'T', values.tcpip}})
        QCOMPARE(box(dialog, kind)->isChecked(), on);
    QVERIFY(prompter.messages.isEmpty());
}

void tst_DeviceSetupDialog::opensWithStoredValues_data()
{
    QTest::addColumn<QByteArray>("section"); // the lines of the device's section
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<QString>("dataFormat");

    QTest::newRow("stored entries") << QByteArray("Port=COM3\r\nBaud Rate=38400\r\nData Format=8N1\r\n") << "COM3"
                                    << "38400" << "8N1";
    QTest::newRow("the first entry the value begins, without case")
        << QByteArray("Port=lpt\r\nBaud Rate=3\r\nData Format=8n\r\n") << "LPT1" << "300" << "8N1";
    QTest::newRow("values no entry begins with select nothing")
        << QByteArray("Port=COM5\r\nBaud Rate=19200\r\nData Format=8E1\r\n") << "" << "" << "";
    QTest::newRow("missing keys select nothing") << QByteArray("Modem=0\r\n") << "" << "" << "";
}

void tst_DeviceSetupDialog::opensWithStoredValues()
{
    QFETCH(QByteArray, section);
    QFETCH(QString, port);
    QFETCH(QString, baudRate);
    QFETCH(QString, dataFormat);

    VenuebookProfile profile = VenuebookProfile::inWindowsFolder();
    QFile file(profile.path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Devices]\r\nDevice1=Pager\r\n[Pager]\r\n" + section
               + "Wireless=1\r\nPager Header=\\002[CAP CODE]\r\nPacketSize=80\r\nPacketDelay=-3\r\n");
    file.close();

    fixtures::ScriptedPrompter prompter;
    DeviceSetupDialog dialog(u"Pager"_s, profile.read().setupValues(u"Pager"_s), prompter);
    const auto shown = [&](const char *name) {
        auto *list = control<QComboBox>(dialog, name);
        return list->currentIndex() < 0 ? QString() : list->currentText();
    };
    QCOMPARE(shown("portList"), port);
    QCOMPARE(shown("baudRateList"), baudRate);
    QCOMPARE(shown("dataFormatList"), dataFormat);
    QVERIFY(box(dialog, u'W')->isChecked());
    QVERIFY(!box(dialog, u'M')->isChecked());
    QCOMPARE(control<QLineEdit>(dialog, "pagerHeader")->text(), u"\\002[CAP CODE]"_s);
    QCOMPARE(control<QSpinBox>(dialog, "packetSize")->value(), 80);
    QCOMPARE(control<QSpinBox>(dialog, "packetDelay")->value(), -3);
    QCOMPARE(control<QSpinBox>(dialog, "ipPort")->value(), 3001);

    // What OK gives back is what the lists show: nothing where nothing is selected.
    control<QPushButton>(dialog, "okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.values().port, port);
    QCOMPARE(dialog.values().baudRate, baudRate);
    QCOMPARE(dialog.values().dataFormat, dataFormat);
}

void tst_DeviceSetupDialog::okCheck_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("trailer");
    QTest::addColumn<QString>("carrierPhone");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("closes");

    QTest::newRow("modem and wireless without carrier phone") << "MW" << "[CAP CODE]" << "" << "" << CarrierRequired
                                                              << false;
    QTest::newRow("modem and wireless with carrier phone") << "MW" << "" << "" << "5551234" << "" << true;
    QTest::newRow("pager without the CAP code: warned, closes") << "W" << "\\002" << "\\003" << "" << CapCodeWarning
                                                                << true;
    QTest::newRow("CAP code in the header, lower case") << "W" << "[cap code]" << "" << "" << "" << true;
    QTest::newRow("CAP code in the trailer") << "W" << "" << "x[CAP CODE]" << "" << "" << true;
    QTest::newRow("serial") << "" << "" << "" << "" << "" << true;
}

void tst_DeviceSetupDialog::okCheck()
{
    QFETCH(QString, kinds);
    QFETCH(QString, header);
    QFETCH(QString, trailer);
    QFETCH(QString, carrierPhone);
    QFETCH(QString, message);
    QFETCH(bool, closes);

    fixtures::ScriptedPrompter prompter;
    DeviceSetupDialog dialog(u"Device"_s, ofKinds(kinds), prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const auto &[name, text] : {std::pair{"pagerHeader", header}, {"pagerTrailer", trailer},
                                     {"carrierPhoneNumber", carrierPhone}}) {
        auto *field = control<QLineEdit>(dialog, name);
        if (field->isEnabled())
            QTest::keyClicks(field, text);
    }
    control<QPushButton>(dialog, "okButton")->click();

    QCOMPARE(prompter.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(prompter.messages[0].text, message);
        QCOMPARE(prompter.messages[0].icon, Prompter::Icon::Exclamation);
    }
    QCOMPARE(dialog.isVisible(), !closes);
    if (closes)
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_DeviceSetupDialog::storesAnyInteger()
{
    fixtures::ScriptedPrompter prompter;
    DeviceSetupDialog dialog(u"Device"_s, ofKinds(u"W"_s), prompter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    retype(control<QSpinBox>(dialog, "packetSize"), u"-2147483648"_s);
    retype(control<QSpinBox>(dialog, "packetDelay"), u"0"_s);
    retype(control<QLineEdit>(dialog, "pagerHeader"), u"[CAP CODE]"_s);
    clickBox(box(dialog, u'W'));
    clickBox(box(dialog, u'T'));
    retype(control<QSpinBox>(dialog, "ipPort"), u"2147483647"_s);
    clickBox(box(dialog, u'T'));
    clickBox(box(dialog, u'W'));
    control<QPushButton>(dialog, "okButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ConnectionDevice values = dialog.values();
    QCOMPARE(values.packetSize, std::numeric_limits<int>::min());
    QCOMPARE(values.packetDelay, 0);
    QCOMPARE(values.ipPort, std::numeric_limits<int>::max());
    QCOMPARE(values.pagerHeader, u"[CAP CODE]"_s);
}

QTEST_MAIN(tst_DeviceSetupDialog)
#include "tst_DeviceSetupDialog.moc"
