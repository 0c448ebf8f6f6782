// The progress of a transmission as the user sees it over the main window.
#include "venuebook/app/ProgressDialog.h"

#include "tests/fixtures/Controls.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using venuebook::app::ProgressDialog;

class tst_ProgressDialog : public QObject {
    Q_OBJECT

private slots:
    void showsTheRunOverADisabledWindow();
    void everyWayOutAsksForTheStop();
};

void tst_ProgressDialog::showsTheRunOverADisabledWindow()
{
    QWidget main;
    main.setGeometry(100, 100, 600, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    ProgressDialog progress(main);
    progress.open();
    QVERIFY(progress.isVisible());
    QVERIFY(!progress.isModal());
    QCOMPARE(progress.windowTitle(), QStringLiteral("Initiating Transmit of Site..."));
    QVERIFY(!main.isEnabled());
    QVERIFY(progress.isEnabled());
    QVERIFY(fixtures::control<QPushButton>(progress, "cancelButton")->isEnabled());
    QVERIFY((progress.geometry().center() - main.geometry().center()).manhattanLength() <= 40);

    progress.showCount(2, 5);
    progress.showSiteName("Caf\xe9 Nord");
    progress.showMessageName("lunch.msw");
    progress.pump();
    QCOMPARE(progress.countText(), QStringLiteral("2 of 5"));
    QCOMPARE(progress.siteNameText(), QStringLiteral("Caf\u00e9 Nord"));
    QCOMPARE(progress.messageNameText(), QStringLiteral("lunch.msw"));

    progress.close();
    QVERIFY(!progress.isVisible());
    QVERIFY(main.isEnabled());

    // A second run starts with empty lines.
    progress.open();
    QCOMPARE(progress.countText(), QString());
    QCOMPARE(progress.siteNameText(), QString());
    progress.close();
}

void tst_ProgressDialog::everyWayOutAsksForTheStop()
{
    QWidget main;
    main.show();
    ProgressDialog progress(main);
    QSignalSpy cancels(&progress, &ProgressDialog::cancelRequested);
    progress.open();
    QTest::mouseClick(fixtures::control<QPushButton>(progress, "cancelButton"), Qt::LeftButton);
    QCOMPARE(cancels.size(), 1);
    QTest::keyClick(&progress, Qt::Key_Escape);
    QCOMPARE(cancels.size(), 2);
    static_cast<QWidget &>(progress).close();
    QCOMPARE(cancels.size(), 3);
    // It stays until the transmission has stopped and closes it.
    QVERIFY(progress.isVisible());
    QVERIFY(!main.isEnabled());
    progress.close();
    QVERIFY(main.isEnabled());
}

QTEST_MAIN(tst_ProgressDialog)
#include "tst_ProgressDialog.moc"
