#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

namespace tallyhub {

// The communications manager's options in the per-user settings store, with the defaults a
// missing value reads as.
struct TallyhubOptions {
    static constexpr char Application[] = "Tarselink Communications Manager";
    static constexpr char LogOptionsSection[] = "Log Options";
    static constexpr char SettingsSection[] = "Settings";

    // "Log Options"
    int logEnabled = 1;   // "Log Enabled": the daily log is written when non-zero
    int logLimited = 1;   // "Log Limited"
    int daysToTrack = 1;  // "Days To Track", as the Options dialog reads it
    // "Settings"
    int clock24Hour = 0;    // "24HourClock"
    int enableTxDelay = 0;  // "EnableTxDelay"
    int txDelaySecs = 1;    // "TxDelaySecs"
    int waitForCarrier = 60; // "WaitForCarrier", seconds; written by nobody
    int resubmitDays = 7;    // "ResubmitDays", days; written by nobody

    static TallyhubOptions load(const platform::SettingsStore &store);
    // The Options dialog's OK: every value it edits, in one go ("WaitForCarrier" and
    // "ResubmitDays" are not written).
    void save(platform::SettingsStore &store) const;

    // "Days To Track" as the log clean-up reads it: 7 when missing.
    static int daysToTrackForCleanUp(const platform::SettingsStore &store);

    friend bool operator==(const TallyhubOptions &, const TallyhubOptions &) = default;
};

// What the Options dialog shows and edits.
struct OptionsDialogValues {
    bool logEnabled = false;
    bool limitLog = false;
    // "Days To Track" when the log is limited, else empty.
    QString daysText;
    bool clock24Hour = false;
    bool txDelay = false;
    int txDelaySecs = 0;

    friend bool operator==(const OptionsDialogValues &, const OptionsDialogValues &) = default;
};

// The dialog's values on opening.
OptionsDialogValues optionsDialogValues(const TallyhubOptions &options);
// The options after OK: the days text read as a decimal number (0 when it is not one), and
// "Log Limited" and "Days To Track" both 0 when "Limit Log to" is unchecked.
TallyhubOptions optionsFromDialog(const OptionsDialogValues &values, const TallyhubOptions &current);

} // namespace tallyhub
