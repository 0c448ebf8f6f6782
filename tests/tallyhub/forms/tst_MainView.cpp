#include "tests/tallyhub/forms/JobBench.h"

#include "tallyhub/forms/DialogUnits.h"
#include "tallyhub/forms/JobViewDialog.h"
#include "tallyhub/forms/MainView.h"
#include "tallyhub/forms/MessageWindow.h"
#include "tallyhub/forms/RemoveJobsDialog.h"
#include "tallyhub/forms/TabbedColumns.h"

#include "tests/fixtures/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tallyhub;
using namespace tallyhub::forms;
using namespace Qt::StringLiterals;
using fixtures::control;
using tallyhub_forms_tests::JobBench;

namespace {

struct ViewBench : JobBench {
    MainView view{prompter};
    QListWidget &jobList = *control<QListWidget>(view, "jobList");

    ViewBench()
    {
        view.setDocument(&documentFor(view));
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("the view was not shown");
    }

    void queueTwoJobs()
    {
        queue(3, "North", "Serial", "5550101", {{u"a.qvt"_s, 10}});
        queue(4, "South", "Serial", "5550202", {{u"b.qvt"_s, 20}});
    }

    void clickLine(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        tallyhub_forms_tests::clickLine(jobList, index, modifiers);
    }

    template <typename Window>
    QList<Window *> openWindows() const
    {
        return tallyhub_forms_tests::openWindows<Window>(view);
    }

    RemoveJobsDialog *confirmation() const
    {
        const QList<RemoveJobsDialog *> open = openWindows<RemoveJobsDialog>();
        return open.size() == 1 ? open.first() : nullptr;
    }
};

QString labelText(const QWidget &window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

} // namespace

class tst_MainView : public QObject {
    Q_OBJECT

private slots:
    void theFormShowsItsGroupsAndIsIdle();
    void headingsStandOverTheTabStops();
    void linesKeepTheirBytesAndShowAsWindows1252();
    void theListTakesExtendedSelections();
    void aDoubleClickPostsView();
    void removalAsksAccordingToTheFirstSelectedLine_data();
    void removalAsksAccordingToTheFirstSelectedLine();
    void removingTheActiveJobOnlyAsksItToStop();
    void closingTheConfirmationAnswersNothing();
    void aPortThatWillNotOpenIsReported();
};

void tst_MainView::theFormShowsItsGroupsAndIsIdle()
{
    ViewBench bench;
    QCOMPARE(control<QGroupBox>(bench.view, "presentJobList")->title(), u"Present Job List"_s);
    QCOMPARE(control<QGroupBox>(bench.view, "activeJob")->title(), u"Active Job"_s);
    QStringList captions;
    for (const QLabel *label : control<QGroupBox>(bench.view, "activeJob")->findChildren<QLabel *>()) {
        if (label->objectName().isEmpty())
            captions.append(label->text());
    }
    QCOMPARE(captions, QStringList({u"Job #:"_s, u"File:"_s, u"Bytes Sent:"_s, u"Elapsed Time:"_s,
                                    u"% Complete:"_s, u"File Size:"_s, u"Status:"_s}));
    QCOMPARE(labelText(bench.view, "status"), u"Idle"_s);
    QCOMPARE(labelText(bench.view, "activeJobNumber"), QString());
    QCOMPARE(bench.jobList.selectionMode(), QAbstractItemView::ExtendedSelection);

    bench.view.setActiveJobField(MainView::ActiveJobField::PercentComplete, u"40"_s);
    QCOMPARE(labelText(bench.view, "percentComplete"), u"40"_s);
}

void tst_MainView::headingsStandOverTheTabStops()
{
    ViewBench bench;
    const auto *group = control<QGroupBox>(bench.view, "presentJobList");
    QMap<QString, int> lefts;
    for (const QLabel *label : group->findChildren<QLabel *>())
        lefts.insert(label->text(), label->mapToGlobal(QPoint(0, 0)).x() - bench.jobList.mapToGlobal(QPoint(0, 0)).x());
    QCOMPARE(lefts.keys(), QStringList({u"Job #"_s, u"Phone Number"_s, u"Site"_s}));

    const int textLeft = TabbedColumns::textIndent(bench.jobList);
    const QFontMetrics metrics = bench.jobList.fontMetrics();
    QCOMPARE(lefts.value(u"Job #"_s), textLeft);
    const int jobWidth = metrics.horizontalAdvance(u"Job # "_s);
    QCOMPARE(lefts.value(u"Site"_s), textLeft + qMax(DialogUnits::horizontal(metrics, 16), jobWidth));
    QCOMPARE(lefts.value(u"Phone Number"_s), textLeft + DialogUnits::horizontal(metrics, 76));
}

void tst_MainView::linesKeepTheirBytesAndShowAsWindows1252()
{
    ViewBench bench;
    const QByteArray line("12\tCaf\xe9 \x81\t555");
    bench.view.addJobLine(line);
    QCOMPARE(bench.view.jobLineCount(), 1);
    QCOMPARE(bench.view.jobLine(0), line);
    QVERIFY(bench.jobList.item(0)->text().startsWith(u"12\tCaf\u00e9 "_s));
    bench.view.removeJobLine(0);
    QCOMPARE(bench.view.jobLineCount(), 0);
}

void tst_MainView::theListTakesExtendedSelections()
{
    ViewBench bench;
    bench.queueTwoJobs();
    bench.queue(5, "East", "Serial", "5550303", {{u"c.qvt"_s, 30}});
    bench.clickLine(0);
    bench.clickLine(2, Qt::ShiftModifier);
    QCOMPARE(bench.view.selectedJobLines(), QList<int>({0, 1, 2}));
    bench.clickLine(1, Qt::ControlModifier);
    QCOMPARE(bench.view.selectedJobLines(), QList<int>({0, 2}));
    bench.clickLine(1);
    QCOMPARE(bench.view.selectedJobLines(), QList<int>({1}));
}

void tst_MainView::aDoubleClickPostsView()
{
    ViewBench bench;
    bench.queueTwoJobs();
    // A double click reaches a widget as a click followed by the double-click event.
    bench.clickLine(1);
    QTest::mouseDClick(bench.jobList.viewport(), Qt::LeftButton, Qt::NoModifier, tallyhub_forms_tests::lineCentre(bench.jobList, 1));
    QVERIFY(bench.openWindows<JobViewDialog>().isEmpty());
    QTRY_COMPARE(bench.openWindows<JobViewDialog>().size(), 1);
    QCOMPARE(bench.openWindows<JobViewDialog>().first()->windowTitle(), u"Job # 4"_s);
}

void tst_MainView::removalAsksAccordingToTheFirstSelectedLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<int>>("jobsLeft");
    QTest::newRow("the active job's line")
        << 0
        << u"Are you sure you want to remove the selected jobs from the job list, including the current Active Job?"_s
        << QList<int>{4};
    QTest::newRow("a waiting job's line")
        << 1 << u"Are you sure you want to remove the selected jobs from the job list?"_s << QList<int>{3};
}

void tst_MainView::removalAsksAccordingToTheFirstSelectedLine()
{
    QFETCH(int, line);
    QFETCH(QString, question);
    QFETCH(QList<int>, jobsLeft);
    ViewBench bench;
    bench.queueTwoJobs();
    bench.clickLine(line);
    bench.document->removeJob();
    QPointer<RemoveJobsDialog> confirmation = bench.confirmation();
    QVERIFY(confirmation);
    QVERIFY(!confirmation->isModal());
    QCOMPARE(labelText(*confirmation, "questionText"), question);

    QTest::mouseClick(control<QPushButton>(*confirmation, "yesButton"), Qt::LeftButton);
    QTRY_VERIFY(confirmation.isNull());
    QList<int> left;
    for (int i = 0; i < bench.view.jobLineCount(); ++i)
        left.append(JobsDocument::jobNumberOfLine(bench.view.jobLine(i)).value_or(-1));
    QCOMPARE(left, jobsLeft);
    QCOMPARE(bench.document->queue().size(), 1);
    QCOMPARE(bench.document->queue().at(0).jobNumber, jobsLeft.first());
}

void tst_MainView::removingTheActiveJobOnlyAsksItToStop()
{
    ViewBench bench;
    bench.queueTwoJobs();
    bench.engine.activeJob = 3;
    bench.view.selectAllJobLines();
    bench.document->removeJob();
    QVERIFY(bench.confirmation());
    QTest::mouseClick(control<QPushButton>(*bench.confirmation(), "yesButton"), Qt::LeftButton);

    QCOMPARE(bench.view.jobLineCount(), 1);
    QCOMPARE(bench.view.jobLine(0), QByteArray("3\tNorth\t5550101"));
    QCOMPARE(labelText(bench.view, "status"), u"Terminating . . ."_s);
    QVERIFY(bench.view.terminateRequested());
    QVERIFY(QFileInfo::exists(bench.jobFolder(3)));
    QVERIFY(!QFileInfo::exists(bench.jobFolder(4)));
}

void tst_MainView::closingTheConfirmationAnswersNothing()
{
    ViewBench bench;
    bench.queueTwoJobs();
    bench.view.selectAllJobLines();
    bench.document->removeJob();
    bench.state.exitWhenIdleState = true;
    QPointer<RemoveJobsDialog> confirmation = bench.confirmation();
    QVERIFY(confirmation);
    confirmation->close();
    QTRY_VERIFY(confirmation.isNull());
    QVERIFY(bench.state.exitWhenIdleState);
    QCOMPARE(bench.view.jobLineCount(), 2);
}

void tst_MainView::aPortThatWillNotOpenIsReported()
{
    ViewBench bench;
    bench.view.ReportPortOpenError(3);
    QCOMPARE(bench.prompter.messages.size(), 1);
    QCOMPARE(bench.prompter.messages.first().text, u"Unable to open port COM3."_s);
    QCOMPARE(bench.prompter.messages.first().icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(bench.prompter.messages.first().title, u"Tarselink Communications Manager"_s);
}

QTEST_MAIN(tst_MainView)
#include "tst_MainView.moc"
