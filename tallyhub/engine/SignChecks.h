#pragma once

#include "tallyhub/queue/JobEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tallyhub {

class SignChannel;
class TransmissionLog;

// The engine's calls into the signs' own frames: the shift of config.tbl's run times, the
// error status cleared before a file and read back after it, and the clock frames after a
// job's last file. The frames go out, and the replies come in, through the channel the
// engine gives for the job in hand.
class SignChecks {
public:
    virtual ~SignChecks() = default;

    // Before a file of the job is selected for sending: rewrites the job's config.tbl while it
    // is still there and the job has a run.seq.
    virtual void shiftRunTimes(const JobEntry &entry, const QString &jobFolder) = 0;
    // Before the file goes out (error check on, device not wireless).
    virtual void clearSignErrors(const JobEntry &entry, const QString &filePath, SignChannel &channel) = 0;
    // After the file: logs the file's status line (with the log switch) and returns true when a
    // sign reported a problem, so that the file is kept.
    virtual bool checkSignErrors(const JobEntry &entry, const QByteArray &jobHeader, bool logEnabled,
                                 SignChannel &channel) = 0;
    // Logs one sign's status line for the entry's file (whatever the log switch says): the
    // compressed transfer's acknowledgements.
    virtual void reportErrorStatus(const JobEntry &entry, QByteArrayView address, quint8 status) = 0;
    // After the job's last file and its pause.
    virtual void sendClockFrames(const JobEntry &entry, const QByteArray &jobHeader, SignChannel &channel) = 0;
};

// Stands in until the signs' frames exist: nothing is sent and nothing is rewritten; each
// file's status line says "Not checked", never "OK", and no file is kept for a sign's sake.
class UncheckedSignChecks final : public SignChecks {
public:
    static constexpr char NotChecked[] = "Not checked";

    explicit UncheckedSignChecks(TransmissionLog &log) : m_log(log) {}

    void shiftRunTimes(const JobEntry &, const QString &) override {}
    void clearSignErrors(const JobEntry &, const QString &, SignChannel &) override {}
    bool checkSignErrors(const JobEntry &entry, const QByteArray &jobHeader, bool logEnabled,
                         SignChannel &channel) override;
    void reportErrorStatus(const JobEntry &, QByteArrayView, quint8) override {}
    void sendClockFrames(const JobEntry &, const QByteArray &, SignChannel &) override {}

private:
    TransmissionLog &m_log;
};

} // namespace tallyhub
