#include "tallyhub/forms/MainFrame.h"
#include "tallyhub/forms/MainView.h"
#include "tallyhub/forms/TransmissionLogDialog.h"
#include "tallyhub/log/TransmissionLog.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/SettingsStore.h"

#include "tests/diagnostics/forms/link/ModalWatch.h"
#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"
#include "tests/tallyhub/forms/ShownFrame.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tallyhub;
using namespace tallyhub::forms;
using namespace Qt::StringLiterals;
using fixtures::control;

namespace {

// The scripted answers, and what every open-file dialog was asked with.
class FileDialogRecorder final : public platform::Prompter {
public:
    struct Asked {
        QString title;
        QString filter;
        bool viewerHeldTheLog;
    };

    explicit FileDialogRecorder(const TallyhubState &state) : m_state(state) {}

    fixtures::ScriptedPrompter scripted;
    QList<Asked> asked;
    // Runs while the dialog is open, as a job sent meanwhile would.
    std::function<void()> whileOpen;

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override
    {
        return scripted.message(text, buttons, icon, title);
    }
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                                 Echo echo) override
    {
        return scripted.input(prompt, title, defaultText, echo);
    }
    QString openFileName(const QString &title, const QString &folder, const QString &filter,
                         MissingFile missing) override
    {
        asked.append({title, filter, m_state.logViewerBusy});
        if (whileOpen)
            whileOpen();
        return scripted.openFileName(title, folder, filter, missing);
    }
    QString saveFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        return scripted.saveFileName(title, folder, filter);
    }
    bool shellOpen(const QString &path) override { return scripted.shellOpen(path); }

private:
    const TallyhubState &m_state;
};

QStringList itemTexts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

bool lineIsVisible(const QListWidget &list, int index)
{
    return list.viewport()->rect().intersects(list.visualItemRect(list.item(index)));
}

QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

struct Bench {
    fixtures::TestFolders folders;
    fixtures::ManualClock clock{QDateTime(QDate(2020, 3, 10), QTime(12, 0))};
    platform::QSettingsStore settings;
    TallyhubState state;
    FileDialogRecorder prompter{state};
    std::unique_ptr<TransmissionLogDialog> dialog;

    Bench() { QDir().mkpath(folders.install()); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = QDir(folders.install()).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }

    void open()
    {
        dialog = std::make_unique<TransmissionLogDialog>(clock, state, prompter, folders.install(), nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QListWidget &list() const { return *control<QListWidget>(*dialog, "logList"); }
};

} // namespace

class tst_TransmissionLogDialog : public QObject {
    Q_OBJECT

private slots:
    void todaysLogIsListedLineByLine();
    void aLongLogShowsItsEnd();
    void aMissingLogAsksForAnotherWithoutHoldingTheLog_data();
    void aMissingLogAsksForAnotherWithoutHoldingTheLog();
    void pastLogsLoadsTheChosenFileFromItsStart();
    void pastLogsCancelledKeepsTheList();
    void theFileMenuShowsTodaysLog();
};

void tst_TransmissionLogDialog::todaysLogIsListedLineByLine()
{
    Bench bench;
    bench.write(u"031020.log"_s, "Site:\tNorth\r\nPhone:\t5550101\r\n\r\nFILE\tSIZE\tSTATUS\r\n");
    bench.open();
    QCOMPARE(bench.dialog->windowTitle(), u"Transmission Log "_s);
    QCOMPARE(itemTexts(bench.list()),
             QStringList({u"Site:\tNorth"_s, u"Phone:\t5550101"_s, QString(), u"FILE\tSIZE\tSTATUS"_s, QString()}));
    QVERIFY(bench.prompter.asked.isEmpty());
    QVERIFY(!bench.state.logViewerBusy);
    QCOMPARE(control<QPushButton>(*bench.dialog, "pastLogsButton")->text(), u"Past Logs..."_s);
    QTest::mouseClick(control<QPushButton>(*bench.dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!bench.dialog->isVisible());
}

void tst_TransmissionLogDialog::aLongLogShowsItsEnd()
{
    Bench bench;
    bench.write(u"031020.log"_s, numberedLines(300));
    bench.open();
    QCOMPARE(bench.list().count(), 301);
    QTRY_VERIFY(lineIsVisible(bench.list(), 300));
    QVERIFY(!lineIsVisible(bench.list(), 0));
}

void tst_TransmissionLogDialog::aMissingLogAsksForAnotherWithoutHoldingTheLog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("cancelled") << QString() << QStringList{};
    QTest::newRow("another log") << u"030920.log"_s << QStringList{u"old"_s, QString()};
}

void tst_TransmissionLogDialog::aMissingLogAsksForAnotherWithoutHoldingTheLog()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, lines);
    Bench bench;
    bench.write(u"030920.log"_s, "old\r\n");
    if (!chosen.isEmpty())
        bench.prompter.scripted.fileNames.enqueue(QDir(bench.folders.install()).filePath(chosen));
    TransmissionLog writer(bench.clock, bench.state, bench.settings, bench.folders.install());
    bench.prompter.whileOpen = [&] {
        if (!bench.state.logViewerBusy)
            writer.WriteLogText("Site:\tNorth\r\n", true);
    };
    bench.open();

    QCOMPARE(bench.prompter.asked.size(), 1);
    QCOMPARE(bench.prompter.asked.first().title, u"\"031020.log\" Does Not Exist"_s);
    QCOMPARE(bench.prompter.asked.first().filter, u"Log Files (*.log);;All Files (*.*)"_s);
    QVERIFY(!bench.prompter.asked.first().viewerHeldTheLog);
    QCOMPARE(itemTexts(bench.list()), lines);
    QVERIFY(!bench.state.logViewerBusy);
    // The engine wrote its line while the dialog was open.
    QFile today(QDir(bench.folders.install()).filePath(u"031020.log"_s));
    QVERIFY(today.open(QIODevice::ReadOnly));
    QCOMPARE(today.readAll(), QByteArray("Site:\tNorth\r\n"));
}

void tst_TransmissionLogDialog::pastLogsLoadsTheChosenFileFromItsStart()
{
    Bench bench;
    bench.write(u"031020.log"_s, "today\r\n");
    const QString past = bench.write(u"030120.log"_s, numberedLines(300));
    bench.open();
    bench.prompter.scripted.fileNames.enqueue(past);
    QTest::mouseClick(control<QPushButton>(*bench.dialog, "pastLogsButton"), Qt::LeftButton);

    QCOMPARE(bench.prompter.asked.size(), 1);
    QCOMPARE(bench.prompter.asked.first().title, QString());
    QVERIFY(!bench.prompter.asked.first().viewerHeldTheLog);
    QCOMPARE(bench.list().count(), 301);
    QCOMPARE(bench.list().item(0)->text(), u"line 1"_s);
    QVERIFY(lineIsVisible(bench.list(), 0));
    QVERIFY(!bench.state.logViewerBusy);
}

void tst_TransmissionLogDialog::pastLogsCancelledKeepsTheList()
{
    Bench bench;
    bench.write(u"031020.log"_s, "today\r\n");
    bench.open();
    QTest::mouseClick(control<QPushButton>(*bench.dialog, "pastLogsButton"), Qt::LeftButton);
    QCOMPARE(bench.prompter.asked.size(), 1);
    QCOMPARE(itemTexts(bench.list()), QStringList({u"today"_s, QString()}));
}

void tst_TransmissionLogDialog::theFileMenuShowsTodaysLog()
{
    tallyhub_forms_tests::ShownFrame window;
    tallyhub_forms_tests::JobBench &jobs = window.jobs;
    MainFrame &frame = window.frame;
    // The window names today's log by the system's date.
    QFile log(QDir(jobs.folders.install()).filePath(TransmissionLog::fileName(QDate::currentDate())));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("Site:\tNorth\r\n");
    log.close();

    QStringList shown;
    onModal<TransmissionLogDialog>(&frame, [&](TransmissionLogDialog *dialog) {
        shown = itemTexts(*control<QListWidget>(*dialog, "logList"));
        QTest::mouseClick(control<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
        return true;
    });
    QTest::keyClick(&frame, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(shown, QStringList({u"Site:\tNorth"_s, QString()}));
}

QTEST_MAIN(tst_TransmissionLogDialog)
#include "tst_TransmissionLogDialog.moc"
