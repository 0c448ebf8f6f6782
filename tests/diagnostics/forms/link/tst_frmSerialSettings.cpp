#include "ModalWatch.h"
#include "tests/diagnostics/link/AutoDetectBench.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/Globals.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/link/frmAutoDetectResults.h"
#include "diagnostics/forms/link/frmSerialSettings.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmAutoDetectResults;
using diagnostics::forms::frmSerialSettings;
using diagnostics::forms::ResultsBoxView;
using Answer = platform::Prompter::Answer;
using namespace Qt::StringLiterals;
namespace store = diagnostics::settings;

namespace {

const QList<ListedPort> machinePorts = {
    {QStringLiteral("COM1"), 1}, {QStringLiteral("Office modem"), 2}, {QStringLiteral("COM3"), 1}};

struct Window {
    frmSerialSettings &dialog;
    QComboBox *cboComPort = dialog.findChild<QComboBox *>(QStringLiteral("cboComPort"));
    QComboBox *cboBaudRate = dialog.findChild<QComboBox *>(QStringLiteral("cboBaudRate"));
    QComboBox *cboDataFormat = dialog.findChild<QComboBox *>(QStringLiteral("cboDataFormat"));
    QPushButton *cmdAutoDetect = dialog.findChild<QPushButton *>(QStringLiteral("cmdAutoDetect"));
    QPushButton *cmdOK = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QPushButton *cmdCancel = dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"));

    QStringList boxes() const
    {
        return {cboComPort->currentText(), cboBaudRate->currentText(), cboDataFormat->currentText()};
    }
};

QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int index = 0; index < box->count(); ++index)
        texts.append(box->itemText(index));
    return texts;
}

QStringList storedSettings(platform::SettingsStore &settings)
{
    return {store::Read(settings, store::section::Communication, store::key::SerialComPort),
            store::Read(settings, store::section::Communication, store::key::SerialBaudRate),
            store::Read(settings, store::section::Communication, store::key::SerialDataFormat)};
}

void storeSettings(platform::SettingsStore &store, const QStringList &settings)
{
    const QString keys[] = {store::key::SerialComPort, store::key::SerialBaudRate, store::key::SerialDataFormat};
    for (int key = 0; key < 3; ++key) {
        if (!settings[key].isEmpty())
            store::Write(store, store::section::Communication, keys[key], settings[key]);
    }
}

QStringList serialGlobals(const Globals &globals)
{
    return {globals.gSerialComPort, globals.gBaudRate, globals.gDataFormat};
}

// Chooses an entry of a drop-down list by typing its first characters, as the keyboard does.
void choose(QComboBox *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

} // namespace

class tst_frmSerialSettings : public QObject {
    Q_OBJECT
private slots:
    void loadsTheStoredSettings_data();
    void loadsTheStoredSettings();
    void okStoresWhatTheBoxesShow_data();
    void okStoresWhatTheBoxesShow();
    void cancelStoresNothing();
    void autoDetectShowsTheSettingsFound_data();
    void autoDetectShowsTheSettingsFound();
};

void tst_frmSerialSettings::loadsTheStoredSettings_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("stored settings") << QStringList{u"COM1"_s, u"19200"_s, u"E,7,1"_s}
                                     << QStringList{u"COM1"_s, u"19200"_s, u"7,E,1"_s};
    QTest::newRow("E,7,2") << QStringList{u"COM3"_s, u"1200"_s, u"E,7,2"_s}
                           << QStringList{u"COM3"_s, u"1200"_s, u"7,E,2"_s};
    QTest::newRow("nothing stored") << QStringList{QString(), QString(), QString()}
                                    << QStringList{u"COM3"_s, u"9600"_s, u"8,N,1"_s};
    QTest::newRow("a port the machine lacks") << QStringList{u"COM7"_s, u"57600"_s, u"N,8,1"_s}
                                              << QStringList{QString(), u"57600"_s, u"8,N,1"_s};
    QTest::newRow("a format of no position") << QStringList{u"COM3"_s, u"9600"_s, u"8,N,1"_s}
                                             << QStringList{u"COM3"_s, u"9600"_s, QString()};
}

void tst_frmSerialSettings::loadsTheStoredSettings()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    AutoDetectBench bench;
    storeSettings(bench.services.settings, stored);
    frmSerialSettings dialog(bench.context, nullptr, AutoDetectBench::listing(machinePorts));
    Window window{dialog};

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Serial Settings"));
    QCOMPARE(window.cmdAutoDetect->text(), QStringLiteral("&Auto Detect"));
    QCOMPARE(items(window.cboComPort), QStringList({u"COM3"_s, u"COM1"_s}));
    QCOMPARE(items(window.cboBaudRate),
             QStringList({u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s, u"19200"_s, u"38400"_s, u"57600"_s}));
    QCOMPARE(items(window.cboDataFormat), QStringList({u"7,E,2"_s, u"8,N,1"_s, u"7,E,1"_s}));
    QCOMPARE(window.boxes(), shown);
}

void tst_frmSerialSettings::okStoresWhatTheBoxesShow_data()
{
    QTest::addColumn<QString>("storedFormat");
    QTest::addColumn<QStringList>("chosen"); // empty text: left as loaded
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("box");

    QTest::newRow("chosen settings") << u"N,8,1"_s << QStringList{u"COM1"_s, u"4800"_s, u"7,E,2"_s}
                                     << QStringList{u"COM1"_s, u"4800"_s, u"E,7,2"_s} << QString();
    QTest::newRow("as loaded") << u"E,7,1"_s << QStringList{QString(), QString(), QString()}
                               << QStringList{u"COM3"_s, u"9600"_s, u"E,7,1"_s} << QString();
    QTest::newRow("no data format chosen") << u"8,N,1"_s << QStringList{QString(), u"38400"_s, QString()}
                                           << QStringList{u"COM3"_s, u"38400"_s, u"N,8,1"_s}
                                           << u"Unknown value in cboDataFormat.ListIndex, -1"_s;
}

void tst_frmSerialSettings::okStoresWhatTheBoxesShow()
{
    QFETCH(QString, storedFormat);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, settings);
    QFETCH(QString, box);

    AutoDetectBench bench;
    storeSettings(bench.services.settings, {u"COM3"_s, u"9600"_s, storedFormat});
    frmSerialSettings dialog(bench.context, nullptr, AutoDetectBench::listing(machinePorts));
    Window window{dialog};
    dialog.show();
    QComboBox *boxes[] = {window.cboComPort, window.cboBaudRate, window.cboDataFormat};
    for (int index = 0; index < 3; ++index) {
        if (!chosen[index].isEmpty()) {
            choose(boxes[index], chosen[index]);
            QCOMPARE(boxes[index]->currentText(), chosen[index]);
        }
    }

    QTest::mouseClick(window.cmdOK, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedSettings(bench.services.settings), settings);
    QCOMPARE(serialGlobals(bench.globals), settings);
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(shown.first().text, box);
        QCOMPARE(shown.first().title, u"frmSerialSettings::cmdOK_Click"_s);
        QCOMPARE(shown.first().icon, platform::Prompter::Icon::Critical);
    }
}

void tst_frmSerialSettings::cancelStoresNothing()
{
    AutoDetectBench bench;
    frmSerialSettings dialog(bench.context, nullptr, AutoDetectBench::listing(machinePorts));
    Window window{dialog};
    dialog.show();
    choose(window.cboComPort, u"COM1"_s);
    choose(window.cboBaudRate, u"2400"_s);
    choose(window.cboDataFormat, u"7,E,1"_s);

    QTest::mouseClick(window.cmdCancel, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedSettings(bench.services.settings), QStringList({QString(), QString(), QString()}));
    QCOMPARE(serialGlobals(bench.globals), QStringList({QString(), QString(), QString()}));
}

void tst_frmSerialSettings::autoDetectShowsTheSettingsFound_data()
{
    QTest::addColumn<bool>("machineListing"); // the serial control's own list of ports
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<QString>("signFormat");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("settingsLine");

    QTest::newRow("E,7,1 on the chosen port")
        << true << u"COM3"_s << u"9600,E,7,1"_s << QStringList{u"COM3"_s, u"9600"_s, u"7,E,1"_s}
        << u"Diagnostics set to Com Port COM3, Baud Rate 9600, Data Format E,7,1"_s;
    // The port the machine lacks leaves the port box without a choice, so the search goes on
    // to the other ports, the last listed first.
    QTest::newRow("E,7,2 on another port")
        << false << u"COM7"_s << u"9600,E,7,2"_s << QStringList{u"COM3"_s, u"9600"_s, u"7,E,2"_s}
        << u"Diagnostics set to Com Port COM3, Baud Rate 9600, Data Format E,7,2"_s;
}

void tst_frmSerialSettings::autoDetectShowsTheSettingsFound()
{
    QFETCH(bool, machineListing);
    QFETCH(QString, storedPort);
    QFETCH(QString, signFormat);
    QFETCH(QStringList, shown);
    QFETCH(QString, settingsLine);

    AutoDetectBench bench;
    // A pseudo-terminal cannot run 7 bits with parity: the line is in memory, and COM3
    // stands for a device that exists, so that the serial control lists it.
    QVERIFY(fixtures::mapComPort(3, u"/dev/null"_s));
    bench.memoryLine()->connectTo(bench.sign, *platform::parseSettingsText(signFormat));
    bench.services.prompter.answers.enqueue(Answer::Yes);
    bench.services.prompter.answers.enqueue(Answer::No); // should it find nothing
    bench.globals.gDisableLogging = true;
    storeSettings(bench.services.settings, {storedPort, u"9600"_s, u"N,8,1"_s});
    frmSerialSettings dialog(bench.context, nullptr,
                             machineListing ? PortListing() : AutoDetectBench::listing(machinePorts));
    Window window{dialog};
    dialog.show();

    QString results;
    onModal<frmAutoDetectResults>(&dialog, [&results](frmAutoDetectResults *search) {
        auto *cmdOK = search->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *view = search->findChild<ResultsBoxView *>(QStringLiteral("rtbAutoDetectResults"));
        // Once the search has ended and its last lines are shown.
        if (!cmdOK->isEnabled()
            || view->toPlainText() != QString::fromLatin1(view->box().text()).replace(u"\r\n"_s, u"\n"_s))
            return false;
        results = view->toPlainText();
        QTest::mouseClick(cmdOK, Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(window.cmdAutoDetect, Qt::LeftButton);

    QVERIFY2(results.contains(u"Sign Found\n"_s + settingsLine + u'\n'), qPrintable(results));
    QCOMPARE(window.boxes(), shown);
    QCOMPARE(serialGlobals(bench.globals),
             QStringList({shown[0], shown[1], signFormat.mid(5)}));
    QCOMPARE(storedSettings(bench.services.settings), QStringList({storedPort, u"9600"_s, u"N,8,1"_s}));

    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    QCOMPARE(storedSettings(bench.services.settings), QStringList({shown[0], shown[1], signFormat.mid(5)}));
}

QTEST_MAIN(tst_frmSerialSettings)
#include "tst_frmSerialSettings.moc"
