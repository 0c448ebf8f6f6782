#include "tests/diagnostics/link/ClockRunner.h"
#include "tests/diagnostics/link/DialledModem.h"
#include "tests/diagnostics/link/LinkTestServices.h"

#include "diagnostics/forms/actions/frmLEDLampTest.h"

#include "diagnostics/link/AddressSelection.h"
#include "diagnostics/actions/LampTestPackets.h"
#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"
#include "diagnostics/link/FunctionsTransport.h"
#include "diagnostics/link/SignLink.h"

#include "tests/fixtures/FakeModem.h"
#include "tests/fixtures/FakeSign.h"
#include "tests/fixtures/PortMapping.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "tests/fixtures/Controls.h"

#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmLEDLampTest;
using fixtures::FakeSign;
using platform::Prompter;
namespace key = settings::key;
namespace section = settings::section;

namespace {

const QString viewing = QStringLiteral("When you are done viewing the LED Lamp Test click OK to remove the picture from "
                                       "the display.");

enum class Route { Serial, Tcp, Modem };

// The program's context with the main window's results box and buttons, and a fake sign;
// All Addresses chosen.
struct Bench {
    LinkTestServices services;
    DiagnosticsContext &context = services.context;
    Globals &globals = services.globals;
    SignLink &link = services.context.link;
    FakeSign sign{&services.clock};
    int &mainButtonsEnabled = services.mainButtons.enabled;
    std::unique_ptr<fixtures::FakeModem> modem;
    SerialLineClosedFirst closeFirst{services.context.link.SaxComm1()};

    Bench()
    {
        StartDailyLog(context);
        globals.gSignTypeCode = "Z";
        context.addresses = AddressSelection{};
    }

    void use(Route route, const QString &device = {})
    {
        switch (route) {
        case Route::Serial: {
            QString path = device;
            if (path.isEmpty()) {
                QVERIFY(sign.startPty());
                path = sign.ptyPath();
            }
            QVERIFY(fixtures::mapComPort(3, path));
            link.chooseSerial();
            globals.gSerialComPort = QStringLiteral("COM3");
            globals.gBaudRate = QStringLiteral("9600");
            globals.gDataFormat = QStringLiteral("N,8,1");
            break;
        }
        case Route::Tcp:
            QVERIFY(sign.startTcp());
            link.chooseTCPIP();
            globals.gIPAddress = QStringLiteral("127.0.0.1");
            globals.gPort = QString::number(sign.tcpPort());
            // As the main window does before it opens the lamp test.
            link.MakeTcpipConnection();
            QVERIFY(link.IsEtherConnected());
            break;
        case Route::Modem:
            dialFakeModem(modem, sign, services.context);
            break;
        }
    }
    void selectAddresses(const QByteArray &list)
    {
        context.addresses = AddressSelection{list.isEmpty(), list};
        globals.gNumberOfAdrs = qint16(list.count(','));
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto &shown : services.prompter.messages)
            texts.append(shown.text);
        return texts;
    }
    QString stored(const QString &name) { return settings::Read(services.settings, section::AppSettings, name); }
};

// The controls of the window, found as a test finds them.
struct Window {
    frmLEDLampTest dialog;
    explicit Window(DiagnosticsContext &context) : dialog(context) {}
    template <typename T>
    T *find(const char *name) const
    {
        return fixtures::control<T>(dialog, name);
    }
    QRadioButton *optAllSigns = find<QRadioButton>("optAllSigns");
    QRadioButton *opt7100 = find<QRadioButton>("opt7100");
    QRadioButton *opt8300 = find<QRadioButton>("opt8300");
    QGroupBox *fraColor = find<QGroupBox>("fraColor");
    QRadioButton *optRed = find<QRadioButton>("optRed");
    QRadioButton *optGreen = find<QRadioButton>("optGreen");
    QRadioButton *optAmber = find<QRadioButton>("optAmber");
    QGroupBox *fraColorRGB = find<QGroupBox>("fraColorRGB");
    QLineEdit *txRed = find<QLineEdit>("txRed");
    QLineEdit *txGreen = find<QLineEdit>("txGreen");
    QLineEdit *txBlue = find<QLineEdit>("txBlue");
    QComboBox *cmbColorPresets = find<QComboBox>("cmbColorPresets");
    QLineEdit *txtRows = find<QLineEdit>("txtRows");
    QLineEdit *txtColumns = find<QLineEdit>("txtColumns");
    QPushButton *cmdSelectAddress = find<QPushButton>("cmdSelectAddress");
    QPushButton *cmdSend = find<QPushButton>("cmdSend");
    QPushButton *cmdStop = find<QPushButton>("cmdStop");
    QPushButton *cmdExit = find<QPushButton>("cmdExit");

    QRadioButton *type(LampTestSignType type) const
    {
        return type == LampTestSignType::AllSigns ? optAllSigns
            : type == LampTestSignType::Type7100  ? opt7100
            : type == LampTestSignType::Type8300  ? opt8300
                                                  : nullptr;
    }
    QRadioButton *colour(LampTestColour colour) const
    {
        return colour == LampTestColour::Red     ? optRed
            : colour == LampTestColour::Green    ? optGreen
            : colour == LampTestColour::Amber    ? optAmber
                                                 : nullptr;
    }
    QList<bool> types() const { return {optAllSigns->isChecked(), opt7100->isChecked(), opt8300->isChecked()}; }
    QList<bool> colours() const { return {optRed->isChecked(), optGreen->isChecked(), optAmber->isChecked()}; }
    QStringList rgb() const { return {txRed->text(), txGreen->text(), txBlue->text()}; }
    QList<bool> buttons() const
    {
        return {cmdSelectAddress->isEnabled(), cmdSend->isEnabled(), cmdStop->isEnabled(), cmdExit->isEnabled()};
    }
    static void retype(QLineEdit *box, const QString &text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    void fill(LampTestSignType signType, LampTestColour signColour, const QString &rows, const QString &columns,
              const QStringList &components = {})
    {
        dialog.show();
        if (QRadioButton *option = type(signType))
            option->click();
        if (QRadioButton *option = colour(signColour))
            option->click();
        retype(txtRows, rows);
        retype(txtColumns, columns);
        if (!components.isEmpty()) {
            retype(txRed, components[0]);
            retype(txGreen, components[1]);
            retype(txBlue, components[2]);
        }
    }
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(diagnostics::LampTestSignType)
Q_DECLARE_METATYPE(diagnostics::LampTestColour)

class tst_frmLEDLampTest : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void signTypeSetsTheColourControls_data();
    void signTypeSetsTheColourControls();
    void presets_data();
    void presets();
    void sizeBoxesTakeDigitsOnly();
    void loadsTheSettings_data();
    void loadsTheSettings();
    void refusesBadInput_data();
    void refusesBadInput();
    void sendsTheTest_data();
    void sendsTheTest();
    void stopDuringThePause_data();
    void stopDuringThePause();
    void linkTroubleEndsTheRun_data();
    void linkTroubleEndsTheRun();
};

void tst_frmLEDLampTest::layout()
{
    Bench bench;
    bench.globals.gCancelFlag = true;
    bench.globals.gComPortError = true;
    Window w{bench.context};
    QCOMPARE(w.dialog.windowTitle(), QStringLiteral("LED Lamp Test"));
    QVERIFY(w.dialog.windowFlags() & Qt::Tool);
    QVERIFY(w.dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w.find<QGroupBox>("fraSignType")->title(), QStringLiteral("Sign Type:"));
    QCOMPARE((QStringList{w.optAllSigns->text(), w.opt7100->text(), w.opt8300->text()}),
             (QStringList{u"All Signs (select color below)"_qs, u"7100/7300/8100/Wexmoor"_qs,
                          u"8300 (or other Tarsel 3.0 RGB)"_qs}));
    QCOMPARE(w.fraColor->title(), QStringLiteral("Color:"));
    QCOMPARE((QStringList{w.optRed->text(), w.optGreen->text(), w.optAmber->text()}),
             (QStringList{u"&Red"_qs, u"&Green"_qs, u"&Amber"_qs}));
    QCOMPARE(w.fraColorRGB->title(), QStringLiteral("RGB Color: (0-255)"));
    QStringList presets;
    for (int k = 0; k < w.cmbColorPresets->count(); ++k)
        presets << w.cmbColorPresets->itemText(k);
    QCOMPARE(presets, (QStringList{u"Red"_qs, u"Green"_qs, u"Blue"_qs, u"White"_qs, u"Cyan"_qs, u"Magenta"_qs,
                                   u"Yellow"_qs, u"Black"_qs}));
    QVERIFY(!w.cmbColorPresets->isEditable());
    QCOMPARE(w.find<QGroupBox>("fraSignSize")->title(), QStringLiteral("Sign Size:"));
    QCOMPARE((QStringList{w.cmdSelectAddress->text(), w.cmdSend->text(), w.cmdStop->text(), w.cmdExit->text()}),
             (QStringList{u"Select &Address"_qs, u"&Send"_qs, u"S&top"_qs, u"&Exit"_qs}));

    // As loaded with nothing stored: no type, the colour frame disabled, the RGB frame shown
    // with preset White, the size at its defaults, the flags clear.
    QCOMPARE(w.types(), (QList<bool>{false, false, false}));
    QVERIFY(!w.fraColor->isEnabled());
    QVERIFY(!w.fraColorRGB->isHidden());
    QCOMPARE(w.cmbColorPresets->currentText(), QStringLiteral("White"));
    QCOMPARE(w.rgb(), (QStringList{u"128"_qs, u"128"_qs, u"128"_qs}));
    QCOMPARE(w.txtRows->text(), QStringLiteral("24"));
    QCOMPARE(w.txtColumns->text(), QStringLiteral("120"));
    QCOMPARE(w.buttons(), (QList<bool>{true, true, true, true}));
    QVERIFY(!bench.globals.gCancelFlag);
    QVERIFY(!bench.globals.gComPortError);

    // Select Address shows the address dialog; Exit closes and gives the main window its buttons.
    int addressDialogs = 0;
    frmLEDLampTest withHook(bench.context, nullptr, [&] { ++addressDialogs; });
    withHook.findChild<QPushButton *>(u"cmdSelectAddress"_qs)->click();
    QCOMPARE(addressDialogs, 1);
    w.dialog.show();
    w.cmdExit->click();
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmLEDLampTest::signTypeSetsTheColourControls_data()
{
    QTest::addColumn<LampTestSignType>("type");
    QTest::addColumn<bool>("colourEnabled");
    QTest::addColumn<bool>("rgbShown");
    QTest::newRow("all signs") << LampTestSignType::AllSigns << true << false;
    QTest::newRow("7100") << LampTestSignType::Type7100 << false << false;
    QTest::newRow("8300") << LampTestSignType::Type8300 << false << true;
}

void tst_frmLEDLampTest::signTypeSetsTheColourControls()
{
    QFETCH(LampTestSignType, type);
    QFETCH(bool, colourEnabled);
    QFETCH(bool, rgbShown);
    Bench bench;
    Window w{bench.context};
    w.dialog.show();
    w.optAllSigns->click();
    w.optGreen->click();
    QCOMPARE(w.colours(), (QList<bool>{false, true, false}));

    (type == LampTestSignType::AllSigns ? w.opt7100 : w.optAllSigns)->click();
    w.type(type)->click();

    QVERIFY(w.type(type)->isChecked());
    QCOMPARE(w.types().count(true), 1);
    QCOMPARE(w.colours(), (QList<bool>{false, false, false}));
    QCOMPARE(w.fraColor->isEnabled(), colourEnabled);
    QCOMPARE(w.optAmber->isEnabled(), colourEnabled);
    QCOMPARE(w.fraColorRGB->isVisible(), rgbShown);
}

void tst_frmLEDLampTest::presets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("rgb");
    QTest::newRow("Red") << 0 << QStringList{u"128"_qs, u"0"_qs, u"0"_qs};
    QTest::newRow("Green") << 1 << QStringList{u"0"_qs, u"128"_qs, u"0"_qs};
    QTest::newRow("Blue") << 2 << QStringList{u"0"_qs, u"0"_qs, u"128"_qs};
    QTest::newRow("White, chosen again") << 3 << QStringList{u"128"_qs, u"128"_qs, u"128"_qs};
    QTest::newRow("Cyan") << 4 << QStringList{u"0"_qs, u"128"_qs, u"128"_qs};
    QTest::newRow("Magenta") << 5 << QStringList{u"128"_qs, u"0"_qs, u"128"_qs};
    QTest::newRow("Yellow") << 6 << QStringList{u"128"_qs, u"128"_qs, u"0"_qs};
    QTest::newRow("Black") << 7 << QStringList{u"0"_qs, u"0"_qs, u"0"_qs};
}

void tst_frmLEDLampTest::presets()
{
    QFETCH(int, index);
    QFETCH(QStringList, rgb);
    Bench bench;
    Window w{bench.context};
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.opt8300->click();

    // Typing a colour of one's own empties the preset list and keeps the values.
    QTest::mouseClick(w.txGreen, Qt::LeftButton);
    QCOMPARE(w.cmbColorPresets->currentIndex(), -1);
    QCOMPARE(w.rgb(), (QStringList{u"128"_qs, u"128"_qs, u"128"_qs}));
    Window::retype(w.txGreen, u"7"_qs);

    w.cmbColorPresets->setFocus();
    w.cmbColorPresets->setCurrentIndex(index);
    QCOMPARE(w.rgb(), rgb);
}

void tst_frmLEDLampTest::sizeBoxesTakeDigitsOnly()
{
    Bench bench;
    Window w{bench.context};
    for (QLineEdit *box : {w.txtRows, w.txtColumns}) {
        Window::retype(box, u"1a2-3 .4"_qs);
        QCOMPARE(box->text(), QStringLiteral("1234"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("123"));
    }
    Window::retype(w.txRed, u"-1.5x"_qs);
    QCOMPARE(w.txRed->text(), QStringLiteral("-1.5x"));
}

void tst_frmLEDLampTest::loadsTheSettings_data()
{
    QTest::addColumn<QStringList>("stored"); // type, colour, rows, columns; "-" not stored
    QTest::addColumn<QList<bool>>("types");
    QTest::addColumn<QList<bool>>("colours");
    QTest::addColumn<bool>("rgbShown");
    QTest::addColumn<QStringList>("size");
    const QList<bool> none{false, false, false};
    const QStringList defaults{u"24"_qs, u"120"_qs};

    QTest::newRow("nothing stored") << QStringList{u"-"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << none << none << true
                                    << defaults;
    QTest::newRow("All without a colour is red")
        << QStringList{u"All"_qs, u"-"_qs, u"16"_qs, u"80"_qs} << QList<bool>{true, false, false}
        << QList<bool>{true, false, false} << false << QStringList{u"16"_qs, u"80"_qs};
    QTest::newRow("All, green") << QStringList{u"All"_qs, u"2"_qs, u""_qs, u""_qs} << QList<bool>{true, false, false}
                                << QList<bool>{false, true, false} << false << defaults;
    QTest::newRow("All, amber") << QStringList{u"All"_qs, u"3"_qs, u"-"_qs, u"-"_qs} << QList<bool>{true, false, false}
                                << QList<bool>{false, false, true} << false << defaults;
    QTest::newRow("All, NA left by another type")
        << QStringList{u"All"_qs, u"NA"_qs, u"-"_qs, u"-"_qs} << QList<bool>{true, false, false} << none << false
        << defaults;
    QTest::newRow("7100") << QStringList{u"7100"_qs, u"1"_qs, u"-"_qs, u"-"_qs} << QList<bool>{false, true, false}
                          << none << false << defaults;
    QTest::newRow("8300") << QStringList{u"8300"_qs, u"NA"_qs, u"32"_qs, u"288"_qs} << QList<bool>{false, false, true}
                          << none << true << QStringList{u"32"_qs, u"288"_qs};
    QTest::newRow("case counts") << QStringList{u"all"_qs, u"1"_qs, u"-"_qs, u"-"_qs} << none << none << true
                                 << defaults;
    QTest::newRow("a blank counts") << QStringList{u"8300 "_qs, u"-"_qs, u"-"_qs, u"-"_qs} << none << none << true
                                    << defaults;
}

void tst_frmLEDLampTest::loadsTheSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(QList<bool>, types);
    QFETCH(QList<bool>, colours);
    QFETCH(bool, rgbShown);
    QFETCH(QStringList, size);
    Bench bench;
    const QStringList keys{key::LampTestSignType, key::LampTestColor, key::LampTestRows, key::LampTestColumns};
    for (int k = 0; k < keys.size(); ++k) {
        if (stored[k] != u"-")
            settings::Write(bench.services.settings, section::AppSettings, keys[k], stored[k]);
    }
    Window w{bench.context};
    QCOMPARE(w.types(), types);
    QCOMPARE(w.colours(), colours);
    QCOMPARE(w.fraColor->isEnabled(), types[0]);
    QCOMPARE(!w.fraColorRGB->isHidden(), rgbShown);
    QCOMPARE((QStringList{w.txtRows->text(), w.txtColumns->text()}), size);
}

void tst_frmLEDLampTest::refusesBadInput_data()
{
    QTest::addColumn<LampTestSignType>("type");
    QTest::addColumn<LampTestColour>("colour");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("rgb");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // the box the technician is sent back to, if any
    using T = LampTestSignType;
    using C = LampTestColour;
    const QStringList grey{u"128"_qs, u"128"_qs, u"128"_qs};

    QTest::newRow("no sign type") << T::None << C::None << u"24"_qs << u"120"_qs << QStringList()
                                  << u"You must select the sign type for the lamp test."_qs << QString();
    QTest::newRow("all signs, 256 rows") << T::AllSigns << C::Red << u"256"_qs << u"120"_qs << QStringList()
                                         << u"The number of rows must be less than or equal to 255."_qs << u"txtRows"_qs;
    QTest::newRow("all signs, 256 columns")
        << T::AllSigns << C::Red << u"24"_qs << u"256"_qs << QStringList()
        << u"The number of columns must be less than or equal to 255."_qs << u"txtColumns"_qs;
    QTest::newRow("all signs, no colour") << T::AllSigns << C::None << u"24"_qs << u"120"_qs << QStringList()
                                          << u"You must select the color for the lamp test, red or green."_qs
                                          << QString();
    QTest::newRow("no rows") << T::AllSigns << C::Red << u""_qs << u"120"_qs << QStringList()
                             << u"The number of rows must be greater than or equal to 1."_qs << u"txtRows"_qs;
    QTest::newRow("0 columns") << T::Type7100 << C::None << u"24"_qs << u"0"_qs << QStringList()
                               << u"The number of columns must be greater than or equal to 1."_qs << u"txtColumns"_qs;
    QTest::newRow("7100, 129 rows") << T::Type7100 << C::None << u"129"_qs << u"120"_qs << QStringList()
                                    << u"The number of rows must be less than or equal to 128."_qs << u"txtRows"_qs;
    QTest::newRow("7100, 241 columns")
        << T::Type7100 << C::None << u"24"_qs << u"241"_qs << QStringList()
        << u"The number of columns must be less than or equal to 240."_qs << u"txtColumns"_qs;
    QTest::newRow("8300, 129 rows") << T::Type8300 << C::None << u"129"_qs << u"120"_qs << grey
                                    << u"The number of rows must be less than or equal to 128."_qs << u"txtRows"_qs;
    QTest::newRow("8300, 289 columns")
        << T::Type8300 << C::None << u"24"_qs << u"289"_qs << grey
        << u"The number of columns must be less than or equal to 288."_qs << u"txtColumns"_qs;
    QTest::newRow("8300, red 256") << T::Type8300 << C::None << u"24"_qs << u"120"_qs
                                   << QStringList{u"256"_qs, u"0"_qs, u"0"_qs}
                                   << u"The red value must be from 0 to 255."_qs << u"txRed"_qs;
    QTest::newRow("8300, green beyond a 16-bit number")
        << T::Type8300 << C::None << u"24"_qs << u"120"_qs << QStringList{u"0"_qs, u"99999"_qs, u"0"_qs}
        << u"The green value must be from 0 to 255."_qs << u"txGreen"_qs;
    QTest::newRow("8300, blue -1") << T::Type8300 << C::None << u"24"_qs << u"120"_qs
                                   << QStringList{u"0"_qs, u"0"_qs, u"-1"_qs}
                                   << u"The blue value must be from 0 to 255."_qs << u"txBlue"_qs;
}

void tst_frmLEDLampTest::refusesBadInput()
{
    QFETCH(LampTestSignType, type);
    QFETCH(LampTestColour, colour);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QStringList, rgb);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Bench bench;
    bench.use(Route::Serial);
    bench.services.mainResults.append("earlier results");
    Window w{bench.context};
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.fill(type, colour, rows, columns, rgb);
    w.cmdSend->setFocus();

    w.cmdSend->click();

    QCOMPARE(bench.boxes(), QStringList{message});
    QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Information);
    QCOMPARE(bench.services.prompter.messages.first().title, QStringLiteral("Diagnostics"));
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(bench.sign.receivedBytes(), QByteArray());
    QCOMPARE(bench.services.mainResults.text(), QByteArray());
    QCOMPARE(w.buttons(), (QList<bool>{true, true, true, true}));
    QVERIFY(!w.dialog.isRunning());
    for (const QString &name : {key::LampTestSignType, key::LampTestColor, key::LampTestRows, key::LampTestColumns})
        QCOMPARE(bench.stored(name), QString());
    QVERIFY(!QFile::exists(bench.globals.gLogFilePath));
}

void tst_frmLEDLampTest::sendsTheTest_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<LampTestSignType>("type");
    QTest::addColumn<LampTestColour>("colour");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("rgb");
    QTest::addColumn<QByteArray>("addresses"); // empty: All Addresses
    QTest::addColumn<QStringList>("stored");   // type and colour
    using T = LampTestSignType;
    using C = LampTestColour;

    QTest::newRow("serial, all signs, green, all addresses")
        << Route::Serial << T::AllSigns << C::Green << u"24"_qs << u"120"_qs << QStringList() << QByteArray()
        << QStringList{u"All"_qs, u"2"_qs};
    QTest::newRow("serial, all signs at the limits, amber, one address")
        << Route::Serial << T::AllSigns << C::Amber << u"255"_qs << u"255"_qs << QStringList() << QByteArray("01,")
        << QStringList{u"All"_qs, u"3"_qs};
    QTest::newRow("serial, 7100, two addresses")
        << Route::Serial << T::Type7100 << C::None << u"8"_qs << u"16"_qs << QStringList() << QByteArray("01,0A,")
        << QStringList{u"7100"_qs, u"NA"_qs};
    QTest::newRow("tcp, 8300, 256 columns, all addresses")
        << Route::Tcp << T::Type8300 << C::None << u"24"_qs << u"256"_qs << QStringList{u"0"_qs, u"255"_qs, u"16"_qs}
        << QByteArray() << QStringList{u"8300"_qs, u"NA"_qs};
    QTest::newRow("tcp, 8300, 257 columns, one address")
        << Route::Tcp << T::Type8300 << C::None << u"2"_qs << u"257"_qs << QStringList{u"128"_qs, u"0"_qs, u"0"_qs}
        << QByteArray("1A,") << QStringList{u"8300"_qs, u"NA"_qs};
    QTest::newRow("tcp, 8300 at the limits, two addresses")
        << Route::Tcp << T::Type8300 << C::None << u"128"_qs << u"288"_qs << QStringList{u"1"_qs, u"2"_qs, u"3"_qs}
        << QByteArray("02,03,") << QStringList{u"8300"_qs, u"NA"_qs};
}

void tst_frmLEDLampTest::sendsTheTest()
{
    QFETCH(Route, route);
    QFETCH(LampTestSignType, type);
    QFETCH(LampTestColour, colour);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QStringList, rgb);
    QFETCH(QByteArray, addresses);
    QFETCH(QStringList, stored);
    Bench bench;
    bench.use(route);
    bench.selectAddresses(addresses);
    bench.services.mainResults.append("earlier results");
    runClock(bench.services.clock, &bench.link, 500);
    Window w{bench.context};
    w.fill(type, colour, rows, columns, rgb);

    QList<bool> buttonsWhileSending;
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &w.dialog,
                     [&] { buttonsWhileSending = w.buttons(); }, Qt::SingleShotConnection);
    w.cmdSend->click();

    // What the sign received: the three packets of each target, then the closing text of each.
    const LampTestRequest request{type,
                                  colour,
                                  rows.toLatin1(),
                                  columns.toLatin1(),
                                  rgb.value(0).toLatin1(),
                                  rgb.value(1).toLatin1(),
                                  rgb.value(2).toLatin1()};
    const QList<QByteArray> targets = addresses.isEmpty() ? QList<QByteArray>{"00"} : addresses.split(',').mid(0, addresses.count(','));
    const QByteArray &typeCode = bench.globals.gSignTypeCode;
    QByteArray sent;
    QByteArray report;
    for (const QByteArray &target : targets) {
        for (const QByteArray &packet : LampTestPackets(request, BuildLampTestRows(request), typeCode, target))
            sent += WrapPacket(packet);
        report += "Lamp test with " + rows.toLatin1() + " rows and " + columns.toLatin1() + " columns sent to "
            + (addresses.isEmpty() ? QByteArray("all signs") : "address " + target) + "\r\n";
    }
    for (const QByteArray &target : targets)
        sent += WrapPacket(LampTestDonePacket(type, typeCode, target));
    QTRY_COMPARE(bench.sign.receivedBytes().size(), sent.size());
    QCOMPARE(bench.sign.receivedBytes(), sent);
    if (type != LampTestSignType::Type8300)
        QCOMPARE(bench.sign.packets().size(), 4 * targets.size());
    if (route == Route::Serial)
        QCOMPARE(buttonsWhileSending, (QList<bool>{false, false, true, false}));

    const QByteArray results = report + "Done\r\n";
    QCOMPARE(bench.services.mainResults.text(), results);
    QCOMPARE(bench.boxes(), QStringList{viewing});
    QCOMPARE(w.buttons(), (QList<bool>{true, true, true, true}));
    QCOMPARE((QStringList{bench.stored(key::LampTestSignType), bench.stored(key::LampTestColor),
                          bench.stored(key::LampTestRows), bench.stored(key::LampTestColumns)}),
             (stored + QStringList{rows, columns}));
    QVERIFY(!bench.globals.gCancelFlag);
    const QByteArray log = contentsOf(bench.globals.gLogFilePath);
    QCOMPARE(log, LogEntry(bench.globals.gTodaysDate,
                           QTime::fromString(QString::fromLatin1(log.mid(9, 8)), u"HH:mm:ss"_qs), results));

    w.cmdExit->click();
    QCOMPARE(bench.mainButtonsEnabled, 1);
}

void tst_frmLEDLampTest::stopDuringThePause_data()
{
    QTest::addColumn<bool>("closeBox"); // false: Stop
    QTest::newRow("Stop") << false;
    QTest::newRow("the close box becomes Stop") << true;
}

void tst_frmLEDLampTest::stopDuringThePause()
{
    QFETCH(bool, closeBox);
    Bench bench;
    bench.use(Route::Tcp);
    Window w{bench.context};
    w.dialog.show();
    w.fill(LampTestSignType::AllSigns, LampTestColour::Red, u"4"_qs, u"8"_qs);
    // The clock waits for the sign to take in the set-up packet; the technician acts half-way
    // through the pause that follows it.
    runClock(bench.services.clock, &bench.link, 100, [&] { return !bench.sign.packets().isEmpty(); });
    bool closed = true;
    const std::unique_ptr<platform::ClockTimer> technician = bench.services.clock.createTimer();
    technician->setSingleShot(true);
    QObject::connect(technician.get(), &platform::ClockTimer::timeout, &w.dialog, [&] {
        if (closeBox)
            closed = w.dialog.close();
        else
            w.cmdStop->click();
    });
    QObject::connect(&bench.sign, &FakeSign::packetReceived, &w.dialog, [&] { technician->start(500); },
                     Qt::SingleShotConnection);

    w.cmdSend->click();

    QTest::qWait(20);
    QCOMPARE(bench.sign.packets().size(), 1);
    QCOMPARE(bench.sign.packets().first().command(), QByteArray("E$AAU0100FF00ADL04081000"));
    QCOMPARE(bench.services.mainResults.text(), QByteArray("Lamp test canceled\r\n"));
    QCOMPARE(bench.boxes(), QStringList());
    QVERIFY(!bench.globals.gCancelFlag);
    QCOMPARE(w.buttons(), (QList<bool>{true, true, true, true}));
    QCOMPARE(bench.stored(key::LampTestSignType), QStringLiteral("All"));
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 0);
    if (closeBox) {
        QVERIFY(!closed);
        QVERIFY(w.dialog.close());
        QCOMPARE(bench.mainButtonsEnabled, 1);
    }
}

void tst_frmLEDLampTest::linkTroubleEndsTheRun_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("packets");
    QTest::newRow("modem hung up before the second address")
        << u"modem"_qs
        << QByteArray("Lamp test with 24 rows and 120 columns sent to address 01\r\n"
                      "Modem not connected (Lamp test canceled)\r\n")
        << u"The modem is not connected."_qs << 3;
    QTest::newRow("no network link") << u"tcp"_qs << QByteArray() << u"You do not have a TCPIP connection."_qs << 0;
    QTest::newRow("serial port that does not open")
        << u"serial"_qs << QByteArray("Com Port error (Lamp test canceled)\r\n") << QString() << 0;
}

void tst_frmLEDLampTest::linkTroubleEndsTheRun()
{
    QFETCH(QString, trouble);
    QFETCH(QByteArray, results);
    QFETCH(QString, box);
    QFETCH(int, packets);
    Bench bench;
    if (trouble == u"modem") {
        bench.use(Route::Modem);
        QObject::connect(&bench.services.mainResults, &ResultsBox::changed, &bench.link, [&] {
            if (bench.services.mainResults.text().contains("address 01"))
                bench.globals.gModemConnected = false;
        });
    } else if (trouble == u"tcp") {
        bench.link.chooseTCPIP();
    } else {
        bench.use(Route::Serial, u"/nonexistent/ttyX"_qs);
    }
    bench.selectAddresses("01,02,");
    runClock(bench.services.clock, &bench.link, 500);
    Window w{bench.context};
    w.fill(LampTestSignType::AllSigns, LampTestColour::Red, u"24"_qs, u"120"_qs);

    w.cmdSend->click();

    QCOMPARE(bench.services.mainResults.text(), results);
    if (box.isEmpty()) {
        QCOMPARE(bench.services.prompter.messages.size(), 1);
        QCOMPARE(bench.services.prompter.messages.first().icon, Prompter::Icon::Critical);
    } else {
        QCOMPARE(bench.boxes(), QStringList{box});
    }
    QTRY_COMPARE(bench.sign.packets().size(), packets);
    if (trouble == u"tcp")
        QCOMPARE(bench.link.tcpipStatus(), SignLink::TcpipDisconnected);
    QCOMPARE(w.buttons(), (QList<bool>{true, true, true, true}));
}

QTEST_MAIN(tst_frmLEDLampTest)
#include "tst_frmLEDLampTest.moc"
