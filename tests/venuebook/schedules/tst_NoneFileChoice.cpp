#include "venuebook/schedules/NoneFileChoice.h"

#include <QTest>

namespace NoneFileChoice = venuebook::schedules::NoneFileChoice;
using NoneFileChoice::Outcome;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(NoneFileChoice::Outcome)

class tst_NoneFileChoice : public QObject {
    Q_OBJECT
private slots:
    void fieldAfter_data();
    void fieldAfter();
    void nameFilters_data();
    void nameFilters();
};

void tst_NoneFileChoice::fieldAfter_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("a file") << Outcome::Chosen << "/signs/Counters/Lobby.ctw" << true
                            << QByteArray("/signs/Counters/Lobby.ctw");
    QTest::newRow("None") << Outcome::NoneChosen << "" << true << QByteArray("None");
    QTest::newRow("Cancel") << Outcome::Cancelled << "" << false << QByteArray();
}

void tst_NoneFileChoice::fieldAfter()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, path);
    QFETCH(bool, changed);
    QFETCH(QByteArray, field);

    const std::optional<QByteArray> after = NoneFileChoice::fieldAfter(outcome, path);
    QCOMPARE(after.has_value(), changed);
    if (changed)
        QCOMPARE(*after, field);
}

void tst_NoneFileChoice::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("counter files") << NoneFileChoice::Counter.filter << QStringList{u"Counter files (*.ctw)"_s};
    QTest::newRow("automode files") << NoneFileChoice::Automode.filter << QStringList{u"Automode files (*.aut)"_s};
    QTest::newRow("tune files") << NoneFileChoice::Tune.filter << QStringList{u"Tune Files (*.tun)"_s};
    QTest::newRow("a description without its patterns")
        << "Tunes|*.tun|All files|*.*||" << QStringList{u"Tunes (*.tun)"_s, u"All files (*.*)"_s};
    QTest::newRow("several patterns") << "Pictures|*.bmp;*.gif||" << QStringList{u"Pictures (*.bmp *.gif)"_s};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("a description without a pattern") << "Tunes" << QStringList{};
}

void tst_NoneFileChoice::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(NoneFileChoice::nameFilters(filter), nameFilters);
}

QTEST_APPLESS_MAIN(tst_NoneFileChoice)
#include "tst_NoneFileChoice.moc"
