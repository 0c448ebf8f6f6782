#include "quillpad/settings/forms/CustomizeDialog.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quillpad::settings;
using namespace quillpad::settings::forms;
using namespace Qt::StringLiterals;
using quillpad::icons::IconStyle;
using fixtures::control;

class tst_CustomizeDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheTexts();
    void selectsTheCurrentSeries_data();
    void selectsTheCurrentSeries();
    void okIsDisabledWithoutSeries();
    void returnsTheChoice();
    void refusesATabWidthOutOfRange_data();
    void refusesATabWidthOutOfRange();
    void cancelGivesNoChoice();
};

namespace {

const QList<SeriesEntry> Series{{u"Alpha"_s, MenuMasks{1, 1, 1, 1, 1, 1}},
                                {u"Beta"_s, MenuMasks{3, 1, 0, 1, 3, 0}},
                                {u"Gamma"_s, MenuMasks::defaults()}};

CustomizeDialog::Opening opening(const QString &seriesName = u"Beta"_s, IconStyle style = IconStyle::Pictures)
{
    return {Series, seriesName, style, 4, u"Tarselink Message Editor"_s};
}

QStringList itemsOf(const QComboBox &list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    return items;
}

} // namespace

void tst_CustomizeDialog::showsTheTexts()
{
    fixtures::ScriptedPrompter prompter;
    CustomizeDialog dialog(opening(), prompter);
    QCOMPARE(dialog.windowTitle(), u"Customize"_s);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    QVERIFY(labels.contains(u"Show &menu items for:"_s));
    QVERIFY(labels.contains(u"&Spaces to insert:"_s));
    QVERIFY(labels.contains(u"Save and reopen your messages to change the appearance of existing icons."_s));
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), u"Icon Style"_s);
    QCOMPARE(control<QRadioButton>(dialog, "picturesButton")->text(), u"&Pictures"_s);
    QCOMPARE(control<QRadioButton>(dialog, "textButton")->text(), u"&Text"_s);
    QCOMPARE(control<QLineEdit>(dialog, "tabWidthEdit")->text(), u"4"_s);
    QCOMPARE(itemsOf(*control<QComboBox>(dialog, "seriesList")), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));
    QVERIFY(!control<QComboBox>(dialog, "seriesList")->isEditable());
}

void tst_CustomizeDialog::selectsTheCurrentSeries_data()
{
    QTest::addColumn<QString>("seriesName");
    QTest::addColumn<int>("selected");
    QTest::newRow("listed") << u"Gamma"_s << 2;
    QTest::newRow("not listed: the first") << u"Delta"_s << 0;
    QTest::newRow("unset: the first") << QString() << 0;
}

void tst_CustomizeDialog::selectsTheCurrentSeries()
{
    QFETCH(QString, seriesName);
    QFETCH(int, selected);
    fixtures::ScriptedPrompter prompter;
    CustomizeDialog dialog(opening(seriesName), prompter);
    QCOMPARE(control<QComboBox>(dialog, "seriesList")->currentIndex(), selected);
    QVERIFY(control<QPushButton>(dialog, "okButton")->isEnabled());
}

void tst_CustomizeDialog::okIsDisabledWithoutSeries()
{
    fixtures::ScriptedPrompter prompter;
    CustomizeDialog::Opening empty = opening();
    empty.series.clear();
    CustomizeDialog dialog(empty, prompter);
    QCOMPARE(control<QComboBox>(dialog, "seriesList")->count(), 0);
    QVERIFY(!control<QPushButton>(dialog, "okButton")->isEnabled());
}

void tst_CustomizeDialog::returnsTheChoice()
{
    fixtures::ScriptedPrompter prompter;
    CustomizeDialog dialog(opening(u"Beta"_s, IconStyle::Pictures), prompter);
    QVERIFY(control<QRadioButton>(dialog, "picturesButton")->isChecked());
    QVERIFY(!dialog.choice());

    control<QComboBox>(dialog, "seriesList")->setCurrentIndex(2);
    control<QRadioButton>(dialog, "textButton")->click();
    control<QLineEdit>(dialog, "tabWidthEdit")->setText(u" 8 "_s);
    control<QPushButton>(dialog, "okButton")->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(prompter.messages.isEmpty());
    const CustomizeChoice expected{Series[2], IconStyle::Pictures, IconStyle::Text, 4, 8};
    QCOMPARE(dialog.choice(), expected);
    QVERIFY(dialog.choice()->styleChanged());
    QVERIFY(dialog.choice()->tabWidthChanged());
}

void tst_CustomizeDialog::refusesATabWidthOutOfRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << u"0"_s << u"Please enter an integer between 1 and 100."_s;
    QTest::newRow("101") << u"101"_s << u"Please enter an integer between 1 and 100."_s;
    QTest::newRow("text") << u"four"_s << u"Please enter an integer."_s;
    QTest::newRow("empty") << QString() << u"Please enter an integer."_s;
}

void tst_CustomizeDialog::refusesATabWidthOutOfRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    fixtures::ScriptedPrompter prompter;
    CustomizeDialog dialog(opening(u"Beta"_s, IconStyle::Text), prompter);
    QVERIFY(control<QRadioButton>(dialog, "textButton")->isChecked());
    control<QLineEdit>(dialog, "tabWidthEdit")->setText(typed);
    control<QPushButton>(dialog, "okButton")->click();

    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].text, message);
    QCOMPARE(prompter.messages[0].icon, platform::Prompter::Icon::Exclamation);
    QCOMPARE(prompter.messages[0].title, u"Tarselink Message Editor"_s);
    QVERIFY(!dialog.choice());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Corrected, OK goes through with the style unchanged.
    control<QLineEdit>(dialog, "tabWidthEdit")->setText(u"100"_s);
    control<QPushButton>(dialog, "okButton")->click();
    QVERIFY(dialog.choice());
    QCOMPARE(dialog.choice()->tabWidth, 100);
    QVERIFY(!dialog.choice()->styleChanged());
    QCOMPARE(dialog.choice()->series, Series[1]);
}

void tst_CustomizeDialog::cancelGivesNoChoice()
{
    fixtures::ScriptedPrompter prompter;
    CustomizeDialog dialog(opening(), prompter);
    dialog.reject();
    QVERIFY(!dialog.choice());
}

QTEST_MAIN(tst_CustomizeDialog)
#include "tst_CustomizeDialog.moc"
