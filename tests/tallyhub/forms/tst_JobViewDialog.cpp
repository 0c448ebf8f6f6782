#include "tests/tallyhub/forms/JobBench.h"

#include "tallyhub/forms/JobViewDialog.h"
#include "tallyhub/forms/MainView.h"

#include "tests/fixtures/Controls.h"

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

// What the job view shows, field by field, in the order of its captions.
QStringList shownFields(const JobViewDialog &dialog)
{
    QStringList fields;
    for (const char *name : {"siteName", "phoneNumber", "comPort", "baudRate", "dataBits", "parity", "ipAddress",
                             "ipPort", "sendWindow", "estimate"})
        fields.append(control<QLabel>(dialog, name)->text());
    return fields;
}

QStringList fileLines(const JobViewDialog &dialog)
{
    QStringList lines;
    const auto *list = control<QListWidget>(dialog, "fileList");
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

class tst_JobViewDialog : public QObject {
    Q_OBJECT

private slots:
    void showsTheSelectedQueuedJob_data();
    void showsTheSelectedQueuedJob();
    void aJobNoLongerQueuedShowsNothingButTheCaption();
    void theCaptionsAreTheFormsOwn();
};

void tst_JobViewDialog::showsTheSelectedQueuedJob_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("hours");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("serial, send window in the morning")
        << QByteArray("Serial") << QByteArray("8 17 0")
        << QStringList({u"Main Street"_s, u"10.0.0.5"_s, u"COM2"_s, u"9600"_s, u"8"_s, u"None"_s, u"N/A"_s,
                        u"N/A"_s, u"Will Send At: 8 AM"_s, u"0:00:03"_s});
    QTest::newRow("network, send window in the afternoon")
        << QByteArray("Network") << QByteArray("15 20 0")
        << QStringList({u"Main Street"_s, u"10.0.0.5"_s, u"COM1"_s, u"19200"_s, u"7"_s, u"Even"_s, u"10.0.0.5"_s,
                        u"3005"_s, u"Will Send At: 3 PM"_s, u"0:00:02"_s});
    QTest::newRow("wireless, no send window")
        << QByteArray("Pager") << QByteArray("0 0 0")
        << QStringList({u"Main Street"_s, u"10.0.0.5"_s, u"COM1"_s, u"9600"_s, u"7"_s, u"Even"_s, u"N/A"_s,
                        u"N/A"_s, QString(), u"0:00:37"_s});
}

void tst_JobViewDialog::showsTheSelectedQueuedJob()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, hours);
    QFETCH(QStringList, fields);
    JobBench bench;
    MainView view(bench.prompter);
    view.setDocument(&bench.documentFor(view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    bench.queue(5, "Elm Road", "Serial", "5550100", {{u"e.qvt"_s, 5}});
    bench.queue(7, "Main Street", device, "10.0.0.5", {{u"b.qvg"_s, 500}, {u"a.qvt"_s, 1000}}, hours);

    tallyhub_forms_tests::clickLine(*control<QListWidget>(view, "jobList"), 1);
    bench.document->viewJob();

    const QList<JobViewDialog *> open = view.findChildren<JobViewDialog *>();
    QCOMPARE(open.size(), 1);
    QPointer<JobViewDialog> dialog = open.first();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), u"Job # 7"_s);
    QCOMPARE(shownFields(*dialog), fields);
    QCOMPARE(fileLines(*dialog), QStringList({u"a.qvt\t1000"_s, u"b.qvg\t500"_s}));

    QTest::mouseClick(control<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
}

void tst_JobViewDialog::aJobNoLongerQueuedShowsNothingButTheCaption()
{
    const JobQueue empty;
    QPointer<JobViewDialog> dialog = JobViewDialog::open(empty, 9, nullptr);
    QCOMPARE(dialog->windowTitle(), u"Job # 9"_s);
    const QStringList fields = shownFields(*dialog);
    QCOMPARE(fields.last(), u"0:00:00"_s);
    QCOMPARE(fields.mid(0, fields.size() - 1), QStringList(fields.size() - 1, QString()));
    QVERIFY(fileLines(*dialog).isEmpty());
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void tst_JobViewDialog::theCaptionsAreTheFormsOwn()
{
    const JobQueue empty;
    QPointer<JobViewDialog> dialog = JobViewDialog::open(empty, 1, nullptr);
    QStringList captions;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->objectName().isEmpty())
            captions.append(label->text());
    }
    for (const QString &caption : {u"Site Name:"_s, u"Phone Number:"_s, u"COM Port:"_s, u"Baud Rate:"_s,
                                   u"Data Bits:"_s, u"Parity:"_s, u"IP Addres:"_s, u"IP Port:"_s,
                                   u"Estimated Send Time:"_s, u"File Name"_s, u"File Size"_s})
        QVERIFY2(captions.contains(caption), qPrintable(caption));
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(tst_JobViewDialog)
#include "tst_JobViewDialog.moc"
