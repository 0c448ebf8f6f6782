#pragma once

#include "suite/profile/ConnectionDevice.h"
#include "suite/profile/SenderDevice.h"
#include "suite/profile/WindowPlacement.h"

#include "platform/ProfileFile.h"

#include <QStringList>

#include <array>
#include <optional>

namespace suite::profile {

// The widths of the message list's three columns.
struct MessageColumns {
    int name = 0;
    int start = 0;
    int stop = 0;
    friend bool operator==(const MessageColumns &, const MessageColumns &) = default;
};

// One reading of Venuebook.ini, to be asked any number of questions. Every key reads with the
// default of the program that reads it; a key that only the communications manager reads has
// that program's default.
class VenuebookReading {
public:
    explicit VenuebookReading(platform::ProfileFile::Snapshot file = {}) : m_file(std::move(file)) {}

    const platform::ProfileFile::Snapshot &file() const { return m_file; }
    // Why the file could not be read (it then reads as empty); nothing for a missing file.
    const std::optional<platform::RunTimeError> &error() const { return m_file.error(); }

    // [Settings]
    bool saveSchedule() const;          // "SaveSchedule", default 0
    int saveScheduleCount() const;      // "SaveScheduleCount", default 30
    int textLabel() const;              // "TextLabel", default 32
    bool lockMessages() const;          // "LockMessages", default 1
    int compatibility() const;          // "Compatibility", default 0
    int xSplit() const;                 // default 153
    int ySplit() const;                 // default 175
    // "xName", "xStart", "xStop"; a missing one is worked out from the pane's client width w,
    // less one pixel: 2 * w / 5 for the name, w / 2 for each of the times.
    MessageColumns messageColumns(int clientWidth) const;
    // "FrameWnd"; nothing unless all ten numbers can be read.
    std::optional<WindowPlacement> frameWindow() const;
    // The communications manager's: "ACKNACK" (default "1") is the number 1.
    bool acknowledgements() const;
    // The communications manager's: "Timeout" in seconds (default "15"), of which at most 14
    // characters are read.
    int replyTimeout() const;

    // [Job Number] "Job", default 0: the number of the next job folder.
    int jobNumber() const;

    // [Translation] "Use", default 0.
    bool translates() const;
    // The character each character code is sent as: the key of its decimal code, kept to 8
    // bits; the code itself where there is none. Whether to use it is translates().
    std::array<quint8, 256> translationTable() const;

    // [Warnings]: whether the Immediate warning is still shown for sites of the compatibility
    // level, unless its key is 0 ("ImmediateDorvikII" for level 1, "ImmediateLumbra95" for the
    // others; default 1).
    bool showsImmediateWarning(int compatibilityLevel) const;

    // The numbered lists [Groups] and [Devices], in the order of their numbers.
    QStringList groups() const;
    QStringList devices() const;

    // [DefaultDevice] "Default"; empty for none.
    QString defaultDevice() const;

    // A device's section as the site manager reads it (its kind and port among the rest).
    ConnectionDevice device(const QString &name) const;
    // The values the Setup dialog starts with for the device: as device(), with the port, baud
    // rate and data format replaced by the list entries they select (empty for none).
    ConnectionDevice setupValues(const QString &name) const;
    // A device's section as the communications manager reads it for a job.
    SenderDevice senderDevice(const QString &name) const;

    // Which of the keys of [Warnings] holds the warning switch of a compatibility level.
    static const QString &immediateWarningKey(int compatibilityLevel);

private:
    platform::ProfileFile::Snapshot m_file;
};

} // namespace suite::profile
