#include "tallyhub/app/JobLineArguments.h"

#include <QTest>

using tallyhub::handedOverLine;
using tallyhub::jobLineFromArguments;

class tst_JobLineArguments : public QObject {
    Q_OBJECT

private slots:
    void takesTheLineFromTheArguments_data();
    void takesTheLineFromTheArguments();
    void keepsAtMost1023BytesOfAHandOver();
};

void tst_JobLineArguments::takesTheLineFromTheArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("none") << QStringList{} << QByteArray();
    QTest::newRow("one argument, as the site manager passes it")
        << QStringList{QStringLiteral("12 \"A\" \"D\" \"555\" 1 1 0 0 0")} << QByteArray("12 \"A\" \"D\" \"555\" 1 1 0 0 0");
    QTest::newRow("items one by one, as typed in a shell")
        << QString::fromLatin1("12,Main St,Direct,,1,0,6,18,-1").split(QLatin1Char(','))
        << QByteArray("12 \"Main St\" \"Direct\" \"\" 1 0 6 18 -1");
    QTest::newRow("Windows-1252 bytes") << QStringList{QStringLiteral("7 \"Caf\u00e9\" \"D\" \"1\" 0 0 0 0 0")}
                                        << QByteArray("7 \"Caf\xE9\" \"D\" \"1\" 0 0 0 0 0");
}

void tst_JobLineArguments::takesTheLineFromTheArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, line);
    QCOMPARE(jobLineFromArguments(arguments), line);
}

void tst_JobLineArguments::keepsAtMost1023BytesOfAHandOver()
{
    const QByteArray long2000(2000, 'x');
    QCOMPARE(handedOverLine(long2000), long2000.left(1023));
    QCOMPARE(handedOverLine("5 \"A\""), QByteArray("5 \"A\""));
}

QTEST_GUILESS_MAIN(tst_JobLineArguments)
#include "tst_JobLineArguments.moc"
