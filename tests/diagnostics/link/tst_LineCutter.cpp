#include "diagnostics/link/LineCutter.h"
#include "diagnostics/link/Utf8Text.h"

#include <QTest>

using diagnostics::cutLines;
using diagnostics::LooksLikeUtf8;
using diagnostics::ReceivedLine;

Q_DECLARE_METATYPE(QList<ReceivedLine>)

namespace QTest {
template <>
char *toString(const ReceivedLine &line)
{
    return qstrdup(QStringLiteral("{%1, %2, %3}")
                       .arg(QString::fromLatin1(line.text.toUtf8().toPercentEncoding()))
                       .arg(line.kind)
                       .arg(line.raw)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class tst_LineCutter : public QObject {
    Q_OBJECT

private slots:
    void cutsLines_data();
    void cutsLines();
    void utf8Test_data();
    void utf8Test();
};

void tst_LineCutter::cutsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<ReceivedLine>>("lines");
    QTest::addColumn<QByteArray>("rest");

    const auto text = [](const char *t, qint32 kind) {
        return ReceivedLine{QString::fromLatin1(t), kind, false};
    };
    QTest::newRow("two CR LF lines, one byte left") << QByteArray("AB\r\nCD\r\nE")
                                                    << QList{text("AB", 1), text("CD", 1)} << QByteArray("E");
    QTest::newRow("LF line") << QByteArray("EF\n") << QList{text("EF", 2)} << QByteArray();
    QTest::newRow("CR line") << QByteArray("GH\rI") << QList{text("GH", 3)} << QByteArray("I");
    QTest::newRow("a CR LF makes a lone LF no line end")
        << QByteArray("A\nB\r\nC") << QList{text("A\nB", 1)} << QByteArray("C");
    QTest::newRow("empty lines are raw")
        << QByteArray("\r\n\r\n")
        << QList{ReceivedLine{QString(), 1, true}, ReceivedLine{QString(), 1, true}} << QByteArray();
    QTest::newRow("8-bit line delivered unchanged")
        << QByteArray("\xA9\r\n") << QList{ReceivedLine{QString(QChar(0xA9)), 1, true}} << QByteArray();
    QTest::newRow("UTF-8 line decoded")
        << QByteArray("\xC3\xA9\r\n") << QList{ReceivedLine{QString(QChar(0xE9)), 1, false}} << QByteArray();
    QTest::newRow("lead byte cut off by the line end")
        << QByteArray("A\xC3\n") << QList{ReceivedLine{QString::fromLatin1("A\xC3"), 2, true}} << QByteArray();
    QTest::newRow("no line end: all kept") << QByteArray("\xA9\xAAxyz") << QList<ReceivedLine>{}
                                           << QByteArray("\xA9\xAAxyz");
    QTest::newRow("16-bit text") << QByteArray("A\0B\0\r\0\n\0C\0", 10)
                                 << QList{ReceivedLine{QStringLiteral("AB"), 1, false}} << QByteArray("C\0", 2);
    QTest::newRow("16-bit text, odd byte stays") << QByteArray("A\0\n\0B", 5)
                                                 << QList{ReceivedLine{QStringLiteral("A"), 2, false}}
                                                 << QByteArray("B");
}

void tst_LineCutter::cutsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<ReceivedLine>, lines);
    QFETCH(QByteArray, rest);

    const diagnostics::CutLines cut = cutLines(bytes);
    QCOMPARE(cut.lines, lines);
    QCOMPARE(cut.rest, rest);
}

void tst_LineCutter::utf8Test_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint32>("limit");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("ASCII") << QByteArray("plain") << 2048 << true;
    QTest::newRow("nothing") << QByteArray() << 2048 << false;
    QTest::newRow("limit 0") << QByteArray("A") << 0 << false;
    QTest::newRow("two-byte character") << QByteArray("\xC3\xA9") << 2048 << true;
    QTest::newRow("stray continuation byte") << QByteArray("\xA9") << 2048 << false;
    QTest::newRow("bad continuation byte") << QByteArray("\xC3\x41") << 2048 << false;
    QTest::newRow("FE and FF pass") << QByteArray("\xFE\xFF") << 2048 << true;
    // The bytes behind the view hold a valid continuation: it must not be looked at.
    QTest::newRow("lead byte at the end") << QByteArray("A\xC3") << 2048 << false;
    QTest::newRow("three-byte lead short of the end") << QByteArray("\xE2\x82") << 2048 << false;
    QTest::newRow("limit inside a sequence") << QByteArray("\xE2\x82\xAC") << 2 << true;
    QTest::newRow("limit before a bad byte") << QByteArray("AB\xA9") << 2 << true;
}

void tst_LineCutter::utf8Test()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint32, limit);
    QFETCH(bool, utf8);

    // A view that stops short of a buffer whose next byte would complete the sequence.
    const QByteArray backing = bytes + QByteArray("\xA9\xA9");
    QCOMPARE(LooksLikeUtf8(QByteArrayView(backing).first(bytes.size()), limit), utf8);
}

QTEST_GUILESS_MAIN(tst_LineCutter)
#include "tst_LineCutter.moc"
