#include "mimicor/window/ChangeDisplayDialog.h"
#include "mimicor/window/SizeField.h"

#include "mimicor/display/MimicorIni.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using fixtures::control;
using mimicor::display::MimicorIni;
using mimicor::window::ChangeDisplayDialog;
using mimicor::window::SizeField;

namespace {

struct DialogBench {
    explicit DialogBench(const QByteArray &profile, const QString &currentTitle = QStringLiteral("Tarsel 6650K"))
        : ini(folder.filePath(QStringLiteral("mimicor.ini")))
    {
        QFile file(ini.path());
        if (!file.open(QIODevice::WriteOnly) || file.write(profile) != profile.size())
            qFatal("cannot write the profile");
        file.close();
        dialog = std::make_unique<ChangeDisplayDialog>(ini, prompter, currentTitle);
    }

    QStringList listed() const
    {
        QStringList names;
        auto *combo = control<QComboBox>(*dialog, "displayCombo");
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
    void choose(const QString &name) const
    {
        auto *combo = control<QComboBox>(*dialog, "displayCombo");
        combo->setCurrentIndex(combo->findText(name));
    }
    void type(const char *field, const QString &text) const
    {
        QLineEdit *edit = control<SizeField>(*dialog, field)->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void clickOk() const { QTest::mouseClick(control<QPushButton>(*dialog, "okButton"), Qt::LeftButton); }

    QTemporaryDir folder;
    MimicorIni ini;
    fixtures::ScriptedPrompter prompter;
    std::unique_ptr<ChangeDisplayDialog> dialog;
};

const QByteArray Displays = "[Settings]\r\ncmdInfo=Tarsel 6650K,120,24,3,3FFF,3FF,77\r\n"
                            "[Displays]\r\n"
                            "D001=Tarsel 6650K,120,24,3,3FFF,3FF,77\r\n"
                            "D002=Oplith CM,-1,0,1,3FFF,3FF,7\r\n"
                            "D004=Korvella 8300,-2,0,3,3FFF,103FF,77\r\n";

} // namespace

class tst_ChangeDisplayDialog : public QObject {
    Q_OBJECT

private slots:
    void listsTheDisplaysUpToTheFirstGap();
    void selectsTheDisplayShownElseTheFirst();
    void aUserSizedEntryOpensItsFields();
    void okSavesAndListsANewDisplay();
    void aListedNameIsNotAddedAgain();
    void sizesThatDoNotFitKeepTheDialogOpen();
    void withoutDisplaysOkIsDisabled();
    void theArrowsStep();
    void theSizeFieldsShowTheirWidestSizes();
};

void tst_ChangeDisplayDialog::listsTheDisplaysUpToTheFirstGap()
{
    DialogBench bench(Displays);
    QCOMPARE(bench.dialog->windowTitle(), QStringLiteral("Change Display"));
    QCOMPARE(bench.listed(), QStringList({QStringLiteral("Tarsel 6650K"), QStringLiteral("Oplith CM")}));
}

void tst_ChangeDisplayDialog::selectsTheDisplayShownElseTheFirst()
{
    DialogBench shown(Displays, QStringLiteral("Oplith CM"));
    QCOMPARE(control<QComboBox>(*shown.dialog, "displayCombo")->currentText(), QStringLiteral("Oplith CM"));
    DialogBench unknown(Displays, QStringLiteral("Something else"));
    QCOMPARE(control<QComboBox>(*unknown.dialog, "displayCombo")->currentText(), QStringLiteral("Tarsel 6650K"));
    // A fixed display: nothing to size, its colours fixed.
    QVERIFY(!control<SizeField>(*unknown.dialog, "columnsField")->isEnabled());
    QCOMPARE(control<SizeField>(*unknown.dialog, "columnsField")->valueText(), QStringLiteral("120"));
    QVERIFY(control<QRadioButton>(*unknown.dialog, "threeButton")->isChecked());
    QVERIFY(!control<QRadioButton>(*unknown.dialog, "threeButton")->isEnabled());
    QVERIFY(!control<QRadioButton>(*unknown.dialog, "singleButton")->isEnabled());
}

void tst_ChangeDisplayDialog::aUserSizedEntryOpensItsFields()
{
    DialogBench bench(Displays);
    bench.choose(QStringLiteral("Oplith CM"));
    QCOMPARE(control<QLabel>(*bench.dialog, "columnsLabel")->text(), QStringLiteral("&Chars:"));
    QCOMPARE(control<SizeField>(*bench.dialog, "columnsField")->valueText(), QString());
    QCOMPARE(control<SizeField>(*bench.dialog, "rowsField")->valueText(), QStringLiteral("0"));
    QVERIFY(control<SizeField>(*bench.dialog, "columnsField")->isEnabled());
    QVERIFY(control<QRadioButton>(*bench.dialog, "singleButton")->isChecked());
    QVERIFY(control<QRadioButton>(*bench.dialog, "singleButton")->isEnabled());
    QVERIFY(control<QRadioButton>(*bench.dialog, "threeButton")->isEnabled());
    QVERIFY(!control<QRadioButton>(*bench.dialog, "eightButton")->isEnabled());
    QVERIFY(!control<QRadioButton>(*bench.dialog, "fullButton")->isEnabled());
}

void tst_ChangeDisplayDialog::okSavesAndListsANewDisplay()
{
    DialogBench bench(Displays);
    bench.choose(QStringLiteral("Oplith CM"));
    bench.type("columnsField", QStringLiteral("20"));
    bench.type("rowsField", QStringLiteral("4"));
    bench.clickOk();

    QCOMPARE(bench.dialog->result(), int(QDialog::Accepted));
    QVERIFY(bench.prompter.messages.isEmpty());
    QVERIFY(bench.dialog->chosen());
    QCOMPARE(bench.dialog->chosen()->text(), QByteArray("Oplith CM20x4-1,120,32,1,3FFF,3FF,7"));
    const MimicorIni::Reading saved = bench.ini.read();
    QCOMPARE(saved.cmdInfo(), QByteArray("Oplith CM20x4-1,120,32,1,3FFF,3FF,7"));
    // The list ended at the gap before D004, so the new display goes under D003.
    QCOMPARE(saved.displayLines(), QByteArrayList({"Tarsel 6650K,120,24,3,3FFF,3FF,77", "Oplith CM,-1,0,1,3FFF,3FF,7",
                                                   "Oplith CM20x4-1,120,32,1,3FFF,3FF,7",
                                                   "Korvella 8300,-2,0,3,3FFF,103FF,77"}));
    QFile file(bench.ini.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("D003=Oplith CM20x4-1,120,32,1,3FFF,3FF,7"));
    QVERIFY(text.contains("ExtendedMem=1"));
    QVERIFY(text.contains("RgbDotPics=0"));
}

void tst_ChangeDisplayDialog::aListedNameIsNotAddedAgain()
{
    DialogBench bench(Displays, QStringLiteral("Oplith CM"));
    bench.choose(QStringLiteral("Tarsel 6650K"));
    bench.clickOk();
    QCOMPARE(bench.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(bench.ini.read().displayLines().size(), 2);
    QCOMPARE(bench.ini.read().cmdInfo(), QByteArray("Tarsel 6650K,120,24,3,3FFF,3FF,77"));
}

void tst_ChangeDisplayDialog::sizesThatDoNotFitKeepTheDialogOpen()
{
    DialogBench bench(Displays);
    bench.dialog->show();
    bench.choose(QStringLiteral("Oplith CM"));
    bench.type("columnsField", QStringLiteral("20"));
    bench.type("rowsField", QStringLiteral("5"));
    bench.clickOk();

    QVERIFY(bench.dialog->isVisible());
    QVERIFY(!bench.dialog->chosen());
    QCOMPARE(bench.prompter.messages.size(), 1);
    QCOMPARE(bench.prompter.messages[0].text,
             QStringLiteral("Chars must be between 8 and 104 in increments of 8.\r\n"
                            "Rows must be between 2 and 60 in increments of 2."));
    QCOMPARE(bench.prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    auto *columns = control<SizeField>(*bench.dialog, "columnsField");
    QVERIFY(bench.dialog->focusWidget() == columns || columns->isAncestorOf(bench.dialog->focusWidget()));
    // Nothing is saved.
    QCOMPARE(bench.ini.read().cmdInfo(), QByteArray("Tarsel 6650K,120,24,3,3FFF,3FF,77"));
    QCOMPARE(bench.ini.read().displayLines().size(), 2);
}

void tst_ChangeDisplayDialog::withoutDisplaysOkIsDisabled()
{
    DialogBench bench("[Settings]\r\nZoom=2\r\n");
    QVERIFY(bench.listed().isEmpty());
    QVERIFY(!control<QPushButton>(*bench.dialog, "okButton")->isEnabled());
}

void tst_ChangeDisplayDialog::theArrowsStep()
{
    DialogBench bench(Displays);
    bench.choose(QStringLiteral("Oplith CM"));
    auto *rows = control<SizeField>(*bench.dialog, "rowsField");
    // Rows 0 is below the range: the arrows wait for a size to be typed.
    rows->stepBy(1);
    QCOMPARE(rows->valueText(), QStringLiteral("0"));
    bench.type("rowsField", QStringLiteral("5"));
    rows->stepBy(1);
    QCOMPARE(rows->valueText(), QStringLiteral("6"));
    rows->stepBy(-1);
    QCOMPARE(rows->valueText(), QStringLiteral("4"));
}

void tst_ChangeDisplayDialog::theSizeFieldsShowTheirWidestSizes()
{
    DialogBench bench(Displays);
    bench.choose(QStringLiteral("Korvella 8300"));
    bench.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(bench.dialog.get()));
    for (const char *field : {"columnsField", "rowsField"}) {
        bench.type(field, QStringLiteral("640"));
        const QLineEdit *edit = control<SizeField>(*bench.dialog, field)->findChild<QLineEdit *>();
        // The edit keeps a margin of two pixels on either side of its text.
        const int room = edit->contentsRect().width() - 4;
        QVERIFY2(room >= edit->fontMetrics().horizontalAdvance(edit->text()),
                 qPrintable(QStringLiteral("%1: %2 px for the text").arg(QLatin1String(field)).arg(room)));
    }
}

QTEST_MAIN(tst_ChangeDisplayDialog)
#include "tst_ChangeDisplayDialog.moc"
