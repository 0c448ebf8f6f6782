#include "venuebook/messages/ImmediateWarning.h"

#include <QTest>

using suite::profile::VenuebookReading;

class tst_ImmediateWarning : public QObject {
    Q_OBJECT
private slots:
    void warning_data();
    void warning();
};

void tst_ImmediateWarning::warning_data()
{
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("warnings");
    QTest::addColumn<QString>("expected"); // empty: none

    const QString levelOne = QStringLiteral(
        "Concerning Lobby:\r\n\r\nA start day of Immediate is not compatible with DorvikII.  Any start day of "
        "Immediate in an DorvikII compatible site's message list will be treated as Always.\r\n\r\nDo you wish to "
        "see this message in the future?");
    const QString others = QStringLiteral(
        "Concerning Lobby:\r\n\r\nIf you select a start day of Immediate, all other messages in your message list "
        "should have a start day of Immediate or Always.  Any other selection will be treated as Always.\r\n\r\nDo "
        "you wish to see this message in the future?");

    QTest::newRow("not immediate") << 2 << 1 << QByteArray() << QString();
    QTest::newRow("always") << 0 << 3 << QByteArray() << QString();
    QTest::newRow("level 1") << 11 << 1 << QByteArray() << levelOne;
    QTest::newRow("level 1 declined") << 11 << 1 << QByteArray("ImmediateDorvikII=0\r\n") << QString();
    QTest::newRow("level 1, other declined") << 11 << 1 << QByteArray("ImmediateLumbra95=0\r\n") << levelOne;
    QTest::newRow("level 0") << 11 << 0 << QByteArray() << others;
    QTest::newRow("level 4") << 11 << 4 << QByteArray("ImmediateDorvikII=0\r\n") << others;
    QTest::newRow("level 3 declined") << 11 << 3 << QByteArray("ImmediateLumbra95=0\r\n") << QString();
    QTest::newRow("level 3, key 1") << 11 << 3 << QByteArray("ImmediateLumbra95=1\r\n") << others;
}

void tst_ImmediateWarning::warning()
{
    QFETCH(int, startDay);
    QFETCH(int, level);
    QFETCH(QByteArray, warnings);
    QFETCH(QString, expected);

    const VenuebookReading settings(platform::ProfileFile::Snapshot::parse("[Warnings]\r\n" + warnings));
    const std::optional<QString> shown = venuebook::messages::immediateWarning(startDay, level, "Lobby", settings);
    QCOMPARE(shown.value_or(QString()), expected);
}

QTEST_GUILESS_MAIN(tst_ImmediateWarning)
#include "tst_ImmediateWarning.moc"
