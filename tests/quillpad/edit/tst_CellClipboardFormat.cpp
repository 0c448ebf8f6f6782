#include "quillpad/edit/cells/CellClipboardFormat.h"

#include <QTest>

using namespace quillpad::edit;
using suite::message::MessageCell;
using suite::message::MessageLine;

namespace {

QList<MessageLine> piece()
{
    MessageLine first{{MessageCell::character('A'), MessageCell::picture("005Fill Flash"), MessageCell::character(0xE9)},
                      true};
    MessageLine second{{MessageCell::picture(QByteArray(263, 'x'))}, false};
    return {first, MessageLine{{}, true}, second};
}

} // namespace

class tst_CellClipboardFormat : public QObject {
    Q_OBJECT

private slots:
    void pieceReadsBack();
    void badBytesAreRefused_data();
    void badBytesAreRefused();
};

void tst_CellClipboardFormat::pieceReadsBack()
{
    const std::optional<QList<MessageLine>> read = decodeCells(encodeCells(piece()));
    QVERIFY(read);
    QCOMPARE(*read, piece());
}

void tst_CellClipboardFormat::badBytesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = encodeCells(piece());
    // One line of one picture cell whose data string has the given length and bytes.
    const auto oneCell = [](QByteArray dataString) {
        const QList<MessageLine> lines{MessageLine{{MessageCell{0x20, dataString}}, true}};
        return encodeCells(lines);
    };
    QByteArray hugeCount = encodeCells({});
    hugeCount.replace(5, 4, "\xff\xff\xff\x7f");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other magic") << QByteArray("TLMX").append(good.mid(4));
    QTest::newRow("other version") << QByteArray(good).replace(4, 1, "\x02");
    QTest::newRow("cut short") << good.chopped(1);
    QTest::newRow("bytes left over") << good + 'x';
    QTest::newRow("line count beyond the bytes") << hugeCount;
    QTest::newRow("data string of 264 bytes") << oneCell(QByteArray(264, 'x'));
    QTest::newRow("data string with a NUL") << oneCell(QByteArray("005\0Fill", 8));
    QTest::newRow("unknown line flag") << QByteArray(good).replace(9, 1, "\x03");
}

void tst_CellClipboardFormat::badBytesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decodeCells(bytes));
}

QTEST_APPLESS_MAIN(tst_CellClipboardFormat)
#include "tst_CellClipboardFormat.moc"
