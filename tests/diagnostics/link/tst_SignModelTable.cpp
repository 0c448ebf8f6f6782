#include "diagnostics/link/SignModelTable.h"
#include "diagnostics/link/Globals.h"

#include <QTest>

using namespace diagnostics;
using namespace Qt::StringLiterals;

class tst_SignModelTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void shippedTableLoadsWithoutErrors();
    void lookUp_data();
    void lookUp();
    void unknownAfterKnownResetsTheSize();
    void parsesARow();
    void keepsABlankTypeLetter();
    void rejectsBadRows_data();
    void rejectsBadRows();
    void rejectsAFragmentHiddenByAnEarlierOne_data();
    void rejectsAFragmentHiddenByAnEarlierOne();
    void acceptsALongerFragmentFirst();

private:
    Globals m_globals;
};

void tst_SignModelTable::init()
{
    m_globals = {};
}

void tst_SignModelTable::shippedTableLoadsWithoutErrors()
{
    const SignModelTable &table = SignModelTable::shipped();
    QVERIFY2(table.errors().isEmpty(), qPrintable(table.errors().join(u'\n')));
    QStringList fragments;
    for (const SignModel &row : table.rows())
        fragments << QString::fromLatin1(row.fragment);
    QCOMPARE(fragments, (QStringList{u"4410"_s, u"4402"_s, u"4415"_s, u"4420"_s}));
}

void tst_SignModelTable::lookUp_data()
{
    QTest::addColumn<QByteArray>("partNumber");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("typeLetter");
    QTest::newRow("4410") << QByteArray("104410000") << u"Korvella Elderline Series sign"_s << QByteArray("v");
    QTest::newRow("4402") << QByteArray("4402") << u"Korvella Elderline Series sign"_s << QByteArray("v");
    QTest::newRow("4415") << QByteArray("004415R01") << u"Korvella Wexmoor sign"_s << QByteArray("O");
    QTest::newRow("4420") << QByteArray("X4420") << u"Korvella Tintara (8300) sign"_s << QByteArray("V");
    QTest::newRow("4415 and 4410 is Elderline") << QByteArray("441544100")
                                                << u"Korvella Elderline Series sign"_s << QByteArray("v");
    QTest::newRow("no listed fragment") << QByteArray("123456789") << u"Unknown Sign Type"_s << QByteArray("Z");
    QTest::newRow("fragment split") << QByteArray("44 10") << u"Unknown Sign Type"_s << QByteArray("Z");
    QTest::newRow("empty part number") << QByteArray() << u"Unknown Sign Type"_s << QByteArray("Z");
}

void tst_SignModelTable::lookUp()
{
    QFETCH(QByteArray, partNumber);
    QFETCH(QString, model);
    QFETCH(QByteArray, typeLetter);
    m_globals.gSignColumns = 99;
    m_globals.gSignRows = 99;
    QCOMPARE(LookUpSignModel(m_globals, partNumber), model);
    QCOMPARE(m_globals.gSignColumns, qint16(0));
    QCOMPARE(m_globals.gSignRows, qint16(0));
    QCOMPARE(m_globals.gSignTypeLetter, typeLetter);
}

void tst_SignModelTable::unknownAfterKnownResetsTheSize()
{
    LookUpSignModel(m_globals, "4420");
    QCOMPARE(m_globals.gSignTypeLetter, QByteArray("V"));
    QCOMPARE(LookUpSignModel(m_globals, "0000"), u"Unknown Sign Type"_s);
    QCOMPARE(m_globals.gSignTypeLetter, QByteArray("Z"));
}

void tst_SignModelTable::parsesARow()
{
    const SignModelTable table = SignModelTable::parse("# comment\r\n"
                                                       "\r\n"
                                                       "  \"123456\"\t\"Model (wide) sign\"  120 16  \"x\"  \r\n");
    QVERIFY(table.errors().isEmpty());
    QCOMPARE(table.rows().size(), 1);
    const SignModel &row = table.rows().first();
    QCOMPARE(row.fragment, QByteArray("123456"));
    QCOMPARE(row.modelText, u"Model (wide) sign"_s);
    QCOMPARE(row.columns, qint16(120));
    QCOMPARE(row.rows, qint16(16));
    QCOMPARE(row.typeLetter, QByteArray("x"));
    QCOMPARE(table.match("00123456"), &row);
    QCOMPARE(table.match("12345"), nullptr);
}

void tst_SignModelTable::keepsABlankTypeLetter()
{
    const SignModelTable table = SignModelTable::parse("\"12345\" \"Model sign\" 0 0 \" \"\n");
    QVERIFY(table.errors().isEmpty());
    QCOMPARE(table.rows().size(), 1);
    QCOMPARE(table.rows().first().typeLetter, QByteArray(" "));
}

void tst_SignModelTable::rejectsBadRows_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("empty fragment") << QByteArray("\"\" \"Model sign\" 0 0 \"v\"");
    QTest::newRow("fragment too short") << QByteArray("\"123\" \"Model sign\" 0 0 \"v\"");
    QTest::newRow("fragment too long") << QByteArray("\"123456789\" \"Model sign\" 0 0 \"v\"");
    QTest::newRow("fragment not digits") << QByteArray("\"44A0\" \"Model sign\" 0 0 \"v\"");
    QTest::newRow("fragment not quoted") << QByteArray("4410 \"Model sign\" 0 0 \"v\"");
    QTest::newRow("empty model text") << QByteArray("\"4410\" \"\" 0 0 \"v\"");
    QTest::newRow("empty type letter") << QByteArray("\"4410\" \"Model sign\" 0 0 \"\"");
    QTest::newRow("type letter not quoted") << QByteArray("\"4410\" \"Model sign\" 0 0 v");
    QTest::newRow("two type letters") << QByteArray("\"4410\" \"Model sign\" 0 0 \"vv\"");
    QTest::newRow("missing field") << QByteArray("\"4410\" \"Model sign\" 0 \"v\"");
    QTest::newRow("extra field") << QByteArray("\"4410\" \"Model sign\" 0 0 \"v\" 1");
    QTest::newRow("negative size") << QByteArray("\"4410\" \"Model sign\" -1 0 \"v\"");
    QTest::newRow("size too big") << QByteArray("\"4410\" \"Model sign\" 0 32768 \"v\"");
    QTest::newRow("unclosed quote") << QByteArray("\"4410\" \"Model sign 0 0 \"v\"");
    QTest::newRow("quotes run together") << QByteArray("\"4410\"\"Model sign\" 0 0 \"v\"");
}

void tst_SignModelTable::rejectsBadRows()
{
    QFETCH(QByteArray, row);
    const SignModelTable table = SignModelTable::parse("\"5555\" \"Good sign\" 0 0 \"r\"\n" + row + '\n');
    QCOMPARE(table.rows().size(), 1);
    QCOMPARE(table.rows().first().fragment, QByteArray("5555"));
    QCOMPARE(table.errors().size(), 1);
    QVERIFY2(table.errors().first().startsWith(u"line 2: "_s), qPrintable(table.errors().first()));
    QCOMPARE(table.match("0123456789"), nullptr);
}

void tst_SignModelTable::rejectsAFragmentHiddenByAnEarlierOne_data()
{
    QTest::addColumn<QByteArray>("earlier");
    QTest::addColumn<QByteArray>("later");
    QTest::newRow("beginning") << QByteArray("12345") << QByteArray("123456");
    QTest::newRow("inside") << QByteArray("4415") << QByteArray("044150");
    QTest::newRow("duplicate") << QByteArray("4420") << QByteArray("4420");
}

void tst_SignModelTable::rejectsAFragmentHiddenByAnEarlierOne()
{
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, later);
    const SignModelTable table = SignModelTable::parse("\"" + earlier + "\" \"Short sign\" 0 0 \"r\"\n"
                                                       "\"" + later + "\" \"Long sign\" 0 0 \"x\"\n");
    QCOMPARE(table.rows().size(), 1);
    QCOMPARE(table.rows().first().fragment, earlier);
    QCOMPARE(table.errors().size(), 1);
    QVERIFY2(table.errors().first().startsWith(u"line 2: "_s), qPrintable(table.errors().first()));
}

void tst_SignModelTable::acceptsALongerFragmentFirst()
{
    const SignModelTable table = SignModelTable::parse("\"123456\" \"Long sign\" 80 7 \"x\"\n"
                                                       "\"12345\" \"Short sign\" 200 24 \"r\"\n");
    QVERIFY(table.errors().isEmpty());
    QCOMPARE(table.match("123456")->modelText, u"Long sign"_s);
    QCOMPARE(table.match("123457")->modelText, u"Short sign"_s);
}

QTEST_GUILESS_MAIN(tst_SignModelTable)
#include "tst_SignModelTable.moc"
