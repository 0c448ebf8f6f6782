#include "diagnostics/link/CustomCommandsFile.h"

#include "tests/fixtures/TestFolders.h"
#include "tests/platform/FifoFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace diagnostics;

namespace {

// Ten commands, the ones not given empty.
QByteArrayList commands(QByteArrayList given)
{
    while (given.size() < CustomCommands::Count)
        given.append(QByteArray());
    return given;
}

QByteArrayList slotsOf(const CustomCommands &read)
{
    return QByteArrayList(read.commands.begin(), read.commands.end());
}

// `count` pairs "Name k,Cmd k" from `first` on, one a line.
QByteArray pairs(int first, int count)
{
    QByteArray text;
    for (int k = first; k < first + count; ++k)
        text += "Name " + QByteArray::number(k) + ",Cmd " + QByteArray::number(k) + "\r\n";
    return text;
}

const QString generatedIn = QStringLiteral("\r\n\r\nGenerated in: frmCustomCommands, ReadInIniFile function");

} // namespace

class tst_CustomCommandsFile : public QObject {
    Q_OBJECT
private slots:
    void readsItems_data();
    void readsItems();
    void missingFile();
    void readsTheInstallFolderFile();
    void unreadableFile();
    void fifoIsRefusedAtOnce();
};

void tst_CustomCommandsFile::readsItems_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<int>("error"); // 0: none

    QTest::newRow("quoted items keep commas and blanks")
        << "\"Beep, twice\",\" ]!Z01]\"\"E(1]$, x \"\r\n" + pairs(2, 9)
        << commands({" ]!Z01]\"E(1]$, x ", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9",
                     "Cmd 10"})
        << 0;
    QTest::newRow("blanks around unquoted items dropped, inner kept")
        << "  Read time \t,\t ]!Z01]\"F  *]$  \n" + pairs(2, 9)
        << commands({"]!Z01]\"F  *]$", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9",
                     "Cmd 10"})
        << 0;
    QTest::newRow("empty second item") << pairs(1, 1) + "Spare,\r\n" + pairs(3, 8)
                                       << commands({"Cmd 1", "", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7",
                                                    "Cmd 8", "Cmd 9", "Cmd 10"})
                                       << 0;
    QTest::newRow("six pairs only") << pairs(1, 6)
                                    << commands({"Cmd 1", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6"}) << 62;
    QTest::newRow("last command without its line end")
        << pairs(1, 9) + "Name 10,Cmd 10"
        << commands({"Cmd 1", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9", "Cmd 10"})
        << 0;
    QTest::newRow("name of the tenth pair only") << pairs(1, 9) + "Name 10"
                                                 << commands({"Cmd 1", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6",
                                                              "Cmd 7", "Cmd 8", "Cmd 9"})
                                                 << 62;
    QTest::newRow("comma just before the end opens an empty item")
        << pairs(1, 9) + "Name 10,"
        << commands({"Cmd 1", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9"}) << 0;
    QTest::newRow("empty file") << QByteArray() << commands({}) << 62;
    QTest::newRow("empty and blank lines skipped")
        << "\r\n" + pairs(1, 5) + "\r\n   \r\n\n" + pairs(6, 5)
        << commands({"Cmd 1", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9", "Cmd 10"})
        << 0;
    QTest::newRow("items by commas across lines")
        << QByteArray("a,1,b,2\rc,3,d,4,e,5,f,6,g,7,h,8,i,9,j,10")
        << commands({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) << 0;
    QTest::newRow("items after the twentieth not read")
        << pairs(1, 10) + "\"unclosed"
        << commands({"Cmd 1", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9", "Cmd 10"})
        << 0;
    QTest::newRow("unclosed quote ends at the line end; text after a closing quote dropped")
        << "N,\"open, item\r\n" "N,\"closed\" junk\r\n" + pairs(3, 8)
        << commands({"open, item", "closed", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9",
                     "Cmd 10"})
        << 0;
    QTest::newRow("bytes above 127 and control bytes kept")
        << "N,\xE9\x01\x7F\r\n" + pairs(2, 9)
        << commands({"\xE9\x01\x7F", "Cmd 2", "Cmd 3", "Cmd 4", "Cmd 5", "Cmd 6", "Cmd 7", "Cmd 8", "Cmd 9",
                     "Cmd 10"})
        << 0;
}

void tst_CustomCommandsFile::readsItems()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArrayList, expected);
    QFETCH(int, error);

    const CustomCommands read = ReadCustomCommands(contents);
    QCOMPARE(slotsOf(read), expected);
    QCOMPARE(read.error.has_value(), error != 0);
    if (error) {
        QCOMPARE(read.error->number(), error);
        QCOMPARE(CustomCommandsErrorText(*read.error), QStringLiteral("62\r\nInput past end of file") + generatedIn);
    }
}

void tst_CustomCommandsFile::missingFile()
{
    fixtures::TestFolders folders;
    const CustomCommands read = ReadCustomCommandsFile();
    QCOMPARE(slotsOf(read), commands({}));
    QVERIFY(read.error);
    QCOMPARE(CustomCommandsErrorText(*read.error),
             QStringLiteral("53\r\nCustomCommands.ini file not found.") + generatedIn);
}

void tst_CustomCommandsFile::readsTheInstallFolderFile()
{
    fixtures::TestFolders folders;
    QCOMPARE(CustomCommandsFilePath(), folders.install() + QStringLiteral("/CustomCommands.ini"));
    QFile file(CustomCommandsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pairs(1, 10));
    file.close();

    const CustomCommands read = ReadCustomCommandsFile();
    QVERIFY(!read.error);
    QCOMPARE(read.commands[9], QByteArray("Cmd 10"));
}

void tst_CustomCommandsFile::unreadableFile()
{
    fixtures::TestFolders folders;
    QVERIFY(QDir().mkpath(CustomCommandsFilePath()));
    const CustomCommands read = ReadCustomCommandsFile();
    QVERIFY(read.error);
    QCOMPARE(CustomCommandsErrorText(*read.error), QStringLiteral("75\r\nPath/File access error") + generatedIn);
}

void tst_CustomCommandsFile::fifoIsRefusedAtOnce()
{
    fixtures::TestFolders folders;
    const FifoFile fifo(CustomCommandsFilePath());
    QVERIFY(fifo.made());
    bool atOnce = false;
    const CustomCommands read = fifo.returnsAtOnce(ReadCustomCommandsFile, &atOnce);
    QVERIFY(atOnce);
    QVERIFY(read.error);
    QCOMPARE(CustomCommandsErrorText(*read.error), QStringLiteral("75\r\nPath/File access error") + generatedIn);
}

QTEST_GUILESS_MAIN(tst_CustomCommandsFile)
#include "tst_CustomCommandsFile.moc"
