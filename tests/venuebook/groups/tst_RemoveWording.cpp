#include "venuebook/groups/RemoveWording.h"

#include <QTest>

namespace Wording = venuebook::groups::RemoveWording;

using namespace Qt::StringLiterals;

class tst_RemoveWording : public QObject {
    Q_OBJECT
private slots:
    void wording_data();
    void wording();
};

void tst_RemoveWording::wording_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("sites") << "Sites" << "Remove Sites" << "WARNING!  You will be REMOVING sites!";
    QTest::newRow("groups") << "Groups" << "Remove Groups" << "Groups:";
    QTest::newRow("messages") << "Messages" << "Remove Messages" << "Messages:";
}

void tst_RemoveWording::wording()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QCOMPARE(Wording::caption(kind), caption);
    QCOMPARE(Wording::prompt(kind), prompt);
    QCOMPARE(Wording::names({QStringLiteral("a.msw"), QStringLiteral("b.msw")}), QStringLiteral("a.msw, b.msw"));
}

QTEST_APPLESS_MAIN(tst_RemoveWording)
#include "tst_RemoveWording.moc"
