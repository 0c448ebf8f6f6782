#include "quillpad/snippets/SnippetFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillpad::snippets;
using Piece = SnippetPiece;

Q_DECLARE_METATYPE(quillpad::snippets::Snippet)

namespace {

QByteArray longDataString(qsizetype length)
{
    return "627" + QByteArray(length - 3, 'x');
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_SnippetFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void endInsideACodeGivesNoSnippet_data();
    void endInsideACodeGivesNoSnippet();
    void readsAndWritesTheFile();
    void aDamagedFileIsReportedAndKept();
    void aMissingFileIsReported();
};

void tst_SnippetFile::roundTrip_data()
{
    QTest::addColumn<Snippet>("snippet");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray wide = "628Wide On";
    QTest::newRow("text, picture, text") << Snippet{Piece::character('A'), Piece::picture(wide), Piece::character('B')}
                                         << QByteArray("A\x1B\x0A" "628Wide OnB");
    QTest::newRow("paragraph break only") << Snippet{Piece::paragraphBreak()} << QByteArray("\xB6");
    QTest::newRow("empty") << Snippet{} << QByteArray();
    QTest::newRow("plain bytes, escape-like ones too")
        << Snippet{Piece::character(0x00), Piece::character(0x0D), Piece::character(0xB5), Piece::character(0xFF)}
        << QByteArray("\x00\x0D\xB5\xFF", 4);
    QTest::newRow("255 bytes: short form") << Snippet{Piece::picture(longDataString(255))}
                                           << QByteArray("\x1B\xFF") + longDataString(255);
    QTest::newRow("256 bytes: long form") << Snippet{Piece::picture(longDataString(256))}
                                          << QByteArray("\x1A\x00\x01", 3) + longDataString(256);
    QTest::newRow("263 bytes") << Snippet{Piece::picture(longDataString(263))}
                               << QByteArray("\x1A\x07\x01", 3) + longDataString(263);
    QTest::newRow("two lines")
        << Snippet{Piece::picture("005Fill Flash"), Piece::paragraphBreak(), Piece::character('x')}
        << QByteArray("\x1B\x0D" "005Fill Flash\xB6x");
}

void tst_SnippetFile::roundTrip()
{
    QFETCH(Snippet, snippet);
    QFETCH(QByteArray, bytes);

    QCOMPARE(SnippetFile::encode(snippet), bytes);
    const SnippetFile::Decoding decoding = SnippetFile::decode(bytes);
    QVERIFY(decoding.snippet);
    QCOMPARE(*decoding.snippet, snippet);
}

void tst_SnippetFile::endInsideACodeGivesNoSnippet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("codeAt");

    QTest::newRow("short code without length") << QByteArray("AB\x1B") << qsizetype(2);
    QTest::newRow("short code cut short") << QByteArray("A\x1B\x0A" "628Wide") << qsizetype(1);
    QTest::newRow("long code without length") << QByteArray("\x1A") << qsizetype(0);
    QTest::newRow("long code with half a length") << QByteArray("x\xB6\x1A\x05") << qsizetype(2);
    QTest::newRow("long code cut short") << QByteArray("\x1A\x00\x01", 3) + longDataString(255) << qsizetype(0);
    QTest::newRow("second code cut short") << QByteArray("\x1B\x03" "611\x1B\x04" "61") << qsizetype(5);
}

void tst_SnippetFile::endInsideACodeGivesNoSnippet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, codeAt);

    const SnippetFile::Decoding decoding = SnippetFile::decode(bytes);
    QVERIFY(!decoding.snippet);
    QCOMPARE(decoding.truncatedCodeAt, codeAt);
}

void tst_SnippetFile::readsAndWritesTheFile()
{
    QTemporaryDir folder;
    QCOMPARE(SnippetFile::path(folder.path(), 3), QDir(folder.path()).filePath(QStringLiteral("snippet.3")));
    const QString path = SnippetFile::path(folder.path(), 3);
    const Snippet first{Piece::character('A'), Piece::picture("611Time"), Piece::paragraphBreak()};
    QCOMPARE(SnippetFile::write(path, first), QString());
    QCOMPARE(fileBytes(path), QByteArray("A\x1B\x07" "611Time\xB6"));

    const Snippet second{Piece::character('Z')};
    QCOMPARE(SnippetFile::write(path, second), QString());
    QCOMPARE(fileBytes(path), QByteArray("Z"));
    const SnippetFile::Reading reading = SnippetFile::read(path);
    QVERIFY(reading.snippet);
    QCOMPARE(*reading.snippet, second);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("snippet.3")});
}

void tst_SnippetFile::aDamagedFileIsReportedAndKept()
{
    QTemporaryDir folder;
    const QString path = SnippetFile::path(folder.path(), 1);
    const QByteArray damaged("A\x1B\x0A" "628Wi");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    const SnippetFile::Reading reading = SnippetFile::read(path);
    QVERIFY(!reading.snippet);
    QVERIFY(reading.error.startsWith(QDir::toNativeSeparators(path) + QStringLiteral("\r\n")));
    QVERIFY(reading.error.contains(QStringLiteral("ends in the middle of a code")));
    QCOMPARE(fileBytes(path), damaged);
}

void tst_SnippetFile::aMissingFileIsReported()
{
    QTemporaryDir folder;
    const QString path = SnippetFile::path(folder.path(), 5);
    const SnippetFile::Reading reading = SnippetFile::read(path);
    QVERIFY(!reading.snippet);
    QVERIFY(reading.error.startsWith(QDir::toNativeSeparators(path)));
    QVERIFY(reading.error.size() > path.size() + 2);

    // A folder where the file would go cannot be replaced by a snippet.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("snippet.4")));
    QVERIFY(!SnippetFile::write(SnippetFile::path(folder.path(), 4), {Piece::character('A')}).isEmpty());
    QVERIFY(QFileInfo(SnippetFile::path(folder.path(), 4)).isDir());
}

QTEST_APPLESS_MAIN(tst_SnippetFile)
#include "tst_SnippetFile.moc"
