#include "platform/MenuCaption.h"

#include <QTest>

class tst_MenuCaption : public QObject {
    Q_OBJECT
private slots:
    void marksGo_data();
    void marksGo();
};

void tst_MenuCaption::marksGo_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::newRow("none") << "Open" << "Open";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("first letter") << "&File" << "File";
    QTest::newRow("inside") << "Save &As..." << "Save As...";
    QTest::newRow("doubled stays once") << "Find && Replace" << "Find & Replace";
    QTest::newRow("doubled before a mark") << "&&&x" << "&&x";
    QTest::newRow("last character") << "Tools&" << "Tools";
}

void tst_MenuCaption::marksGo()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QCOMPARE(platform::withoutMnemonicMarks(caption), plain);
}

QTEST_MAIN(tst_MenuCaption)
#include "tst_MenuCaption.moc"
