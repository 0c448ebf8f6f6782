#include "platform/widgets/PropertySheetPages.h"

#include <QSignalSpy>
#include <QTest>

using platform::PropertySheetPages;

class tst_PropertySheetPages : public QObject {
    Q_OBJECT
private slots:
    void thePageInFrontDecidesWhetherItIsLeft();
};

void tst_PropertySheetPages::thePageInFrontDecidesWhetherItIsLeft()
{
    bool letGo = false;
    QList<int> asked;
    PropertySheetPages *pagesRef = nullptr;
    QList<int> inFrontWhenAsked;
    PropertySheetPages pages([&](int page) {
        asked << page;
        inFrontWhenAsked << pagesRef->currentIndex();
        return letGo;
    });
    pagesRef = &pages;
    for (int i = 0; i < 3; ++i)
        pages.addTab(new QWidget, QStringLiteral("Page %1").arg(i + 1));
    QSignalSpy entered(&pages, &PropertySheetPages::entered);
    QVERIFY(asked.isEmpty());

    pages.setCurrentIndex(2);
    QCOMPARE(pages.currentIndex(), 0);
    QCOMPARE(asked, QList<int>{0});
    QCOMPARE(inFrontWhenAsked, QList<int>{0});
    QCOMPARE(entered.size(), 0);

    letGo = true;
    pages.setCurrentIndex(2);
    QCOMPARE(pages.currentIndex(), 2);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.at(0).at(0).toInt(), 2);

    // Brought to the front without asking; the next change asks that page.
    pages.showSilently(1);
    QCOMPARE(asked.size(), 2);
    pages.setCurrentIndex(0);
    QCOMPARE(asked.last(), 1);
    QCOMPARE(pages.currentIndex(), 0);
}

QTEST_MAIN(tst_PropertySheetPages)
#include "tst_PropertySheetPages.moc"
