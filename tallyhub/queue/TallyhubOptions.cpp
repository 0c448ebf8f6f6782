#include "tallyhub/queue/TallyhubOptions.h"

#include "tallyhub/queue/JobLine.h"

#include "platform/SettingsStore.h"

namespace tallyhub {

namespace {

struct Value {
    const char *section;
    const char *name;
};

constexpr Value LogEnabled{TallyhubOptions::LogOptionsSection, "Log Enabled"};
constexpr Value LogLimited{TallyhubOptions::LogOptionsSection, "Log Limited"};
// The log clean-up spells it "Days to Track"; the store is always asked with this spelling.
constexpr Value DaysToTrack{TallyhubOptions::LogOptionsSection, "Days To Track"};
constexpr Value Clock24Hour{TallyhubOptions::SettingsSection, "24HourClock"};
constexpr Value EnableTxDelay{TallyhubOptions::SettingsSection, "EnableTxDelay"};
constexpr Value TxDelaySecs{TallyhubOptions::SettingsSection, "TxDelaySecs"};
constexpr Value WaitForCarrier{TallyhubOptions::SettingsSection, "WaitForCarrier"};
constexpr Value ResubmitDays{TallyhubOptions::SettingsSection, "ResubmitDays"};

int read(const platform::SettingsStore &store, const Value &value, int defaultValue)
{
    const QString text = store.value(QString::fromLatin1(TallyhubOptions::Application),
                                     QString::fromLatin1(value.section), QString::fromLatin1(value.name));
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

void write(platform::SettingsStore &store, const Value &value, int number)
{
    store.setValue(QString::fromLatin1(TallyhubOptions::Application), QString::fromLatin1(value.section),
                   QString::fromLatin1(value.name), QString::number(number));
}

} // namespace

TallyhubOptions TallyhubOptions::load(const platform::SettingsStore &store)
{
    const TallyhubOptions defaults;
    TallyhubOptions options;
    options.logEnabled = read(store, LogEnabled, defaults.logEnabled);
    options.logLimited = read(store, LogLimited, defaults.logLimited);
    options.daysToTrack = read(store, DaysToTrack, defaults.daysToTrack);
    options.clock24Hour = read(store, Clock24Hour, defaults.clock24Hour);
    options.enableTxDelay = read(store, EnableTxDelay, defaults.enableTxDelay);
    options.txDelaySecs = read(store, TxDelaySecs, defaults.txDelaySecs);
    options.waitForCarrier = read(store, WaitForCarrier, defaults.waitForCarrier);
    options.resubmitDays = read(store, ResubmitDays, defaults.resubmitDays);
    return options;
}

void TallyhubOptions::save(platform::SettingsStore &store) const
{
    write(store, LogEnabled, logEnabled);
    write(store, LogLimited, logLimited);
    write(store, DaysToTrack, daysToTrack);
    write(store, Clock24Hour, clock24Hour);
    write(store, EnableTxDelay, enableTxDelay);
    write(store, TxDelaySecs, txDelaySecs);
}

int TallyhubOptions::daysToTrackForCleanUp(const platform::SettingsStore &store)
{
    return read(store, DaysToTrack, 7);
}

OptionsDialogValues optionsDialogValues(const TallyhubOptions &options)
{
    OptionsDialogValues values;
    values.logEnabled = options.logEnabled != 0;
    values.limitLog = options.logLimited != 0;
    if (values.limitLog)
        values.daysText = QString::number(options.daysToTrack);
    values.clock24Hour = options.clock24Hour != 0;
    values.txDelay = options.enableTxDelay != 0;
    values.txDelaySecs = options.txDelaySecs;
    return values;
}

TallyhubOptions optionsFromDialog(const OptionsDialogValues &values, const TallyhubOptions &current)
{
    TallyhubOptions options = current;
    options.logEnabled = values.logEnabled ? 1 : 0;
    options.logLimited = values.limitLog ? 1 : 0;
    options.daysToTrack = values.limitLog ? leadingNumber(values.daysText.toLatin1()) : 0;
    options.clock24Hour = values.clock24Hour ? 1 : 0;
    options.enableTxDelay = values.txDelay ? 1 : 0;
    options.txDelaySecs = values.txDelaySecs;
    return options;
}

} // namespace tallyhub
