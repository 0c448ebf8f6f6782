#include "venuebook/dialogs/TransmitDialog.h"

#include "tests/fixtures/Controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using fixtures::control;
using venuebook::dialogs::TransmitDialog;
using venuebook::groups::TransmitScope;

namespace {
const char *const Names[] = {"allSites", "sitesInList", "selectedSites"};
}

class tst_TransmitDialog : public QObject {
    Q_OBJECT
private slots:
    void opens_data();
    void opens();
    void choose_data();
    void choose();
};

void tst_TransmitDialog::opens_data()
{
    QTest::addColumn<TransmitScope>("preset");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("empty site list") << TransmitScope::AllSites << QList<bool>{true, false, false};
    QTest::newRow("sites in the list, none selected") << TransmitScope::SitesInList << QList<bool>{true, true, false};
    QTest::newRow("sites selected") << TransmitScope::SelectedSites << QList<bool>{true, true, true};
}

void tst_TransmitDialog::opens()
{
    QFETCH(TransmitScope, preset);
    QFETCH(QList<bool>, enabled);
    TransmitDialog dialog(preset);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Transmit"));
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), QStringLiteral("Transmit Options"));
    const QStringList captions{QStringLiteral("All Sites"), QStringLiteral("Sites in List"), QStringLiteral("Selected Sites")};
    for (int i = 0; i < 3; ++i) {
        auto *radio = control<QRadioButton>(dialog, Names[i]);
        QCOMPARE(radio->text(), captions[i]);
        QCOMPARE(radio->isEnabled(), enabled[i]);
        QCOMPARE(radio->isChecked(), i == int(preset));
    }
}

void tst_TransmitDialog::choose_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("button");
    QTest::addColumn<TransmitScope>("scope");
    QTest::addColumn<int>("result");
    QTest::newRow("the preset") << -1 << "okButton" << TransmitScope::SelectedSites << int(QDialog::Accepted);
    QTest::newRow("all sites") << 0 << "okButton" << TransmitScope::AllSites << int(QDialog::Accepted);
    QTest::newRow("sites in list") << 1 << "okButton" << TransmitScope::SitesInList << int(QDialog::Accepted);
    QTest::newRow("cancelled") << 0 << "cancelButton" << TransmitScope::AllSites << int(QDialog::Rejected);
}

void tst_TransmitDialog::choose()
{
    QFETCH(int, clicked);
    QFETCH(QString, button);
    QFETCH(TransmitScope, scope);
    QFETCH(int, result);
    TransmitDialog dialog(TransmitScope::SelectedSites);
    dialog.show();
    if (clicked >= 0) {
        auto *radio = control<QRadioButton>(dialog, Names[clicked]);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    }
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.scope(), scope);
}

QTEST_MAIN(tst_TransmitDialog)
#include "tst_TransmitDialog.moc"
