#include "quillpad/document/DocumentCommandLine.h"

#include <QTest>

namespace CommandLine = quillpad::document::DocumentCommandLine;

class tst_DocumentCommandLine : public QObject {
    Q_OBJECT

private slots:
    void pathOf_data();
    void pathOf();
    void argumentsAreJoined();
};

void tst_DocumentCommandLine::pathOf_data()
{
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("only a NUL") << QByteArray("\0", 1) << QString();
    QTest::newRow("plain") << QByteArray("/m/a.msw") << QStringLiteral("/m/a.msw");
    QTest::newRow("quoted") << QByteArray("\"/m/a b.msw\"") << QStringLiteral("/m/a b.msw");
    QTest::newRow("quoted with NUL and blanks") << QByteArray(" \"/m/a b.msw\" \0", 15) << QStringLiteral("/m/a b.msw");
    QTest::newRow("empty quotes") << QByteArray("\"\"") << QString();
    QTest::newRow("one quote") << QByteArray("\"") << QStringLiteral("\"");
    QTest::newRow("NUL inside") << QByteArray("/m/a\0b.msw", 10) << QString();
    QTest::newRow("line break") << QByteArray("/m/a\nb.msw") << QString();
    QTest::newRow("too long") << QByteArray(CommandLine::MaxLength + 1, 'a') << QString();
    QTest::newRow("longest") << QByteArray(CommandLine::MaxLength, 'a') << QString(CommandLine::MaxLength, QLatin1Char('a'));
}

void tst_DocumentCommandLine::pathOf()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(QString, path);
    QCOMPARE(CommandLine::pathOf(commandLine), path);
}

void tst_DocumentCommandLine::argumentsAreJoined()
{
    QCOMPARE(CommandLine::ofArguments({}), QByteArray());
    QCOMPARE(CommandLine::ofArguments({QStringLiteral("\"/m/a b.msw\"")}), QByteArray("\"/m/a b.msw\""));
    QCOMPARE(CommandLine::pathOf(CommandLine::ofArguments({QStringLiteral("/m/a"), QStringLiteral("b.msw")})),
             QStringLiteral("/m/a b.msw"));
}

QTEST_GUILESS_MAIN(tst_DocumentCommandLine)
#include "tst_DocumentCommandLine.moc"
