#include "tallyhub/forms/OptionsDialog.h"

#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/SettingsStore.h"

#include "tests/fixtures/Controls.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

using namespace tallyhub;
using namespace tallyhub::forms;
using namespace Qt::StringLiterals;
using fixtures::control;

namespace {

// A settings store in memory, value names matched without case as the registry does; it
// counts its writes.
class MemorySettings final : public platform::SettingsStore {
public:
    QMap<QString, QString> values;
    int writes = 0;

    QString value(const QString &application, const QString &section, const QString &key) const override
    {
        return values.value(path(application, section, key));
    }
    void setValue(const QString &application, const QString &section, const QString &key,
                  const QString &value) override
    {
        ++writes;
        values.insert(path(application, section, key), value);
    }

    void set(const QString &section, const QString &key, int number)
    {
        values.insert(path(u"Tarselink Communications Manager"_s, section, key), QString::number(number));
    }
    QString stored(const QString &section, const QString &key) const
    {
        return values.value(path(u"Tarselink Communications Manager"_s, section, key));
    }

private:
    static QString path(const QString &application, const QString &section, const QString &key)
    {
        return (application + u'/' + section + u'/' + key).toLower();
    }
};

struct Shown {
    bool logEnabled;
    bool limitLog;
    QString days;
    bool clock24Hour;
    bool txDelay;
    QString seconds;
};

struct DialogBench {
    MemorySettings settings;
    fixtures::ScriptedPrompter prompter;
    std::unique_ptr<OptionsDialog> dialog;

    OptionsDialog &open()
    {
        dialog = std::make_unique<OptionsDialog>(settings, prompter);
        dialog->show();
        return *dialog;
    }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(*dialog, name); }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(*dialog, name); }
    void click(const char *name) const { QTest::mouseClick(control<QAbstractButton>(*dialog, name), Qt::LeftButton); }

    Shown shown() const
    {
        return {check("logEnabled")->isChecked(),  check("limitLog")->isChecked(),
                edit("daysToTrack")->text(),        check("clock24Hour")->isChecked(),
                check("txDelay")->isChecked(),      edit("txDelaySecs")->text()};
    }
};

void compareShown(const Shown &actual, const Shown &expected)
{
    QCOMPARE(actual.logEnabled, expected.logEnabled);
    QCOMPARE(actual.limitLog, expected.limitLog);
    QCOMPARE(actual.days, expected.days);
    QCOMPARE(actual.clock24Hour, expected.clock24Hour);
    QCOMPARE(actual.txDelay, expected.txDelay);
    QCOMPARE(actual.seconds, expected.seconds);
}

void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

class tst_OptionsDialog : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheDefaultsWhenNothingIsStored();
    void opensWithTheStoredValues();
    void okStoresWhatIsShownAndOpensWithItAgain();
    void limitLogOffStoresNoDays();
    void theChecksEnableTheirFields_data();
    void theChecksEnableTheirFields();
    void cancelStoresNothing();
    void theSecondsMustBeAnInteger();
};

void tst_OptionsDialog::opensWithTheDefaultsWhenNothingIsStored()
{
    DialogBench bench;
    OptionsDialog &dialog = bench.open();
    QCOMPARE(dialog.windowTitle(), u"Options"_s);
    QVERIFY(dialog.isModal());
    compareShown(bench.shown(), {true, true, u"1"_s, false, false, u"1"_s});
    QVERIFY(bench.edit("daysToTrack")->isEnabled());
    QVERIFY(!bench.edit("txDelaySecs")->isEnabled());
}

void tst_OptionsDialog::opensWithTheStoredValues()
{
    DialogBench bench;
    bench.settings.set(u"Log Options"_s, u"Log Enabled"_s, 0);
    bench.settings.set(u"Log Options"_s, u"Log Limited"_s, 0);
    bench.settings.set(u"Log Options"_s, u"Days to Track"_s, 12);
    bench.settings.set(u"Settings"_s, u"24HourClock"_s, 1);
    bench.settings.set(u"Settings"_s, u"EnableTxDelay"_s, 1);
    bench.settings.set(u"Settings"_s, u"TxDelaySecs"_s, 4);
    bench.open();
    // The days are shown only while the log is limited.
    compareShown(bench.shown(), {false, false, QString(), true, true, u"4"_s});
    QVERIFY(!bench.edit("daysToTrack")->isEnabled());
    QVERIFY(!bench.check("limitLog")->isEnabled());
    QVERIFY(!control<QLabel>(*bench.dialog, "daysLabel")->isEnabled());
    QVERIFY(bench.edit("txDelaySecs")->isEnabled());
}

void tst_OptionsDialog::okStoresWhatIsShownAndOpensWithItAgain()
{
    DialogBench bench;
    bench.open();
    retype(bench.edit("daysToTrack"), u"30"_s);
    bench.click("clock24Hour");
    bench.click("txDelay");
    retype(bench.edit("txDelaySecs"), u"5"_s);
    bench.click("okButton");
    QCOMPARE(bench.dialog->result(), int(QDialog::Accepted));

    TallyhubOptions expected;
    expected.logEnabled = 1;
    expected.logLimited = 1;
    expected.daysToTrack = 30;
    expected.clock24Hour = 1;
    expected.enableTxDelay = 1;
    expected.txDelaySecs = 5;
    QCOMPARE(TallyhubOptions::load(bench.settings), expected);

    bench.open();
    compareShown(bench.shown(), {true, true, u"30"_s, true, true, u"5"_s});
}

void tst_OptionsDialog::limitLogOffStoresNoDays()
{
    DialogBench bench;
    bench.settings.set(u"Log Options"_s, u"Days To Track"_s, 9);
    bench.open();
    bench.click("limitLog");
    bench.click("okButton");
    QCOMPARE(bench.settings.stored(u"Log Options"_s, u"Log Limited"_s), u"0"_s);
    QCOMPARE(bench.settings.stored(u"Log Options"_s, u"Days To Track"_s), u"0"_s);
    QCOMPARE(bench.settings.stored(u"Log Options"_s, u"Log Enabled"_s), u"1"_s);
}

void tst_OptionsDialog::theChecksEnableTheirFields_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("enabledAtFirst");
    QTest::newRow("Log Enabled") << u"logEnabled"_s
                                 << QStringList({u"limitLog"_s, u"daysToTrack"_s, u"daysLabel"_s}) << true;
    QTest::newRow("Serial Tx Delay Enable") << u"txDelay"_s << QStringList({u"txDelaySecs"_s}) << false;
}

void tst_OptionsDialog::theChecksEnableTheirFields()
{
    QFETCH(QString, check);
    QFETCH(QStringList, fields);
    QFETCH(bool, enabledAtFirst);
    DialogBench bench;
    bench.open();
    auto fieldsEnabled = [&](bool enabled) {
        for (const QString &field : fields) {
            if (control<QWidget>(*bench.dialog, field)->isEnabled() != enabled)
                return false;
        }
        return true;
    };
    QVERIFY(fieldsEnabled(enabledAtFirst));
    QTest::mouseClick(control<QCheckBox>(*bench.dialog, check), Qt::LeftButton);
    QVERIFY(fieldsEnabled(!enabledAtFirst));
    QTest::mouseClick(control<QCheckBox>(*bench.dialog, check), Qt::LeftButton);
    QVERIFY(fieldsEnabled(enabledAtFirst));
}

void tst_OptionsDialog::cancelStoresNothing()
{
    DialogBench bench;
    bench.open();
    bench.click("logEnabled");
    retype(bench.edit("daysToTrack"), u"44"_s);
    bench.click("txDelay");
    bench.click("cancelButton");
    QCOMPARE(bench.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(bench.settings.writes, 0);
}

void tst_OptionsDialog::theSecondsMustBeAnInteger()
{
    DialogBench bench;
    bench.open();
    bench.click("txDelay");
    QLineEdit *seconds = bench.edit("txDelaySecs");
    retype(seconds, u"x2y"_s);
    QCOMPARE(seconds->text(), u"2"_s);

    retype(seconds, QString());
    bench.click("okButton");
    QCOMPARE(bench.prompter.messages.size(), 1);
    QCOMPARE(bench.prompter.messages.first().text, u"Please enter an integer."_s);
    QCOMPARE(bench.prompter.messages.first().icon, platform::Prompter::Icon::Exclamation);
    QVERIFY(bench.dialog->isVisible());
    QCOMPARE(bench.settings.writes, 0);

    retype(seconds, u"3"_s);
    bench.click("okButton");
    QVERIFY(!bench.dialog->isVisible());
    QCOMPARE(bench.settings.stored(u"Settings"_s, u"TxDelaySecs"_s), u"3"_s);
}

QTEST_MAIN(tst_OptionsDialog)
#include "tst_OptionsDialog.moc"
