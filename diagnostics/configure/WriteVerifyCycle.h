#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace diagnostics {

class ConfigureRun;

// How a read-back answer stands against the command's reply shape.
enum class ReplyVerdict {
    Empty,          // nothing came: "No response from address " + address
    Failure,        // the transport's failure text, or an answer holding "error": shown as it is
    Valid,          // the prefix, an EOT, and exactly the reply length from the prefix to the end
    Unrecognizable, // anything else: no prefix, no EOT, or another length
};

// The verdict on `reply`; `prefixAt` gets the 0-based place of the first prefix (-1: none).
// Characters before the prefix do not count; a character after the EOT does. The word
// "error" counts only in lower case.
ReplyVerdict JudgeReply(const QByteArray &reply, bool failed, const QByteArray &prefix, qsizetype length,
                        qsizetype &prefixAt);

// What one write-and-verify command is: its texts, its register, its reply shape and its
// report. `prepare` runs first: it checks the command's inputs (refusing with a box and the
// focus, and returning false, when one is wrong) and fills in the write data and the lines
// that show the value written; everything it reads of the dialog is read there, once.
struct WriteVerifySettings {
    QString routine;      // "SetTimeFormat": "Generated in: frmConfigure, SetTimeFormat function"
    QByteArray title;     // the heading
    QByteArray errorPhrase;
    QByteArray cancelText;

    std::function<bool(WriteVerifySettings &)> prepare;

    QByteArray writeLabel;
    QByteArray writeData;
    // The command for one address given whole, from its command code on ("EU7L01E," for a
    // write the sign relays), in place of "E" + writeLabel + writeData.
    std::function<QByteArray(const QByteArray &address)> writeCommand;
    QByteArray shownValue; // the value written as the lines show it
    QByteArray broadcastLine; // after the write to all signs
    QByteArray broadcastNote = "Can not read back the broadcast to all addresses."; // empty: none
    // A Stop already pressed when the write to all signs is due ends the command there,
    // silently, leaving the flag set.
    bool stopBeforeBroadcast = false;
    // All Addresses as "01" .. "FF" in turn, each as a selected address is, in place of the
    // one write to "00".
    bool allAddressesOneByOne = false;
    // After the write to one address: addressLineHead + address + addressLineTail.
    QByteArray addressLineHead = "Address ";
    QByteArray addressLineTail;

    bool readBack = true;       // false: a write-only command, no pause and no read-back
    int pauseMs = 500;          // between the write and the read-back; blocks the window
    // In place of the pause, for a command whose signs restart after the write (RebootWait).
    std::function<void(ConfigureRun &)> waitAfterWrite;
    bool stopAfterPause = true; // Stop is also looked at after the pause, before the read-back
    QByteArray cancelTextAfterPause; // the cancel text of that Stop; empty: cancelText

    QByteArray readLabel;
    QByteArray replyPrefix;
    qsizetype replyLength = 0;

    // The lines for a valid answer (appended as they are returned); `fromPrefix` is the
    // answer from the first character of the prefix to its end.
    std::function<QByteArray(const WriteVerifySettings &, const QByteArray &fromPrefix)> report;

    // For a command that also takes an answer of another length: the prefix and an EOT, but
    // not the reply length. Nothing: such an answer is unrecognizable.
    std::function<QByteArray(const WriteVerifySettings &, const QByteArray &fromPrefix)> reportOtherLength;
    qsizetype otherReplyLength = 0; // the one other length reportOtherLength takes; 0: any

    // In place of the standard verdict and report, for a command that judges its answers in
    // its own way: appends what the answer gives. Nothing: the standard steps.
    std::function<void(ConfigureRun &, const QByteArray &address, const QByteArray &reply, bool failed)> judge;

    // After the write to all signs or the last address (a restart wait), then the closing line.
    std::function<void(ConfigureRun &)> afterWrites;
    QByteArray closingLine = "Done";
};

// The procedure every write of the configure dialog follows: the inputs, the heading, then
// either one write to all signs ("00", no read-back) or, for each selected address, the
// Stop test, the write, the address line, the pause, the Stop test, the read-back and its
// verdict; "Done" at the end. A Stop found clears gCancelFlag and ends with the cancel text;
// a missing link or port ends the command with its line; a selected address that the list
// does not hold (a count larger than the list) is error 5, which the error handler reports.
void RunWriteVerifyCycle(ConfigureRun &run, WriteVerifySettings settings);

} // namespace diagnostics
