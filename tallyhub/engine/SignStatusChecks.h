#pragma once

#include "tallyhub/engine/SignChecks.h"

#include <QByteArray>
#include <QList>

namespace platform {
class Clock;
class Prompter;
class SettingsStore;
} // namespace platform

namespace tallyhub {

class TransmissionLog;

// The signs' own frames around a job's files: "E4" to every sign of a file before it goes
// out, "F*" to each of them after it with the answers logged, the clock packet after the
// job's last file, and the shift of config.tbl's run times.
class SignStatusChecks final : public SignChecks {
public:
    static constexpr int PauseBeforeCheckMs = 300;
    static constexpr int ReplyRoom = 160;
    // How much of a file's start is read for its address groups.
    static constexpr qint64 HeaderReadLength = 4096;
    static constexpr char Clearing[] = "Clearing Errors . . .";
    static constexpr char Checking[] = "Checking for Errors . . .";

    SignStatusChecks(platform::Clock &clock, platform::Prompter &prompter, TransmissionLog &log,
                     const platform::SettingsStore &settings);

    void shiftRunTimes(const JobEntry &entry, const QString &jobFolder) override;
    void clearSignErrors(const JobEntry &entry, QByteArrayView file, SignChannel &channel) override;
    void clearSignErrorsOf(const QList<QByteArray> &groups, protocol::PacketForm form, SignChannel &channel) override;
    bool checkSignErrors(const JobEntry &entry, const QByteArray &jobHeader, bool logEnabled,
                         SignChannel &channel) override;
    void reportErrorStatus(const JobEntry &entry, QByteArrayView address, quint8 status) override;
    void logFileStatus(const JobEntry &entry, QByteArrayView statusText, bool logSwitch) override;
    void sendClockFrames(const JobEntry &entry, const QByteArray &jobHeader, SignChannel &channel) override;

    // The groups the last cleared file addressed, until its check.
    const QList<QByteArray> &addressGroups() const { return m_groups; }

private:
    platform::Clock &m_clock;
    platform::Prompter &m_prompter;
    TransmissionLog &m_log;
    const platform::SettingsStore &m_settings;
    QList<QByteArray> m_groups;
};

} // namespace tallyhub
