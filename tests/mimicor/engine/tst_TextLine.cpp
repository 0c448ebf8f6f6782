#include "mimicor/engine/TextLine.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/FrameBuffer.h"

#include <QtTest>

using namespace mimicor;
using namespace mimicor::engine;

namespace {
// A block of lit dots `advance` wide and `rows` high.
class Block : public LineElement {
public:
    Block(int advance, int rows) : m_advance(advance), m_rows(rows) {}
    int advance() const override { return m_advance; }
    int height() const override { return m_rows; }
    int contentMeasure() const override { return 1; }
    void draw(screen::FrameBuffer &buffer, int left, int baseline) override
    {
        for (int y = baseline - m_rows + 1; y <= baseline; ++y)
            for (int x = left; x < left + m_advance; ++x)
                buffer.setDot(x, y, 0x7C00);
    }

private:
    int m_advance;
    int m_rows;
};
} // namespace

class tst_TextLine : public QObject {
    Q_OBJECT
private slots:
    void widthLimitAndBreakPoint();
    void heights();
    void centredElementsStandOnTheBottomRow();
};

void tst_TextLine::widthLimitAndBreakPoint()
{
    TextLine line(10);
    line.add(std::make_unique<Block>(4, 7));
    line.markBreakPoint();
    line.add(std::make_unique<Block>(4, 7));
    QVERIFY(line.fits(2));
    QVERIFY(!line.fits(3));
    line.cutToBreakPoint();
    QCOMPARE(line.width(), 4);
    QCOMPARE(line.elements().size(), size_t(1));
    QVERIFY(TextLine(0).fits(100000));
}

void tst_TextLine::heights()
{
    TextLine line;
    QVERIFY(line.isEmpty());
    line.setMinimumHeight(7);
    QCOMPARE(line.height(), 7);
    QVERIFY(!line.isEmpty()); // a blank line
    QVERIFY(!line.hasElements());
    line.add(std::make_unique<Block>(4, 9));
    QCOMPARE(line.height(), 9);
    line.setFixedHeight(8);
    QCOMPARE(line.height(), 8);
}

void tst_TextLine::centredElementsStandOnTheBottomRow()
{
    TextLine line;
    line.add(std::make_unique<Block>(2, 5));
    line.add(std::make_unique<Block>(2, 3));
    line.setCentred(true);
    screen::FrameBuffer buffer(16, 8);
    line.draw(buffer, 0, 16, 1); // rows 1-5, columns 6-9
    QCOMPARE(buffer.dot(5, 5), OffColor);
    QCOMPARE(buffer.dot(6, 1), quint16(0x7C00));
    QCOMPARE(buffer.dot(8, 2), OffColor);
    QCOMPARE(buffer.dot(8, 3), quint16(0x7C00));
    QCOMPARE(buffer.dot(9, 5), quint16(0x7C00));
    QCOMPARE(buffer.dot(10, 5), OffColor);
}

QTEST_GUILESS_MAIN(tst_TextLine)
#include "tst_TextLine.moc"
