#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace platform {
class Prompter;
}

namespace tallyhub {

// Moves the run times of a job's text files to the time the job goes out. A text file that
// starts "now" ("E0") gets the ten-minute slot of the current time shifted by the job's hour
// offset, and its stop slot follows from its duration; slots wrap around the day's 144.
class RunTimeShift {
public:
    static constexpr char RunSequenceFile[] = "run.seq";
    static constexpr char ConfigFile[] = "config.tbl";
    // A table renamed aside by a rewrite that never finished; removed before the next one.
    static constexpr char OldConfigFile[] = "config.old";
    static constexpr char WriteFailed[] = "Could Not Open CONFIG.OLD for Writing";

    // config.tbl's bytes with the run times of its memory configuration shifted and that
    // command's checksum corrected. Always as long as the bytes given; they come back as they
    // are when the first command is not the memory configuration, when the file is in the hex
    // form or has no start-of-text mark, and when the command is cut short or malformed.
    static QByteArray shifted(QByteArrayView config, const QDateTime &now, int offsetHours);

    // The ten-minute slot (0-143) of a start "now" at `now` shifted by `offsetHours`.
    static int startSlot(const QDateTime &now, int offsetHours);

    // Rewrites "<jobFolder>/config.tbl" whole when "<jobFolder>/run.seq" can be opened. When the
    // new table cannot be written the user is told and the old one stays.
    static void rewrite(const QString &jobFolder, const QDateTime &now, int offsetHours,
                        platform::Prompter &prompter);
};

} // namespace tallyhub
