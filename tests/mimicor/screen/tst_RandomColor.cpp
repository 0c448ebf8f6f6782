#include "mimicor/screen/RandomColor.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace mimicor::screen;

class tst_RandomColor : public QObject {
    Q_OBJECT
private slots:
    void componentsInEightStepsAndBright();
};

void tst_RandomColor::componentsInEightStepsAndBright()
{
    const QList<int> steps{0, 7, 11, 15, 19, 23, 27, 31};
    QRandomGenerator random(1234);
    for (int i = 0; i < 500; ++i) {
        const quint16 color = RandomColor(random);
        const int red = color >> 10 & 31, green = color >> 5 & 31, blue = color & 31;
        QVERIFY(steps.contains(red) && steps.contains(green) && steps.contains(blue));
        QVERIFY(red >= 16 || green >= 16 || blue >= 16);
        QVERIFY(!(color & 0x8000));
    }
}

QTEST_GUILESS_MAIN(tst_RandomColor)
#include "tst_RandomColor.moc"
