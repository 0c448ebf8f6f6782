#include "quillpad/commands/dialogs/LinePositionDialog.h"
#include "quillpad/settings/MenuMasks.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace quillpad::commands;

namespace {

// Clicks the position's button, then OK (or Cancel), in the dialog once it is shown.
void answerWhenShown(std::optional<LinePosition> position)
{
    QTimer::singleShot(0, [position] {
        auto *dialog = qobject_cast<LinePositionDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (position) {
            dialog->button(*position)->click();
            buttons->button(QDialogButtonBox::Ok)->click();
        } else {
            buttons->button(QDialogButtonBox::Cancel)->click();
        }
    });
}

} // namespace

Q_DECLARE_METATYPE(std::optional<quillpad::commands::LinePosition>)

class tst_LinePositionDialog : public QObject {
    Q_OBJECT

private slots:
    void resultPerButton_data();
    void resultPerButton();
    void offersWhatTheRequestAllows_data();
    void offersWhatTheRequestAllows();
};

void tst_LinePositionDialog::resultPerButton_data()
{
    QTest::addColumn<std::optional<LinePosition>>("clicked"); // nothing: Cancel

    QTest::newRow("Fill") << std::optional(LinePosition::Fill);
    QTest::newRow("Middle") << std::optional(LinePosition::Middle);
    QTest::newRow("Top") << std::optional(LinePosition::Top);
    QTest::newRow("Bottom") << std::optional(LinePosition::Bottom);
    QTest::newRow("Left") << std::optional(LinePosition::Left);
    QTest::newRow("Right") << std::optional(LinePosition::Right);
    QTest::newRow("Cancel") << std::optional<LinePosition>();
}

void tst_LinePositionDialog::resultPerButton()
{
    QFETCH(std::optional<LinePosition>, clicked);

    answerWhenShown(clicked);
    QCOMPARE(LinePositionDialog::ask({QStringLiteral("Flash"), true, false}, nullptr), clicked);
}

void tst_LinePositionDialog::offersWhatTheRequestAllows_data()
{
    QTest::addColumn<int>("titleIndex");
    QTest::addColumn<QByteArray>("masks");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fillText");
    QTest::addColumn<QByteArray>("enabled"); // the letters of the buttons that can be chosen

    const QByteArray leftRight = "7FFFF,03FFF,01FFF,003FF,07FFF,001FF";
    const QByteArray noLeftRight = "7FFFF,03FFF,01FFF,001FF,07FFF,001FF";
    QTest::newRow("mode, bit 9") << 1 << leftRight << QStringLiteral("Flash") << QStringLiteral("&Fill") << QByteArray("FMTBLR");
    QTest::newRow("mode, no bit 9") << 1 << noLeftRight << QStringLiteral("Flash") << QStringLiteral("&Fill") << QByteArray("FMTB");
    QTest::newRow("animation, bit 9") << 29 << leftRight << QStringLiteral("Don't Drink & Drive") << QStringLiteral("&Fill") << QByteArray("FMTB");
    QTest::newRow("clock") << 37 << leftRight << QStringLiteral("Clock") << QStringLiteral("&Fill") << QByteArray("FMTBLR");
    QTest::newRow("scroll") << 38 << leftRight << QStringLiteral("Scroll") << QStringLiteral("&Default") << QByteArray("FLR");
}

void tst_LinePositionDialog::offersWhatTheRequestAllows()
{
    QFETCH(int, titleIndex);
    QFETCH(QByteArray, masks);
    QFETCH(QString, caption);
    QFETCH(QString, fillText);
    QFETCH(QByteArray, enabled);

    const LinePositionDialog dialog(LinePositionRequest::forTitle(titleIndex, quillpad::settings::MenuMasks::parse(masks)));
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.button(LinePosition::Fill)->text(), fillText);
    QVERIFY(dialog.button(LinePosition::Fill)->isChecked());
    QCOMPARE(dialog.chosenPosition(), LinePosition::Fill);
    const QByteArray letters = "FMTBLR";
    QByteArray offered;
    for (int i = 0; i < letters.size(); ++i) {
        if (dialog.button(LinePosition(i))->isEnabled())
            offered += letters.at(i);
    }
    QCOMPARE(offered, enabled);
}

QTEST_MAIN(tst_LinePositionDialog)
#include "tst_LinePositionDialog.moc"
