#include "tests/venuebook/document/DocumentFixture.h"

#include "venuebook/panes/HeaderPane.h"
#include "venuebook/panes/SiteListPane.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace documenttest;
using venuebook::panes::SiteListPane;

class tst_SiteListPane : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entriesShowNameTickerAndSent();
    void groupsNarrowTheList_data();
    void groupsNarrowTheList();
    void selectingSitesShowsTheirMessages();
    void doubleClickOpensTheFirstSelectedSite();
    void picturesLeaveOutTheirTopLeftColour();
    void headerKeepsItsHeight();

private:
    QStringList texts() const;

    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<SiteListPane> m_pane;
};

void tst_SiteListPane::init()
{
    m_fixture = std::make_unique<Fixture>();
    SiteInfo north = m_fixture->site("North St", {"n.msw"});
    north.joinGroup("North");
    north.sent = 1;
    SiteInfo south = m_fixture->site("South St", {"s.msw"});
    south.joinGroup("South");
    SiteInfo both = m_fixture->site("Cross St");
    both.joinGroup("North");
    both.joinGroup("South");
    m_fixture->store({north, south, both});
    venuebook::document::VenuebookDocument &document = m_fixture->make();
    document.writeTickerSite(south, true);
    document.refreshAll();
    m_pane = std::make_unique<SiteListPane>();
    m_pane->setDocument(&document);
}

void tst_SiteListPane::cleanup()
{
    m_pane.reset();
    m_fixture.reset();
}

QStringList tst_SiteListPane::texts() const
{
    QStringList shown;
    for (int row = 0; row < m_pane->count(); ++row)
        shown.append(m_pane->entryText(row));
    return shown;
}

void tst_SiteListPane::entriesShowNameTickerAndSent()
{
    QCOMPARE(texts(), (QStringList{u"Cross St"_qs, u"North St"_qs, u"South St (Ticker)"_qs}));
    QList<bool> sent;
    for (int row = 0; row < m_pane->count(); ++row)
        sent.append(m_pane->entrySent(row));
    QCOMPARE(sent, (QList<bool>{false, true, false}));
}

void tst_SiteListPane::groupsNarrowTheList_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("none: every site") << QStringList{}
                                      << QStringList{u"Cross St"_qs, u"North St"_qs, u"South St (Ticker)"_qs};
    QTest::newRow("one group") << QStringList{u"North"_qs} << QStringList{u"Cross St"_qs, u"North St"_qs};
    QTest::newRow("two groups") << QStringList{u"North"_qs, u"South"_qs}
                                << QStringList{u"Cross St"_qs, u"North St"_qs, u"South St (Ticker)"_qs};
    // [Groups] holds each name once, without regard to letter case.
    QTest::newRow("a case variant is the same group") << QStringList{u"north"_qs}
                                                      << QStringList{u"Cross St"_qs, u"North St"_qs};
}

void tst_SiteListPane::groupsNarrowTheList()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, listed);
    m_pane->selectAllSites();
    m_pane->refill(groups);
    QCOMPARE(texts(), listed);
    QVERIFY(m_pane->selectedSites().isEmpty());
    // A change of the sites keeps the groups' narrowing.
    m_fixture->document->refreshAll();
    QCOMPARE(texts(), listed);
}

void tst_SiteListPane::selectingSitesShowsTheirMessages()
{
    m_pane->show();
    QTest::mouseClick(m_pane->viewport(), Qt::LeftButton, {}, m_pane->visualItemRect(m_pane->item(1)).center());
    QCOMPARE(m_pane->selectedSites().size(), 1);
    QTRY_COMPARE(m_fixture->document->msgItems().size(), 1);
    QCOMPARE(m_fixture->document->msgItems().first().fileName, QByteArray("n.msw"));
    QTest::mouseClick(m_pane->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      m_pane->visualItemRect(m_pane->item(2)).center());
    QTRY_COMPARE(m_fixture->document->messageStatus(), u"COMMON MESSAGES"_qs);
    QVERIFY(m_fixture->document->msgItems().isEmpty());
    m_pane->deselectAllSites();
    QTRY_COMPARE(m_fixture->document->messageStatus(), QString());
}

void tst_SiteListPane::doubleClickOpensTheFirstSelectedSite()
{
    m_pane->show();
    QSignalSpy opened(m_pane.get(), &SiteListPane::openSiteRequested);
    const QPoint south = m_pane->visualItemRect(m_pane->item(2)).center();
    QTest::mouseClick(m_pane->viewport(), Qt::LeftButton, {}, south);
    QTest::mouseDClick(m_pane->viewport(), Qt::LeftButton, {}, south);
    QCOMPARE(opened.size(), 1);
    const auto site = opened.first().first().value<std::optional<int>>();
    QVERIFY(site);
    QCOMPARE(m_fixture->document->siteEntries().at(*site).siteName, QByteArray("South St"));
}

void tst_SiteListPane::picturesLeaveOutTheirTopLeftColour()
{
    for (const bool sent : {false, true}) {
        for (const bool selected : {false, true}) {
            const venuebook::panes::TransparentBitmap &picture = m_pane->pictures().of(sent, selected);
            QImage canvas(picture.Width() + 4, picture.Height() + 4, QImage::Format_RGB32);
            canvas.fill(Qt::cyan);
            {
                QPainter painter(&canvas);
                picture.Draw(painter, 2, 2);
            }
            QCOMPARE(canvas.pixel(2, 2), QColor(Qt::cyan).rgb());
            QVERIFY(canvas.pixel(4, 6) != QColor(Qt::cyan).rgb());
        }
    }
    QVERIFY(m_pane->pictures().of(true, false).Width() > 0);
}

void tst_SiteListPane::headerKeepsItsHeight()
{
    venuebook::panes::HeaderPane header;
    header.resize(300, 80);
    header.show();
    QCOMPARE(header.height(), venuebook::panes::HeaderPane::Height);
    QCOMPARE(header.caption(), u" Sites / Groups"_qs);
}

QTEST_MAIN(tst_SiteListPane)
#include "tst_SiteListPane.moc"
