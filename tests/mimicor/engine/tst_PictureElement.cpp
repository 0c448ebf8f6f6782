#include "mimicor/engine/PictureElement.h"

#include "mimicor/reader/ScreenColor.h"
#include "mimicor/screen/ColorTables.h"
#include "mimicor/screen/FrameBuffer.h"

#include <QtTest>

using namespace mimicor;
using namespace mimicor::engine;

namespace {
// One row of dots with the colour digits 0 to 9.
std::shared_ptr<const Picture> digitRow(bool rgb = false)
{
    auto picture = std::make_shared<Picture>();
    picture->width = 10;
    picture->height = 1;
    picture->rgb = rgb;
    for (quint16 digit = 0; digit < 10; ++digit)
        picture->dots.append(rgb ? quint16(0x0421 * digit) : digit);
    return picture;
}

QList<quint16> row(const screen::FrameBuffer &buffer, int y, int from, int count)
{
    QList<quint16> dots;
    for (int x = from; x < from + count; ++x)
        dots.append(buffer.dot(x, y));
    return dots;
}
} // namespace

class tst_PictureElement : public QObject {
    Q_OBJECT
private slots:
    void colourDigitsThroughTheTable();
    void rgbAndFlash();
    void sliceAndCut();
};

void tst_PictureElement::colourDigitsThroughTheTable()
{
    const auto table = screen::DisplayColorTable(3);
    PictureElement element(digitRow(), table, false);
    screen::FrameBuffer buffer(16, 4);
    element.draw(buffer, 2, 3); // stands on row 3
    QList<quint16> expected;
    for (int digit = 0; digit < 10; ++digit)
        expected.append(digit <= 8 ? table[size_t(digit)] : OffColor);
    QCOMPARE(row(buffer, 3, 2, 10), expected);
    QCOMPARE(buffer.dot(2, 2), OffColor);
    QCOMPARE(element.contentMeasure(), 1);
}

void tst_PictureElement::rgbAndFlash()
{
    PictureElement element(digitRow(true), screen::DisplayColorTable(3), true);
    screen::FrameBuffer buffer(16, 1);
    element.draw(buffer, 0, 0);
    QCOMPARE(buffer.dot(0, 0), quint16(0x8000));
    QCOMPARE(buffer.dot(3, 0), quint16(0x8000 | 0x0C63));
}

void tst_PictureElement::sliceAndCut()
{
    const auto table = screen::DisplayColorTable(8);
    PictureElement element(digitRow(), table, false);
    element.setColumnOffset(6);
    element.setWidth(3);
    QCOMPARE(element.advance(), 3);
    element.setWidth(10); // no more than the picture has from its offset
    QCOMPARE(element.advance(), 4);
    element.setHeight(0);
    screen::FrameBuffer buffer(16, 2);
    element.draw(buffer, 0, 1);
    QCOMPARE(row(buffer, 1, 0, 4), QList<quint16>(4, OffColor));
    element.setHeight(1);
    element.draw(buffer, 0, 1);
    QCOMPARE(row(buffer, 1, 0, 3), (QList<quint16>{table[6], table[7], table[8]}));
    QCOMPARE(buffer.dot(3, 1), OffColor); // digit 9
}

QTEST_GUILESS_MAIN(tst_PictureElement)
#include "tst_PictureElement.moc"
