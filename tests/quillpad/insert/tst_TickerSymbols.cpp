#include "quillpad/insert/TickerSymbols.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::insert;
using Symbols = QList<TickerSymbols::Symbol>;

Q_DECLARE_METATYPE(Symbols)

class tst_TickerSymbols : public QObject {
    Q_OBJECT

private slots:
    void readsTheChosenStringFiles_data();
    void readsTheChosenStringFiles();
    void noFileOffersNone();
};

void tst_TickerSymbols::readsTheChosenStringFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Symbols>("symbols");

    QTest::newRow("two chosen")
        << QByteArray("[Tarselink Editor]\r\nStringFile_1_Selected=1\r\nStringFile_1_Name=ACME\r\n"
                      "StringFile_1_Label=A\r\nStringFile_2_Selected=1\r\nStringFile_2_Name=Globex Corp\r\n"
                      "StringFile_2_Label=Gx\r\n")
        << Symbols{{QStringLiteral("ACME"), 'A'}, {QStringLiteral("Globex Corp"), 'G'}};
    QTest::newRow("not chosen, no name, no label")
        << QByteArray("[Tarselink Editor]\nStringFile_1_Selected=0\nStringFile_1_Name=Off\nStringFile_1_Label=O\n"
                      "StringFile_2_Selected=1\nStringFile_2_Label=N\n"
                      "StringFile_3_Selected=1\nStringFile_3_Name=No label\n"
                      "StringFile_4_Selected=10\nStringFile_4_Name=On\nStringFile_4_Label=B\n")
        << Symbols{{QStringLiteral("On"), 'B'}};
    QTest::newRow("ends at the first empty Selected")
        << QByteArray("[Tarselink Editor]\nStringFile_1_Selected=1\nStringFile_1_Name=First\nStringFile_1_Label=F\n"
                      "StringFile_3_Selected=1\nStringFile_3_Name=After a gap\nStringFile_3_Label=G\n")
        << Symbols{{QStringLiteral("First"), 'F'}};
    QTest::newRow("another section")
        << QByteArray("[Quotewire]\nStringFile_1_Selected=1\nStringFile_1_Name=X\nStringFile_1_Label=X\n") << Symbols{};
    QTest::newRow("long name cut at 63")
        << QByteArray("[Tarselink Editor]\nStringFile_1_Selected=1\nStringFile_1_Name=") + QByteArray(70, 'n')
               + "\nStringFile_1_Label=L\n"
        << Symbols{{QString(63, QLatin1Char('n')), 'L'}};
}

void tst_TickerSymbols::readsTheChosenStringFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(Symbols, symbols);

    QCOMPARE(TickerSymbols::read(platform::ProfileFile::Snapshot::parse(file)), symbols);
}

void tst_TickerSymbols::noFileOffersNone()
{
    QTemporaryDir folder;
    QVERIFY(TickerSymbols::inFolder(folder.path()).isEmpty());
}

QTEST_APPLESS_MAIN(tst_TickerSymbols)
#include "tst_TickerSymbols.moc"
