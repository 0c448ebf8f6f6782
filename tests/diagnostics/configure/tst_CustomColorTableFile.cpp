#include "diagnostics/configure/CustomColorTableFile.h"

#include "tests/fixtures/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace diagnostics;

class tst_CustomColorTableFile : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void fromTheInstallFolder_data();
    void fromTheInstallFolder();

private:
    fixtures::TestFolders m_folders;
};

void tst_CustomColorTableFile::items_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArrayList>("values");
    QTest::addColumn<int>("error"); // 0: none
    QTest::addColumn<QStringList>("boxes"); // what the value boxes show; empty: the values as they are
    const QByteArrayList nine = {"-0.123456", "0.1234567", "1.2345678", "-1.234567", "2.3456789",
                                 "-2.345678", "3.4567890", "-3.456789", "4.5678901"};
    QTest::newRow("one a line") << nine.join("\r\n") + "\r\n" << nine << 0 << QStringList();
    QTest::newRow("all on one line") << nine.join(',') << nine << 0 << QStringList();
    QTest::newRow("mixed, LF and CR line ends") << nine.mid(0, 3).join(',') + '\n' + nine.mid(3, 3).join('\r') + "\r\n"
                                                         + nine.mid(6).join(',')
                                                << nine << 0 << QStringList();
    QTest::newRow("twelve items: the first nine")
        << nine.join(',') + ",1.0,2.0,\r\n\"unread" << nine << 0 << QStringList();
    QTest::newRow("seven items") << nine.mid(0, 7).join("\r\n") + "\r\n" << nine.mid(0, 7) << 62 << QStringList();
    QTest::newRow("a blank line is an empty item")
        << QByteArray("1.1\r\n\r\n2.2\r\n3.3\r\n4.4\r\n5.5\r\n6.6\r\n7.7\r\n8.8\r\n9.9\r\n")
        << QByteArrayList{"1.1", "", "2.2", "3.3", "4.4", "5.5", "6.6", "7.7", "8.8"} << 0 << QStringList();
    QTest::newRow("empty places between commas and before a line end")
        << QByteArray("1,,3,\r\n5,6,7,8,") << QByteArrayList{"1", "", "3", "", "5", "6", "7", "8", ""} << 0
        << QStringList();
    QTest::newRow("blanks around items, quotes")
        << QByteArray("  1.5  ,\t\" 2,5 \" ,\"3\"junk,\"4\r\n5 6,7,8,9,10")
        << QByteArrayList{"1.5", " 2,5 ", "3", "4", "5 6", "7", "8", "9", "10"} << 0 << QStringList();
    QTest::newRow("a long item is read whole, its box takes nine")
        << QByteArray("-0.1234567,2,3,4,5,6,7,8,9")
        << QByteArrayList{"-0.1234567", "2", "3", "4", "5", "6", "7", "8", "9"} << 0
        << QStringList{u"-0.123456"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs};
    QTest::newRow("Windows-1252")
        << QByteArray("\xB1" "0.1234567,\"\x80.123456\",3,4,5,6,7,8,9\n")
        << QByteArrayList{"\xB1" "0.1234567", "\x80.123456", "3", "4", "5", "6", "7", "8", "9"} << 0
        << QStringList{u"\u00B10.123456"_qs, u"\u20AC.123456"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs,
                       u"9"_qs};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{} << 62 << QStringList();
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << QByteArrayList{"", ""} << 62 << QStringList();
}

void tst_CustomColorTableFile::items()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArrayList, values);
    QFETCH(int, error);
    QFETCH(QStringList, boxes);
    const CustomColorTable read = ReadCustomColorTable(contents);
    QCOMPARE(read.values, values);
    QCOMPARE(read.error ? read.error->number() : 0, error);
    if (boxes.isEmpty()) {
        for (const QByteArray &value : values)
            boxes.append(QString::fromLatin1(value));
    }
    QCOMPARE(CustomColorBoxTexts(read), boxes);
}

void tst_CustomColorTableFile::fromTheInstallFolder_data()
{
    QTest::addColumn<QString>("place"); // "file", "folder" or "none"
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("file") << u"file"_qs << 0 << QString();
    QTest::newRow("missing") << u"none"_qs << 53
                             << u"53\r\nCustomColorTable.ini file not found.\r\n\r\n"
                                "Generated in: frmConfigure, ReadInIniFile function"_qs;
    QTest::newRow("a folder in its place") << u"folder"_qs << 75
                                           << u"75\r\nPath/File access error\r\n\r\n"
                                              "Generated in: frmConfigure, ReadInIniFile function"_qs;
}

void tst_CustomColorTableFile::fromTheInstallFolder()
{
    QFETCH(QString, place);
    QFETCH(int, error);
    QFETCH(QString, text);
    const QString path = CustomColorTableFilePath();
    QCOMPARE(path, QDir(m_folders.install()).filePath(u"CustomColorTable.ini"_qs));
    QDir().mkpath(m_folders.install());
    QFile::remove(path);
    QDir().rmdir(path);
    if (place == u"file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1,2,3,4,5,6,7,8,9\r\n");
    } else if (place == u"folder") {
        QVERIFY(QDir().mkpath(path));
    }
    const CustomColorTable read = ReadCustomColorTableFile();
    QCOMPARE(read.error ? read.error->number() : 0, error);
    QCOMPARE(read.values.size(), error ? 0 : 9);
    if (read.error)
        QCOMPARE(CustomColorTableErrorText(*read.error), text);
}

QTEST_MAIN(tst_CustomColorTableFile)
#include "tst_CustomColorTableFile.moc"
