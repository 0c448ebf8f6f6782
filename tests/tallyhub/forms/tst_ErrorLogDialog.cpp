#include "tests/tallyhub/forms/ShownFrame.h"

#include "tallyhub/forms/ErrorLogDialog.h"
#include "tallyhub/forms/FailedJobDialog.h"
#include "tallyhub/forms/MainFrame.h"
#include "tallyhub/forms/MainView.h"
#include "tallyhub/forms/RemoveJobsDialog.h"
#include "tallyhub/log/ResubmitFile.h"

#include "platform/SettingsStore.h"

#include "tests/diagnostics/forms/link/ModalWatch.h"
#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/tallyhub/RecordingJobList.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tallyhub;
using namespace tallyhub::forms;
using namespace Qt::StringLiterals;
using fixtures::control;
using tallyhub_forms_tests::JobBench;

namespace {

QByteArray failedJobSection(int job)
{
    const QByteArray n = QByteArray::number(job);
    return "[" + n + "]\r\nSite Name=Site " + n + "\r\nDriver Name=Serial\r\nPhone Number=555" + n
           + "\r\nPort=2\r\nBaud Rate=9600\r\nData Bits=8\r\nParity=78\r\nStart Time=8\r\nStop Time=17\r\n"
             "Modem Init=ATZ\r\nIPAddress=127.0.0.1\r\nFlowControl=1\r\nTime Stamp=Tue Mar 10 12:00:00 2020\n\r\n";
}

// resubmit.ini with the jobs listed in this order, each with a folder of one message file.
void writeFailedJobs(const QString &installFolder, const QList<int> &jobs)
{
    QByteArray ini = "[Resubmittals]\r\n";
    QByteArray sections;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        ini += "Resub" + QByteArray::number(i + 1) + "=" + QByteArray::number(jobs[i]) + "\r\n";
        sections += failedJobSection(jobs[i]);
        const QString folder = QDir(installFolder).filePath(QString::number(jobs[i]));
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(u"a.qvt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
    }
    QFile file(QDir(installFolder).filePath(u"resubmit.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini + sections);
}

QStringList itemTexts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// The caption and value of every row of the details dialog, as "caption=value".
QStringList detailRows(const QDialog &dialog)
{
    QStringList rows;
    const auto *grid = control<QGridLayout>(dialog, "detailsGrid");
    for (int row = 0; row < grid->rowCount(); ++row) {
        const auto *caption = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
        const auto *value = qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget());
        rows.append(caption->text() + u'=' + value->text());
    }
    return rows;
}

struct DialogBench {
    fixtures::TestFolders folders;
    fixtures::ManualClock clock;
    platform::QSettingsStore settings;
    fixtures::ScriptedPrompter prompter;
    TallyhubState state;
    JobQueue queue;
    RecordingJobList jobList;
    tallyhub_forms_tests::StandingEngine engine;
    ResubmitFile file{clock, settings, folders.install()};
    std::unique_ptr<ErrorLogDialog> dialog;

    explicit DialogBench(const QList<int> &jobs)
    {
        QDir().mkpath(folders.install());
        writeFailedJobs(folders.install(), jobs);
        dialog = std::make_unique<ErrorLogDialog>(file, ErrorLog::Queueing{queue, jobList, engine, state}, prompter,
                                                  nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QListWidget &list() const { return *control<QListWidget>(*dialog, "errorList"); }
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(*dialog, button), Qt::LeftButton); }
    void clickLine(int index) { tallyhub_forms_tests::clickLine(list(), index); }
    QStringList slotValues() const
    {
        return platform::ProfileFile(file.path()).read().numberedList(u"Resubmittals"_s, u"Resub"_s);
    }
};

} // namespace

class tst_ErrorLogDialog : public QObject {
    Q_OBJECT

private slots:
    void opensWithALineForEveryFailedJob();
    void resubmitQueuesTheSelectedJobsAndCloses_data();
    void resubmitQueuesTheSelectedJobsAndCloses();
    void resubmitWithoutSelectionSaysSoAndCloses();
    void detailsShowTheFirstSelectedJob();
    void deleteAsksAndYesRemovesTheJob();
    void deleteAnsweredNoKeepsTheJob();
    void deleteWithoutSelectionSaysSo();
    void theFileMenuOpensItAndResubmitStartsTheEngine();
};

void tst_ErrorLogDialog::opensWithALineForEveryFailedJob()
{
    DialogBench bench({5, 12});
    QCOMPARE(bench.dialog->windowTitle(), u"Error Log "_s);
    QCOMPARE(itemTexts(bench.list()), QStringList({u"Job #5\tSite 5\tSerial\tTue Mar 10 12:00:00"_s,
                                                   u"Job #12\tSite 12\tSerial\tTue Mar 10 12:00:00"_s}));
    QCOMPARE(bench.list().selectionMode(), QAbstractItemView::MultiSelection);
    for (const char *button : {"resubmitButton", "detailsButton", "deleteButton", "closeButton"})
        QVERIFY(control<QPushButton>(*bench.dialog, button)->isVisible());
    QCOMPARE(control<QPushButton>(*bench.dialog, "closeButton")->text(), u"Close"_s);
}

void tst_ErrorLogDialog::resubmitQueuesTheSelectedJobsAndCloses_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("button") << false;
    QTest::newRow("double click") << true;
}

void tst_ErrorLogDialog::resubmitQueuesTheSelectedJobsAndCloses()
{
    QFETCH(bool, doubleClick);
    DialogBench bench({5, 6, 7});
    bench.clickLine(0);
    bench.clickLine(2);
    if (doubleClick) {
        // A double click reaches the list as a click, then the second press.
        QTest::mouseDClick(bench.list().viewport(), Qt::LeftButton, Qt::NoModifier,
                           tallyhub_forms_tests::lineCentre(bench.list(), 2));
    } else {
        bench.click("resubmitButton");
    }
    QVERIFY(!bench.dialog->isVisible());
    QCOMPARE(bench.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(bench.jobList.lines, QList<QByteArray>({"7\tSite 7\t5557", "5\tSite 5\t5555"}));
    QCOMPARE(bench.queue.size(), 2);
    QCOMPARE(bench.queue.at(0).startHour, QByteArray("8"));
    QCOMPARE(bench.queue.at(0).stopHour, QByteArray("17"));
    QCOMPARE(bench.engine.sendPosts, 1);
    QCOMPARE(bench.slotValues(), QStringList{u"6"_s});
}

void tst_ErrorLogDialog::resubmitWithoutSelectionSaysSoAndCloses()
{
    DialogBench bench({5});
    bench.click("resubmitButton");
    QCOMPARE(bench.jobList.messages, QStringList{u"No job selected for removal."_s});
    QVERIFY(!bench.dialog->isVisible());
    QVERIFY(bench.queue.isEmpty());
    QCOMPARE(bench.slotValues(), QStringList{u"5"_s});
}

void tst_ErrorLogDialog::detailsShowTheFirstSelectedJob()
{
    DialogBench bench({5, 12});
    bench.clickLine(1);
    bench.clickLine(0);
    QStringList rows;
    QString title;
    onModal<FailedJobDialog>(bench.dialog.get(), [&](FailedJobDialog *details) {
        title = details->windowTitle();
        rows = detailRows(*details);
        QTest::mouseClick(control<QPushButton>(*details, "okButton"), Qt::LeftButton);
        return true;
    });
    bench.click("detailsButton");
    QCOMPARE(title, u"Details of Failed Job"_s);
    QCOMPARE(rows, QStringList({u"Job #=5"_s, u"Site Name:=Site 5"_s, u"Driver Name:=Serial"_s,
                                u"Phone Number:=5555"_s, u"Port:=2"_s, u"Baud Rate:=9600"_s, u"Data Bits:=8"_s,
                                u"Parity:=None"_s, u"Network:="_s, u"Wireless:="_s, u"Error Checking:="_s,
                                u"Start Sending:=8"_s, u"Stop Sending:=17"_s, u"Modem Init String:=ATZ"_s,
                                u"Pager Header:="_s, u"Pager Trailer:="_s, u"Carrier Phone Number:="_s,
                                u"Dial Prefix:="_s, u"TCPIP:="_s, u"IPPort:="_s, u"IPAddress:=127.0.0.1"_s,
                                u"Hardware Flow Control:=1"_s}));
    // Details leave the Error Log open and its lines as they were.
    QVERIFY(bench.dialog->isVisible());
    QCOMPARE(bench.list().count(), 2);
}

void tst_ErrorLogDialog::deleteAsksAndYesRemovesTheJob()
{
    DialogBench bench({12});
    bench.clickLine(0);
    bench.click("deleteButton");
    const QList<RemoveJobsDialog *> asked = tallyhub_forms_tests::openWindows<RemoveJobsDialog>(*bench.dialog);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(control<QLabel>(*asked.first(), "questionText")->text(),
             u"Are you sure you want to remove the selected errors?"_s);
    QPointer<RemoveJobsDialog> confirmation = asked.first();
    QTest::mouseClick(control<QPushButton>(*confirmation, "yesButton"), Qt::LeftButton);
    QTRY_VERIFY(confirmation.isNull());

    QCOMPARE(bench.list().count(), 0);
    QVERIFY(bench.slotValues().isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(bench.folders.install()).filePath(u"12"_s)));
    QVERIFY(bench.dialog->isVisible());
}

void tst_ErrorLogDialog::deleteAnsweredNoKeepsTheJob()
{
    DialogBench bench({12});
    bench.state.exitWhenIdleState = true;
    bench.clickLine(0);
    bench.click("deleteButton");
    QPointer<RemoveJobsDialog> confirmation =
        tallyhub_forms_tests::openWindows<RemoveJobsDialog>(*bench.dialog).value(0);
    QVERIFY(confirmation);
    QTest::mouseClick(control<QPushButton>(*confirmation, "noButton"), Qt::LeftButton);
    QTRY_VERIFY(confirmation.isNull());
    QCOMPARE(bench.list().count(), 1);
    QCOMPARE(bench.slotValues(), QStringList{u"12"_s});
    QVERIFY(QFileInfo::exists(QDir(bench.folders.install()).filePath(u"12"_s)));
    QVERIFY(!bench.state.exitWhenIdleState);
}

void tst_ErrorLogDialog::deleteWithoutSelectionSaysSo()
{
    DialogBench bench({12});
    bench.click("deleteButton");
    QCOMPARE(bench.jobList.messages, QStringList{u"No error selected for removal"_s});
    QVERIFY(tallyhub_forms_tests::openWindows<RemoveJobsDialog>(*bench.dialog).isEmpty());
    QCOMPARE(bench.list().count(), 1);
}

void tst_ErrorLogDialog::theFileMenuOpensItAndResubmitStartsTheEngine()
{
    tallyhub_forms_tests::ShownFrame window;
    tallyhub_forms_tests::JobBench &jobs = window.jobs;
    MainFrame &frame = window.frame;
    writeFailedJobs(jobs.folders.install(), {21});

    QStringList shown;
    onModal<ErrorLogDialog>(&frame, [&](ErrorLogDialog *dialog) {
        auto *list = control<QListWidget>(*dialog, "errorList");
        shown = itemTexts(*list);
        tallyhub_forms_tests::clickLine(*list, 0);
        QTest::mouseClick(control<QPushButton>(*dialog, "resubmitButton"), Qt::LeftButton);
        return true;
    });
    QTest::keyClick(&frame, Qt::Key_E, Qt::AltModifier);

    QCOMPARE(shown, QStringList{u"Job #21\tSite 21\tSerial\tTue Mar 10 12:00:00"_s});
    QCOMPARE(frame.view().jobLineCount(), 1);
    QCOMPARE(frame.view().jobLine(0), QByteArray("21\tSite 21\t55521"));
    QCOMPARE(jobs.document->queue().size(), 1);
    QCOMPARE(jobs.document->queue().at(0).fileName, u"a.qvt"_s);
    QCOMPARE(jobs.engine.sendPosts, 1);
    QVERIFY(jobs.state.sendingState);
}

QTEST_MAIN(tst_ErrorLogDialog)
#include "tst_ErrorLogDialog.moc"
