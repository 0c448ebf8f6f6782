#include "ModalWatch.h"
#include "tests/diagnostics/link/AutoDetectBench.h"

#include "diagnostics/link/Globals.h"
#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/forms/link/frmAutoDetectNewAdrs.h"
#include "diagnostics/forms/link/frmAutoDetectResults.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace diagnostics;
using diagnostics::forms::frmAutoDetectNewAdrs;
using diagnostics::forms::frmAutoDetectResults;
using diagnostics::forms::ResultsBoxView;
using Answer = platform::Prompter::Answer;

namespace {

struct Window {
    frmAutoDetectResults &dialog;
    QPushButton *cmdOK = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QPushButton *cmdCancel = dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"));
    ResultsBoxView *results = dialog.findChild<ResultsBoxView *>(QStringLiteral("rtbAutoDetectResults"));

    QString shown() const { return results->toPlainText(); }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Log { Written, Disabled, ReadOnly };

} // namespace

Q_DECLARE_METATYPE(Log)

class tst_frmAutoDetectResults : public QObject {
    Q_OBJECT
private slots:
    void cancelDuringTheSearch();
    void okLogsTheResults_data();
    void okLogsTheResults();
    void anotherAddressThroughTheAddressDialog();
};

void tst_frmAutoDetectResults::cancelDuringTheSearch()
{
    AutoDetectBench bench;
    QVERIFY(bench.silentOn(3));
    bench.globals.gDisableLogging = true;
    frmAutoDetectResults dialog(bench.context, QStringLiteral("COM3"),
                                AutoDetectBench::listing({{QStringLiteral("COM3"), 1}}));
    Window window{dialog};
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Auto Detect Results"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!window.cmdOK->isEnabled());
    QVERIFY(window.cmdCancel->isEnabled());
    QVERIFY(window.shown().isEmpty());

    std::unique_ptr<platform::ClockTimer> technician = bench.services.clock.createTimer();
    technician->setSingleShot(true);
    QObject::connect(technician.get(), &platform::ClockTimer::timeout, &dialog, [&] {
        QVERIFY(!window.cmdOK->isEnabled());
        QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
    });
    technician->start(1000);
    dialog.show();

    QTRY_VERIFY_WITH_TIMEOUT(window.cmdOK->isEnabled(), 30000);
    QVERIFY(!window.cmdCancel->isEnabled());
    QTRY_COMPARE(window.shown(), QStringLiteral("\nTrying to find settings for address 01\n\n"
                                            "Trying: \nCom Port = COM3, Baud Rate = 38400, Data Format = N,8,1\n"
                                            "Auto Detect Canceled\n\n"));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void tst_frmAutoDetectResults::okLogsTheResults_data()
{
    QTest::addColumn<Log>("log");
    QTest::newRow("written") << Log::Written;
    QTest::newRow("logging disabled") << Log::Disabled;
    QTest::newRow("read-only log") << Log::ReadOnly;
}

void tst_frmAutoDetectResults::okLogsTheResults()
{
    QFETCH(Log, log);

    AutoDetectBench bench;
    Globals &globals = bench.globals;
    globals.gTodaysDate = QStringLiteral("05-01-26");
    globals.gLogFilePath =
        QDir(bench.services.folders.install()).filePath(QStringLiteral("DiagnosticsLog_05-01-26.txt"));
    globals.gDisableLogging = log == Log::Disabled;
    if (log == Log::ReadOnly) {
        QFile old(globals.gLogFilePath);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QFile::setPermissions(globals.gLogFilePath, QFile::ReadOwner);
    }
    bench.services.prompter.answers.enqueue(Answer::No); // no other address
    bench.services.prompter.answers.enqueue(Answer::No); // keep logging
    // Without a port to search the search is over at once.
    frmAutoDetectResults dialog(bench.context, QString(), AutoDetectBench::listing({}));
    Window window{dialog};
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.cmdOK->isEnabled(), 30000);
    bench.mover.stop();
    const QByteArray results = window.results->box().text();
    QCOMPARE(results, AutoDetectBench::pass("01") + AutoDetectBench::trying("", "38400", "N,8,1")
                          + "Invalid port number\r\n" + "\r\nUnable to determine settings\r\n");

    QTest::mouseClick(window.cmdOK, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    const QByteArray expected = "05-01-26 " + bench.services.clock.now().time().toString(u"HH:mm:ss").toLatin1()
        + "\r\n\r\nAuto Detect Settings:\r\n\r\n" + results + "\r\nDone\r\n\r\n";
    QCOMPARE(fileBytes(globals.gLogFilePath), log == Log::Written ? expected : QByteArray());
    const auto &shown = bench.services.prompter.messages;
    QCOMPARE(shown.size(), log == Log::ReadOnly ? 2 : 1);
    if (log == Log::ReadOnly)
        QVERIFY2(shown.last().text.endsWith(QStringLiteral("Generated in: frmAutoDetectResults, cmdOK_Click function")),
                 qPrintable(shown.last().text));
}

void tst_frmAutoDetectResults::anotherAddressThroughTheAddressDialog()
{
    AutoDetectBench bench;
    QVERIFY(bench.signOn(3));
    bench.sign.removeSign("01");
    bench.sign.setRegister("02", "\"", "123456789");
    bench.globals.gDisableLogging = true;
    bench.services.prompter.answers.enqueue(Answer::Yes); // another address
    bench.services.prompter.answers.enqueue(Answer::Yes); // use the settings found
    // Should the search ask on, it ends rather than search for ever.
    bench.services.prompter.answers.enqueue(Answer::No);
    bench.services.prompter.answers.enqueue(Answer::No);
    frmAutoDetectResults dialog(bench.context, QStringLiteral("COM3"),
                                AutoDetectBench::listing({{QStringLiteral("COM3"), 1}}));
    Window window{dialog};
    QSignalSpy found(&dialog, &frmAutoDetectResults::settingsFound);
    onModal<frmAutoDetectNewAdrs>(&dialog, [](frmAutoDetectNewAdrs *asked) {
        auto *txtAdrs = asked->findChild<QLineEdit *>(QStringLiteral("txtAdrs"));
        QTest::keyClick(txtAdrs, Qt::Key_Backspace);
        QTest::keyClick(txtAdrs, Qt::Key_Backspace);
        QTest::keyClicks(txtAdrs, QStringLiteral("02"));
        QTest::mouseClick(asked->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        return false; // and answers any later one alike
    });
    dialog.show();

    QTRY_VERIFY_WITH_TIMEOUT(window.cmdOK->isEnabled(), 60000);
    QVERIFY(!window.cmdCancel->isEnabled());
    QTRY_VERIFY2(window.shown().endsWith(QStringLiteral(
                 "\nTrying to find settings for address 02\n\n"
                 "Trying: \nCom Port = COM3, Baud Rate = 38400, Data Format = N,8,1\n"
                 "Sign Found\nDiagnostics set to Com Port COM3, Baud Rate 38400, Data Format N,8,1\n")),
             qPrintable(window.shown().right(300)));
    QCOMPARE(bench.services.prompter.messages.size(), 2);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first(), QVariantList({QStringLiteral("COM3"), QStringLiteral("38400"), QStringLiteral("N,8,1")}));
}

QTEST_MAIN(tst_frmAutoDetectResults)
#include "tst_frmAutoDetectResults.moc"
