#include "quillpad/insert/SnippetCaptureDialog.h"

#include "tests/fixtures/Controls.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace quillpad::insert;
using fixtures::control;
using Filled = SnippetCaptureDialog::Filled;

Q_DECLARE_METATYPE(Filled)

class tst_SnippetCaptureDialog : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheFirstEmptySnippet_data();
    void opensOnTheFirstEmptySnippet();
};

void tst_SnippetCaptureDialog::opensOnTheFirstEmptySnippet_data()
{
    QTest::addColumn<Filled>("filled");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("third");

    QTest::newRow("none filled") << Filled{} << 1 << QStringLiteral("Snippet 3 - Empty");
    QTest::newRow("first two filled") << Filled{true, true, false, true, false} << 3
                                      << QStringLiteral("Snippet 3 - Empty");
    QTest::newRow("all filled") << Filled{true, true, true, true, true} << 1 << QStringLiteral("Snippet 3 - Filled");
}

void tst_SnippetCaptureDialog::opensOnTheFirstEmptySnippet()
{
    QFETCH(Filled, filled);
    QFETCH(int, chosen);
    QFETCH(QString, third);

    SnippetCaptureDialog dialog(filled);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Snippet Capture"));
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), QStringLiteral("Snippet to Fill/Replace"));
    QCOMPARE(control<QRadioButton>(dialog, "snippet3")->text(), third);
    QCOMPARE(dialog.chosenNumber(), chosen);
    control<QRadioButton>(dialog, "snippet5")->click();
    QCOMPARE(dialog.chosenNumber(), 5);
}

QTEST_MAIN(tst_SnippetCaptureDialog)
#include "tst_SnippetCaptureDialog.moc"
