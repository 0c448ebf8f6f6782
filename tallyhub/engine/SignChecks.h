#pragma once

#include "tallyhub/queue/JobEntry.h"

#include "protocol/PacketEscape.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tallyhub {

class SignChannel;

// The engine's calls into the signs' own frames: the shift of config.tbl's run times, the
// error status cleared before a file and read back after it, and the clock frames after a
// job's last file. The frames go out, and the replies come in, through the channel the
// engine gives for the job in hand.
class SignChecks {
public:
    // The status of a file sent where nothing comes back (a printer port).
    static constexpr char NotChecked[] = "Not checked";

    virtual ~SignChecks() = default;

    // Before a file of the job is selected for sending: rewrites the job's config.tbl while it
    // is still there and the job has a run.seq.
    virtual void shiftRunTimes(const JobEntry &entry, const QString &jobFolder) = 0;
    // Before the file goes out (error check on, device not wireless): "E4" to every sign the
    // file addresses, the groups read from the file as it lies in the job folder (`file`).
    virtual void clearSignErrors(const JobEntry &entry, QByteArrayView file, SignChannel &channel) = 0;
    // The same for some signs only (groups such as "Z01"), their frames in the form given;
    // the next check reads these signs' status.
    virtual void clearSignErrorsOf(const QList<QByteArray> &groups, protocol::PacketForm form,
                                   SignChannel &channel) = 0;
    // After the file: logs the file's status line (with the log switch) and returns true when a
    // sign reported a problem, so that the file is kept.
    virtual bool checkSignErrors(const JobEntry &entry, const QByteArray &jobHeader, bool logEnabled,
                                 SignChannel &channel) = 0;
    // Logs one sign's status line for the entry's file (whatever the log switch says): the
    // compressed transfer's acknowledgements.
    virtual void reportErrorStatus(const JobEntry &entry, QByteArrayView address, quint8 status) = 0;
    // Logs the entry's file with a status text of the sender's own ("Not checked"), with the
    // log switch.
    virtual void logFileStatus(const JobEntry &entry, QByteArrayView statusText, bool logSwitch) = 0;
    // After the job's last file and its pause.
    virtual void sendClockFrames(const JobEntry &entry, const QByteArray &jobHeader, SignChannel &channel) = 0;
};

} // namespace tallyhub
