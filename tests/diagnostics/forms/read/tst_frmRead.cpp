#include "tests/diagnostics/read/ReadBench.h"

#include "diagnostics/forms/read/frmRead.h"

#include "diagnostics/link/DiagnosticsSettings.h"
#include "diagnostics/link/FunctionsLog.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

using namespace diagnostics;
using diagnostics::forms::frmRead;
using platform::Prompter;

namespace {

const QByteArray done = "\r\nDone\r\n";
const QByteArray canceled = "\r\nRead Information Commands Canceled\r\n";

// A serial bench with the main window's buttons counted, the daily log started, and sign 01
// answering the memory pool, the date and the time.
struct Bench {
    ReadBench read;
    int &mainButtonsEnabled = read.services.mainButtons.enabled;

    Bench()
    {
        read.useSerial();
        StartDailyLog(read.context);
        read.sign.setRegister("01", "#", "8000 7FFF");
        read.sign.setRegister("01", ";", "122526");
        read.sign.setRegister("01", " ", "1305");
    }

    QList<QByteArray> commandsSent() const
    {
        QList<QByteArray> commands;
        for (const fixtures::ReceivedPacket &packet : read.sign.packets())
            commands.append(packet.command());
        return commands;
    }
    QByteArray log() const
    {
        QFile file(read.globals.gLogFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int logEntries() const { return int(log().count(read.globals.gTodaysDate.toLatin1() + ' ')); }
};

template <typename T>
T *child(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

QByteArray shown(const frmRead &window)
{
    return child<QPlainTextEdit>(window, "rtbResults")->toPlainText().toLatin1();
}

// The paint events of every widget, by widget.
class PaintCount : public QObject {
public:
    PaintCount() { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    QHash<QObject *, int> paints;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[receiver];
        return false;
    }
};

} // namespace

class tst_frmRead : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void firstTabFromSignModel_data();
    void firstTabFromSignModel();
    void oneTabAtATime_data();
    void oneTabAtATime();
    void sendRunsTheTickedReadsInTableOrder();
    void controllerAndRelayedReadsFromOneTab();
    void stopDuringTheSecondOfThreeReads_data();
    void stopDuringTheSecondOfThreeReads();
    void sendPaintsWhatChangesOnceAFrame();
    void closeGivesTheMainButtonsBack();
};

void tst_frmRead::controls()
{
    Bench bench;
    frmRead window{bench.read.context};
    QCOMPARE(window.windowTitle(), QStringLiteral("Read Information from Sign"));
    auto *tabs = child<QTabWidget>(window, "SSTab1");
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("A&ll Signs"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("&Wexmoor/Kelvane"));
    QCOMPARE(window.findChildren<QCheckBox *>().size(), 76);
    QCOMPARE(child<QCheckBox>(window, "chkGeneralInfo")->toolTip(), QStringLiteral("F\""));
    QCOMPARE(child<QCheckBox>(window, "chkEthernetW5")->text(), QStringLiteral("Ethernet Settings (W5 signs)"));
    QCOMPARE(child<QLabel>(window, "lbl4420")->text(),
             QStringLiteral("These read commands will only work on 8300 and RGB Kelvane sign models."));
    for (const auto &[name, count] : {std::pair{"cboTAChannel", 8}, {"cboTATurbo", 18}, {"cboDBChannel", 8},
                                      {"cboDBTurbo", 18}, {"cboDBDriver", 4}}) {
        auto *combo = child<QComboBox>(window, name);
        QCOMPARE(combo->count(), count);
        QVERIFY(combo->currentText().isEmpty());
        QVERIFY(!combo->isEditable());
    }
    QCOMPARE(child<QComboBox>(window, "cboTATurbo")->itemText(17), QStringLiteral("18"));
    QCOMPARE(child<QPushButton>(window, "cmdSelectAddress")->text(), QStringLiteral("Select &Address"));
    QCOMPARE(child<QPushButton>(window, "cmdStop")->text(), QStringLiteral("S&top"));
}

void tst_frmRead::firstTabFromSignModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("tab");
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("Kelvane") << QStringLiteral("Korvella Kelvane sign") << 3;
    QTest::newRow("Wexmoor") << QStringLiteral("Korvella Wexmoor sign") << 3;
    QTest::newRow("Tintara") << QStringLiteral("Korvella Tintara (8300) sign") << 2;
    QTest::newRow("Elderline") << QStringLiteral("Korvella Elderline Series sign") << 1;
    QTest::newRow("other case") << QStringLiteral("korvella wexmoor sign") << 0;
    QTest::newRow("only begins so") << QStringLiteral("Korvella Wexmoor sign 2") << 0;
}

void tst_frmRead::firstTabFromSignModel()
{
    QFETCH(QString, model);
    QFETCH(int, tab);
    Bench bench;
    if (!model.isNull())
        settings::Write(bench.read.services.settings, settings::section::AppSettings, settings::key::SignModel, model);
    frmRead window{bench.read.context};
    QCOMPARE(child<QTabWidget>(window, "SSTab1")->currentIndex(), tab);
    QVERIFY(bench.read.services.prompter.messages.isEmpty());
}

void tst_frmRead::oneTabAtATime_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<QString>("tabName");
    QTest::newRow("All Signs, OK") << 0 << QStringLiteral("chkSerialAddress") << Prompter::Answer::Ok
                                   << QStringLiteral("All Signs");
    QTest::newRow("Wexmoor/Kelvane, Cancel") << 3 << QStringLiteral("chkEthernetUDP") << Prompter::Answer::Cancel
                                             << QStringLiteral("Wexmoor/Kelvane");
}

void tst_frmRead::oneTabAtATime()
{
    QFETCH(int, from);
    QFETCH(QString, box);
    QFETCH(Prompter::Answer, answer);
    QFETCH(QString, tabName);

    Bench bench;
    frmRead window{bench.read.context};
    auto *tabs = child<QTabWidget>(window, "SSTab1");
    tabs->setCurrentIndex(from);
    auto *combo = child<QComboBox>(window, "cboDBDriver");
    combo->setCurrentIndex(2);
    tabs->setCurrentIndex(1); // nothing set: nothing asked
    tabs->setCurrentIndex(from);
    QVERIFY(bench.read.services.prompter.messages.isEmpty());

    auto *check = window.findChild<QCheckBox *>(box);
    check->click();
    bench.read.services.prompter.answers.enqueue(answer);
    tabs->setCurrentIndex(2);

    QCOMPARE(bench.read.services.prompter.messages.size(), 1);
    const auto &question = bench.read.services.prompter.messages.first();
    QCOMPARE(question.text, QStringLiteral("You can only read items from one tab at a time.  Any items selected on the ")
                                + tabName + QStringLiteral(" tab will be unchecked.  Click OK to continue."));
    QCOMPARE(question.buttons, Prompter::Buttons::OkCancel);
    const bool ok = answer == Prompter::Answer::Ok;
    QCOMPARE(tabs->currentIndex(), ok ? 2 : from);
    QCOMPARE(check->isChecked(), !ok);
    QCOMPARE(combo->currentText(), QStringLiteral("03"));
}

void tst_frmRead::sendRunsTheTickedReadsInTableOrder()
{
    Bench bench;
    frmRead window{bench.read.context};
    window.show();
    for (const char *box : {"chkDate", "chkMemoryCapacity", "chkTime"})
        child<QCheckBox>(window, box)->click();
    QTest::mouseClick(child<QPushButton>(window, "cmdSend"), Qt::LeftButton);

    QCOMPARE(bench.commandsSent(), (QList<QByteArray>{"F#", "F;", "F "}));
    const QByteArray text = window.results().text();
    const qsizetype memory = text.indexOf("Read Memory Pool"), date = text.indexOf("Date is 12/25/26"),
                    time = text.indexOf("Time is 1:05 PM");
    QVERIFY(memory >= 0 && memory < date && date < time);
    QVERIFY(text.endsWith(done));
    QTRY_COMPARE(shown(window), QByteArray(text).replace("\r\n", "\n"));
    QVERIFY(child<QPushButton>(window, "cmdSend")->isEnabled());
    QVERIFY(child<QPushButton>(window, "cmdClose")->isEnabled());
    QCOMPARE(bench.logEntries(), 1);
    QVERIFY(bench.log().endsWith(text + "\r\n")); // the window's own results are what is logged
}

// Register, colour and relayed reads of one tab, ticked out of order: they run in the table's
// order, the turbo adapter's firmware through the channel and adapter its combos name.
void tst_frmRead::controllerAndRelayedReadsFromOneTab()
{
    Bench bench;
    bench.read.sign.setRegister("01", "U1", "00600010");
    bench.read.sign.setRegister("01", "C", "1");
    bench.read.sign.setRelayAnswer("01", "G0A03", "Fv", "EvTA010001");
    frmRead window{bench.read.context};
    window.show();
    child<QTabWidget>(window, "SSTab1")->setCurrentIndex(2);
    for (const char *box : {"chkTurboFW", "chk4420ColorCorrection", "chk4420SignSize"})
        child<QCheckBox>(window, box)->click();
    child<QComboBox>(window, "cboTAChannel")->setCurrentText(QStringLiteral("03"));
    child<QComboBox>(window, "cboTATurbo")->setCurrentText(QStringLiteral("10"));
    QTest::mouseClick(child<QPushButton>(window, "cmdSend"), Qt::LeftButton);

    QCOMPARE(bench.commandsSent(), (QList<QByteArray>{"FU1", "FC", "EU7G0A03Fv"}));
    const QByteArray text = window.results().text();
    const QByteArray lines[] = {"Sign Size =  96 Columns by  16 Rows\r\n", "Color Correction: RGB\r\n",
                                "Turbo Adapter FW: TA010001\r\n"};
    qsizetype at = 0;
    for (const QByteArray &line : lines) {
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found > at, line.constData());
        at = found;
    }
    QVERIFY(text.endsWith(done));
}

void tst_frmRead::stopDuringTheSecondOfThreeReads_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Stop") << false;
    QTest::newRow("close box while reading") << true;
}

// A close while reads run is a Stop: the window stays open and its results end with the
// cancel line, without "Done".
void tst_frmRead::stopDuringTheSecondOfThreeReads()
{
    QFETCH(bool, byClosing);
    Bench bench;
    bench.read.select("01,02,", 2);
    bench.read.sign.setRegister("02", "#", "8000 7FFF");
    bench.read.sign.setRegister("02", ";", "122526");
    frmRead window{bench.read.context};
    window.show();
    QObject::connect(&bench.read.sign, &fixtures::FakeSign::packetReceived, &window,
                     [&](const fixtures::ReceivedPacket &packet) {
                         if (packet.command() != "F;" || packet.address != "01")
                             return;
                         QVERIFY(!child<QPushButton>(window, "cmdClose")->isEnabled());
                         if (byClosing)
                             window.close();
                         else
                             QTest::mouseClick(child<QPushButton>(window, "cmdStop"), Qt::LeftButton);
                     });
    for (const char *box : {"chkDate", "chkMemoryCapacity", "chkTime"})
        child<QCheckBox>(window, box)->click();
    QTest::mouseClick(child<QPushButton>(window, "cmdSend"), Qt::LeftButton);

    QVERIFY(window.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 0);
    QCOMPARE(bench.commandsSent(), (QList<QByteArray>{"F#", "F#", "F;"}));
    QVERIFY(window.results().text().endsWith(canceled));
    QVERIFY(!window.results().text().contains(done));
    QCOMPARE(bench.logEntries(), 1);
    QVERIFY(!bench.read.globals.gCancelFlag);
}

// A Send over many addresses paints its results and the buttons it disables and enables again,
// each at most once per display frame; the window's frames, tabs and boxes are not painted.
void tst_frmRead::sendPaintsWhatChangesOnceAFrame()
{
    Bench bench;
    QByteArray list;
    for (int number = 1; number <= 40; ++number) {
        const QByteArray address = QByteArray::number(number, 16).toUpper().rightJustified(2, '0');
        list += address + ',';
        bench.read.sign.setRegister(address, "#", "8000 7FFF");
    }
    bench.read.select(list, 40);
    frmRead window{bench.read.context};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QCheckBox>(window, "chkMemoryCapacity")->click();
    QTest::qWait(100);

    auto *results = child<QPlainTextEdit>(window, "rtbResults");
    const QList<QObject *> changing{results->viewport(), results->verticalScrollBar(),
                                    child<QPushButton>(window, "cmdSelectAddress"), child<QPushButton>(window, "cmdSend"),
                                    child<QPushButton>(window, "cmdClose"),
                                    &window}; // the window itself where the buttons' rounded corners show it
    const qreal rate = window.screen() && window.screen()->refreshRate() > 0 ? window.screen()->refreshRate() : 60;
    PaintCount count;
    QElapsedTimer elapsed;
    elapsed.start();
    child<QPushButton>(window, "cmdSend")->click();
    QTest::qWait(100);
    const int frames = int(elapsed.elapsed() * rate / 1000) + 1;

    QCOMPARE(window.results().text().count("Response From Address "), 40);
    for (auto it = count.paints.cbegin(); it != count.paints.cend(); ++it) {
        const QString name = it.key()->objectName() + QStringLiteral(" (") + QString::fromLatin1(it.key()->metaObject()->className()) + u')';
        QVERIFY2(changing.contains(it.key()), qPrintable(name + QStringLiteral(" painted")));
        QVERIFY2(it.value() <= frames, qPrintable(name + QStringLiteral(" painted %1 times in %2 frames").arg(it.value()).arg(frames)));
    }
    QVERIFY(count.paints.value(results->viewport()) > 0);
}

void tst_frmRead::closeGivesTheMainButtonsBack()
{
    Bench bench;
    int addressDialogs = 0;
    frmRead window(bench.read.context, nullptr, [&] { ++addressDialogs; });
    window.show();
    QTest::mouseClick(child<QPushButton>(window, "cmdSelectAddress"), Qt::LeftButton);
    QCOMPARE(addressDialogs, 1);
    QTest::mouseClick(child<QPushButton>(window, "cmdStop"), Qt::LeftButton); // idle: no effect
    QTest::mouseClick(child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(bench.mainButtonsEnabled, 1);
    QCOMPARE(bench.logEntries(), 0); // nothing of the window reaches the log outside a Send
}

QTEST_MAIN(tst_frmRead)
#include "tst_frmRead.moc"
