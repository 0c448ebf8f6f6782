#include "venuebook/groups/TransmitScope.h"

#include <QTest>

using venuebook::groups::TransmitScope;
namespace Scopes = venuebook::groups::TransmitScopes;

using namespace Qt::StringLiterals;

class tst_TransmitScope : public QObject {
    Q_OBJECT
private slots:
    void preset_data();
    void preset();
    void sitesIn_data();
    void sitesIn();
};

void tst_TransmitScope::preset_data()
{
    QTest::addColumn<int>("inList");
    QTest::addColumn<int>("selected");
    QTest::addColumn<TransmitScope>("preset");
    QTest::addColumn<QList<bool>>("offered"); // All Sites, Sites in List, Selected Sites
    QTest::newRow("empty site list") << 0 << 0 << TransmitScope::AllSites << QList<bool>{true, false, false};
    QTest::newRow("sites in the list, none selected")
        << 4 << 0 << TransmitScope::SitesInList << QList<bool>{true, true, false};
    QTest::newRow("some selected") << 4 << 2 << TransmitScope::SelectedSites << QList<bool>{true, true, true};
}

void tst_TransmitScope::preset()
{
    QFETCH(int, inList);
    QFETCH(int, selected);
    QFETCH(TransmitScope, preset);
    QFETCH(QList<bool>, offered);
    QCOMPARE(Scopes::preset(inList, selected), preset);
    const QList<bool> shown{Scopes::offered(preset, TransmitScope::AllSites),
                            Scopes::offered(preset, TransmitScope::SitesInList),
                            Scopes::offered(preset, TransmitScope::SelectedSites)};
    QCOMPARE(shown, offered);
}

void tst_TransmitScope::sitesIn_data()
{
    QTest::addColumn<TransmitScope>("scope");
    QTest::addColumn<QList<int>>("sites");
    QTest::newRow("all sites, the list narrowed by a group") << TransmitScope::AllSites << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("sites in list") << TransmitScope::SitesInList << QList<int>{1, 3, 4};
    QTest::newRow("selected sites") << TransmitScope::SelectedSites << QList<int>{3};
}

void tst_TransmitScope::sitesIn()
{
    QFETCH(TransmitScope, scope);
    QFETCH(QList<int>, sites);
    QCOMPARE(Scopes::sitesIn(scope, 5, {1, 3, 4}, {3}), sites);
}

QTEST_APPLESS_MAIN(tst_TransmitScope)
#include "tst_TransmitScope.moc"
