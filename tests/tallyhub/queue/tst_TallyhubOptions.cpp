#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/SettingsStore.h"

#include "tests/fixtures/TestFolders.h"

#include <QTest>

using namespace tallyhub;
using namespace Qt::StringLiterals;

class tst_TallyhubOptions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultsWithNoValues();
    void roundTrip();
    void daysAreZeroWhenLogIsNotLimited();
    void daysText_data();
    void daysText();
    void dialogOpensWithStoredValues();

private:
    std::unique_ptr<fixtures::TestFolders> m_folders;
    platform::QSettingsStore m_store;
};

void tst_TallyhubOptions::init()
{
    m_folders = std::make_unique<fixtures::TestFolders>();
}

void tst_TallyhubOptions::cleanup()
{
    m_folders.reset();
}

void tst_TallyhubOptions::defaultsWithNoValues()
{
    const TallyhubOptions options = TallyhubOptions::load(m_store);
    QCOMPARE(options.logEnabled, 1);
    QCOMPARE(options.logLimited, 1);
    QCOMPARE(options.daysToTrack, 1);
    QCOMPARE(options.clock24Hour, 0);
    QCOMPARE(options.enableTxDelay, 0);
    QCOMPARE(options.txDelaySecs, 1);
    QCOMPARE(options.waitForCarrier, 60);
    QCOMPARE(options.resubmitDays, 7);
    QCOMPARE(TallyhubOptions::daysToTrackForCleanUp(m_store), 7);

    const OptionsDialogValues dialog = optionsDialogValues(options);
    QVERIFY(dialog.logEnabled);
    QVERIFY(dialog.limitLog);
    QCOMPARE(dialog.daysText, u"1"_s);
    QVERIFY(!dialog.clock24Hour);
    QVERIFY(!dialog.txDelay);
    QCOMPARE(dialog.txDelaySecs, 1);
}

void tst_TallyhubOptions::roundTrip()
{
    TallyhubOptions options;
    options.logEnabled = 0;
    options.logLimited = 1;
    options.daysToTrack = 30;
    options.clock24Hour = 1;
    options.enableTxDelay = 1;
    options.txDelaySecs = 4;
    options.save(m_store);

    QCOMPARE(TallyhubOptions::load(m_store), options);
    QCOMPARE(TallyhubOptions::daysToTrackForCleanUp(m_store), 30);
    const QString application = QString::fromLatin1(TallyhubOptions::Application);
    QCOMPARE(m_store.value(application, u"Log Options"_s, u"Days To Track"_s), u"30"_s);
    QCOMPARE(m_store.value(application, u"Settings"_s, u"24HourClock"_s), u"1"_s);
    // Values nobody writes stay unwritten.
    QVERIFY(m_store.value(application, u"Settings"_s, u"WaitForCarrier"_s).isEmpty());
}

void tst_TallyhubOptions::daysAreZeroWhenLogIsNotLimited()
{
    OptionsDialogValues dialog = optionsDialogValues(TallyhubOptions());
    dialog.limitLog = false;
    optionsFromDialog(dialog, TallyhubOptions()).save(m_store);
    const TallyhubOptions stored = TallyhubOptions::load(m_store);
    QCOMPARE(stored.logLimited, 0);
    QCOMPARE(stored.daysToTrack, 0);
    QCOMPARE(TallyhubOptions::daysToTrackForCleanUp(m_store), 0);
    QVERIFY(optionsDialogValues(stored).daysText.isEmpty());
}

void tst_TallyhubOptions::daysText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days");
    QTest::newRow("number") << u"14"_s << 14;
    QTest::newRow("not a number") << u"two"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_TallyhubOptions::daysText()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    OptionsDialogValues dialog = optionsDialogValues(TallyhubOptions());
    dialog.daysText = text;
    const TallyhubOptions options = optionsFromDialog(dialog, TallyhubOptions());
    QCOMPARE(options.logLimited, 1);
    QCOMPARE(options.daysToTrack, days);
}

void tst_TallyhubOptions::dialogOpensWithStoredValues()
{
    TallyhubOptions options;
    options.logEnabled = 0;
    options.daysToTrack = 9;
    options.enableTxDelay = 1;
    options.txDelaySecs = 3;
    const OptionsDialogValues dialog = optionsDialogValues(options);
    QCOMPARE(dialog, (OptionsDialogValues{false, true, u"9"_s, false, true, 3}));
    QCOMPARE(optionsFromDialog(dialog, options), options);
}

QTEST_GUILESS_MAIN(tst_TallyhubOptions)
#include "tst_TallyhubOptions.moc"
