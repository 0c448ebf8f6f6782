#include "quillpad/insert/InsertDateDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ManualClock.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace quillpad::insert;
using fixtures::control;

class tst_InsertDateDialog : public QObject {
    Q_OBJECT

private slots:
    void showsTheFormats();
    void opensOnTheFormat_data();
    void opensOnTheFormat();
    void clickRenewsTheSample();
};

void tst_InsertDateDialog::showsTheFormats()
{
    fixtures::ManualClock clock;
    InsertDateDialog dialog(0, clock);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert Date"));
    QStringList groups;
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        groups.append(group->title());
    QCOMPARE(groups, (QStringList{QStringLiteral("Date Format"), QStringLiteral("Sample")}));
    QCOMPARE(control<QRadioButton>(dialog, "format0")->text(), QStringLiteral("MM/DD/YY"));
    QCOMPARE(control<QRadioButton>(dialog, "format8")->text(), QStringLiteral("MMMM DD, YYYY"));
    QCOMPARE(control<QRadioButton>(dialog, "format9")->text(), QStringLiteral("Day of Week"));
}

void tst_InsertDateDialog::opensOnTheFormat_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("sample");

    QTest::newRow("0") << 0 << 0 << QStringLiteral("5/1/26");
    QTest::newRow("8") << 8 << 8 << QStringLiteral("MAY. 1, 2026");
    QTest::newRow("out of range") << 12 << 0 << QStringLiteral("5/1/26");
}

void tst_InsertDateDialog::opensOnTheFormat()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(QString, sample);

    fixtures::ManualClock clock(QDateTime(QDate(2026, 5, 1), QTime(9, 30)));
    InsertDateDialog dialog(stored, clock);
    QCOMPARE(dialog.chosenFormat(), chosen);
    QVERIFY(control<QRadioButton>(dialog, QStringLiteral("format%1").arg(chosen))->isChecked());
    QCOMPARE(dialog.sampleText(), sample);
}

void tst_InsertDateDialog::clickRenewsTheSample()
{
    fixtures::ManualClock clock(QDateTime(QDate(2026, 5, 1), QTime(23, 59)));
    InsertDateDialog dialog(0, clock);
    clock.setNow(QDateTime(QDate(2026, 5, 2), QTime(0, 1)));
    control<QRadioButton>(dialog, "format3")->click();
    QCOMPARE(dialog.chosenFormat(), 3);
    QCOMPARE(dialog.sampleText(), QStringLiteral("2-5-26"));
    control<QRadioButton>(dialog, "format9")->click();
    QCOMPARE(dialog.sampleText(), QStringLiteral("SAT."));
}

QTEST_MAIN(tst_InsertDateDialog)
#include "tst_InsertDateDialog.moc"
