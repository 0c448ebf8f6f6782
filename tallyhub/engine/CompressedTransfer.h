#pragma once

#include "tallyhub/engine/HeaderGroups.h"

#include <QByteArray>
#include <QString>

namespace platform {
class Prompter;
}

namespace tallyhub {

class SignChannel;
class SignChecks;
struct JobEntry;

// The deflated sending of a job's small files and the wait for the signs' ACK and NAK. The
// send engine keeps one per run and calls it at fixed points of each file of a job whose
// dataCompress is set:
//
//   startJob()                            a new job begins
//   prepareFile(...)                      before the file to send is chosen; may refuse the job
//   fileToSend(path)                      the file to open: its deflated form or the file itself
//   (preamble) beginPacket(channel)       after the preamble, before the data loop
//   (data loop)
//   afterData(channel, entry, timeout)    only when beginPacket said the send was deflated
//       SendAgain: preamble, beginPacket, data loop and afterData once more, with the file
//                  it names (the deflated file again, or the file itself as the fallback)
//   finish(entry, path, ...)              the file's end, instead of the sign error check
//
// Serial links repeat a packet that not every sign acknowledged to the signs still pending,
// then fall back to sending the file itself; over TCP/IP the first answers end the wait;
// USB, a printer port (nothing comes back) and acknowledgement off read no answers.
class CompressedTransfer {
public:
    enum class Preparation { Go, BroadcastRefused };
    enum class Next { Finished, SendAgain };
    struct AfterData {
        Next next = Next::Finished;
        QString pathToOpen; // for SendAgain
    };
    enum class Ending { Deleted, Kept };

    CompressedTransfer(platform::Prompter &prompter, SignChecks &checks);

    void startJob();

    // A broadcast address ("Z00") cannot be told apart by its answers: with acknowledgement on
    // the job is refused (the message is shown here; the engine drops the job). Otherwise a
    // small file that is not a table or sequence is deflated into "<path>co"; when that fails
    // there is no such file and the file goes out as it is.
    Preparation prepareFile(const JobEntry &entry, const QString &path, const QByteArray &jobHeader,
                            bool acknowledge);

    QString fileToSend(const QString &path);

    // Writes the compression-start frame (once per job) and the packet header of a deflated
    // send; true when this send goes out deflated, false when the file goes out as it is (the
    // engine then finishes the file without afterData).
    bool beginPacket(SignChannel &channel);

    // The end mark, the wait for answers, and what comes next. `replyTimeoutSeconds` is the
    // engine's reply time-out; it allows timeout * 10 / 3 reads.
    AfterData afterData(SignChannel &channel, const JobEntry &entry, int replyTimeoutSeconds);

    // For a file shorter than CompressLimit, in place of the sign error check. Logs "00" OK
    // when no ACK counts for the file, then deletes the file and its deflated form unless the
    // user terminated the job (Kept). A file whose last send went out deflated is deleted only
    // when every sign of its header acknowledged it (or none was asked to); otherwise both are
    // kept, so that the job is recorded for resubmission.
    // A file that fell back to going out as it is was cleared at the signs still pending, and
    // is checked there now when the job checks its signs: deleted when they report nothing.
    // Without the check it is logged "Not checked" and kept.
    Ending finish(const JobEntry &entry, const QString &path, bool terminateRequested, SignChannel &channel,
                  bool logEnabled);

    // Whether a file of this run gave up on its answers or fell back to the file itself.
    bool jobFailed() const { return m_jobFailed; }

    // The signs of the current file that have not acknowledged yet.
    const HeaderGroups &pending() const { return m_pending; }

private:
    enum State { FirstRound = 0, SecondRound = 1, GiveUp = 2, Done = 100 };

    void waitOverTcp(SignChannel &channel, const JobEntry &entry, int polls);
    void waitOverSerial(SignChannel &channel, const JobEntry &entry, int polls);
    // Counts and logs the answers in the buffer; keeps only a reply that is cut off.
    void scanBuffer(const JobEntry &entry);
    AfterData decide(SignChannel &channel, const JobEntry &entry);
    // The file itself goes out next, to the signs still pending.
    AfterData fallBack(SignChannel &channel, const JobEntry &entry);
    static bool checksSigns(const JobEntry &entry);
    // No answer at all, or nothing left to send: the file is finished and the job failed.
    AfterData giveUp();
    bool listensForAnswers(SignChannel &channel) const;

    platform::Prompter &m_prompter;
    SignChecks &m_checks;

    bool m_startFrameSent = false;
    bool m_jobFailed = false;

    // The current file.
    QByteArray m_jobHeader;
    QString m_path;
    bool m_acknowledge = false;
    bool m_compressThisFile = false;
    bool m_fallbackOpen = false;
    bool m_fallbackSent = false; // the file's last send was the file itself, after a deflated one
    bool m_ackSeen = false;
    bool m_repeat = false;         // the next beginPacket sends the same file again
    bool m_answersAwaited = false; // the last send waited for answers
    qint64 m_compressedLength = 0;
    HeaderGroups m_pending;
    int m_expected = 0;
    int m_state = FirstRound;
    int m_acks = 0;
    int m_naks = 0;
    int m_attempts = 0;
    QByteArray m_buffer; // replies read and not yet scanned to the end
};

} // namespace tallyhub
