#include "mimicor/window/HyperlinkControl.h"

#include "tests/fixtures/ScriptedPrompter.h"

#include <QEnterEvent>
#include <QTest>

using mimicor::window::HyperlinkControl;

class tst_HyperlinkControl : public QObject {
    Q_OBJECT

private slots:
    void withoutAnAddressAClickDoesNothing();
    void aClickOpensTheAddressAndMarksItVisited();
    void anAddressThatCannotBeOpenedIsReported();
    void theMouseOverItTurnsItRed();
};

void tst_HyperlinkControl::withoutAnAddressAClickDoesNothing()
{
    fixtures::ScriptedPrompter prompter;
    HyperlinkControl link(QStringLiteral("Tarselink"), QString(), prompter);
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    QVERIFY(prompter.opened.isEmpty());
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(!link.visited());
    QCOMPARE(link.textColor(), QColor(0, 0, 238));
    QVERIFY(link.toolTip().isEmpty());
}

void tst_HyperlinkControl::aClickOpensTheAddressAndMarksItVisited()
{
    fixtures::ScriptedPrompter prompter;
    HyperlinkControl link(QStringLiteral("Tarselink"), QStringLiteral("https://example.com/"), prompter);
    link.show();
    QCOMPARE(link.toolTip(), QStringLiteral("https://example.com/"));
    QTest::mouseClick(&link, Qt::LeftButton);
    QCOMPARE(prompter.opened, QStringList({QStringLiteral("https://example.com/")}));
    QVERIFY(link.visited());
    QCOMPARE(link.textColor(), QColor(85, 26, 139));
    QCOMPARE(link.palette().color(QPalette::WindowText), QColor(85, 26, 139));
}

void tst_HyperlinkControl::anAddressThatCannotBeOpenedIsReported()
{
    fixtures::ScriptedPrompter prompter;
    prompter.shellOpenSucceeds = false;
    HyperlinkControl link(QStringLiteral("Tarselink"), QStringLiteral("https://example.com/"), prompter);
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages[0].text.startsWith(QStringLiteral("Unable to open hyperlink:\n\n")));
    QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    QVERIFY(!link.visited());
}

void tst_HyperlinkControl::theMouseOverItTurnsItRed()
{
    fixtures::ScriptedPrompter prompter;
    HyperlinkControl link(QStringLiteral("Tarselink"), QStringLiteral("https://example.com/"), prompter);
    link.show();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&link, &enter);
    QVERIFY(link.hovered());
    QCOMPARE(link.textColor(), QColor(255, 0, 0));
    QVERIFY(link.font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&link, &leave);
    QVERIFY(!link.hovered());
    QVERIFY(!link.font().underline());
    QCOMPARE(link.textColor(), QColor(0, 0, 238));
}

QTEST_MAIN(tst_HyperlinkControl)
#include "tst_HyperlinkControl.moc"
